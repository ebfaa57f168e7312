#include "engine/core/Component.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
std::vector<HaltHook>& HaltHooks() {
  static std::vector<HaltHook> hooks;
  return hooks;
}
}  // namespace

void RegisterHaltHook(HaltHook hook) { HaltHooks().push_back(hook); }

Component::~Component() {
  for (auto& c : listeners_) c.Disconnect();
  for (auto& c : persistentListeners_) c.Disconnect();
}

Scene* Component::GetScene() const { return object_ ? object_->GetScene() : nullptr; }

std::string_view Component::TypeName() const {
  const TypeInfo* t = TypeRegistry::Get().TypeOf(*this);
  return t ? std::string_view(t->name) : std::string_view{};
}

void Component::Halt() {
  StopAllSequences();
  for (auto& c : listeners_) c.Disconnect();
  listeners_.clear();
  for (HaltHook hook : HaltHooks()) hook(*this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  Scene* scene = GetScene();
  if (!scene || !active_) {
    LogWarning("StartSequence on a component that is not active in a scene is ignored (" +
               (object_ ? object_->PathName() : std::string("?")) + ")");
    return {};
  }
  // Forget handles of sequences that have finished, so the list stays as long as what runs.
  std::erase_if(sequences_, [scene](SequenceHandle h) { return !scene->IsRunning(h); });
  const HandleId self = id_;
  SequenceHandle h = scene->StartSequence(*this, std::move(sequence));
  // The first step may have destroyed this component (the scene has then stopped the sequence).
  if (!detail::ComponentAlive(self)) return h;
  if (!h.IsNull() && scene->IsRunning(h)) sequences_.push_back(h);
  return h;
}

void Component::StopSequence(SequenceHandle& handle) {
  if (Scene* scene = GetScene()) scene->StopSequence(handle);
  handle = {};
}

void Component::StopAllSequences() {
  Scene* scene = GetScene();
  if (!scene) {
    sequences_.clear();
    return;
  }
  // Stopping may run destructors of coroutine locals that start other work; walk a copy.
  std::vector<SequenceHandle> running;
  running.swap(sequences_);
  for (SequenceHandle h : running) scene->StopSequence(h);
  running.clear();
  if (sequences_.empty()) sequences_.swap(running);  // keep the capacity for the next activation
}

bool Component::IsRunning(SequenceHandle handle) const {
  Scene* scene = GetScene();
  return scene && scene->IsRunning(handle);
}

void Component::Schedule(double seconds, std::function<void()> fn) {
  if (Scene* scene = GetScene()) scene->Schedule(*this, seconds, std::move(fn));
}

}  // namespace engine
