/*
 * Keeps one listener list per pointer event kind, indexed by the enum's value. Handles() answers
 * from the current listener counts, so adding or removing listeners changes which events this
 * object takes from the routing.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(engine::EventTrigger, engine::PointerHandler) {}

namespace engine {
namespace {
size_t Slot(EventTriggerType type) { return static_cast<size_t>(type); }
}  // namespace

Connection EventTrigger::AddListener(EventTriggerType type, Callback fn, HandleId owner) {
  // A kind outside the array is not stored; the caller gets a default Connection.
  if (Slot(type) >= kKinds) return {};
  return entries_[Slot(type)].AddListener(std::move(fn), owner);
}

void EventTrigger::RemoveAllListeners() {
  for (auto& e : entries_) e.RemoveAllListeners();
}

size_t EventTrigger::ListenerCount(EventTriggerType type) const {
  return Slot(type) < kKinds ? entries_[Slot(type)].ListenerCount() : 0;
}

bool EventTrigger::Handles(EventTriggerType type) const { return ListenerCount(type) > 0; }

void EventTrigger::OnPointerEvent(EventTriggerType type, const PointerEventData& data) {
  if (Slot(type) < kKinds) entries_[Slot(type)].Invoke(data);
}

}  // namespace engine
