#include "engine/core/Event.h"

namespace engine {
namespace {
// Never destroyed: connections held by statics may be released after every event is gone.
HandleTable<EventBase>& Events() {
  static auto* table = new HandleTable<EventBase>();
  return *table;
}
}  // namespace

EventBase::EventBase() : id_(Events().Insert(this)) {}

void EventBase::Unregister() {
  if (id_.IsNull()) return;
  Events().Remove(id_);
  id_ = {};
}

namespace detail {
EventBase* FindEvent(HandleId id) { return id.IsNull() ? nullptr : Events().Get(id); }
}  // namespace detail

}  // namespace engine
