#pragma once
// Base of every component. The owning scene object calls the lifecycle hooks in this order:
//   OnCreated      once, inside the call that creates the component (also for inactive copies)
//   OnActivated    right after OnCreated when created active in the scene, and each time it becomes
//                  active in the scene again
//   OnFirstUpdate  once, before the first OnFrame, in the first frame in which it is active in the scene
//   OnFrame        once a frame while active in the scene. The default body marks the component as
//                  one without a frame hook and the scene stops calling it (a frame with thousands of
//                  idle components costs nothing), so an override must not call Component::OnFrame
//   OnDeactivated  each time it stops being active in the scene, and before it is destroyed
// Hooks come in pairs: OnDeactivated only follows an OnActivated.
//
// Going inactive is handled in one place (Halt): after OnDeactivated returns, every sequence of the
// component stops for good, every connection made with Listen is released and every tween it owns is
// killed. Delayed calls (Schedule) survive it; they are dropped only when the component is destroyed.
#include <concepts>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace engine {

class Scene;
class SceneObject;

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject* Object() const { return object_; }
  HandleId Id() const { return id_; }
  // The scene of the owning object; nullptr for components of template objects.
  Scene* GetScene() const;
  bool ActiveInScene() const { return active_; }
  bool Created() const { return created_; }
  // The class name under which the component type is registered (empty when unregistered).
  std::string_view TypeName() const;

  // --- lifecycle hooks (called by the engine only) ------------------------------------------------
  virtual void OnCreated() {}
  virtual void OnActivated() {}
  virtual void OnDeactivated() {}
  virtual void OnFirstUpdate() {}
  virtual void OnFrame() { frameHookUnused_ = true; }

  // --- timed sequences ------------------------------------------------------------------------------
  // Starts `sequence` on this component; its first step runs before this returns. On a component that
  // is not active in the scene nothing runs (a warning is logged) and the handle is empty. A first
  // step that deactivates or destroys the component ends the sequence there, as any later step would.
  SequenceHandle StartSequence(Sequence sequence);
  void StopSequence(SequenceHandle& handle);
  void StopAllSequences();
  bool IsRunning(SequenceHandle handle) const;

  // --- delayed calls -----------------------------------------------------------------------------------
  // Runs `fn` after `seconds` of game time, even if this component was deactivated meanwhile; dropped
  // if it is destroyed first.
  void Schedule(double seconds, std::function<void()> fn);

  // --- events ------------------------------------------------------------------------------------------
  // Subscribes `fn` until this component becomes inactive (call from OnActivated).
  template <class... A, class F>
  void Listen(Event<A...>& event, F&& fn) {
    listeners_.push_back(event.Subscribe(std::function<void(A...)>(std::forward<F>(fn)), id_));
  }
  // Subscribes `fn` until this component is destroyed (or until `Disconnect` on the result).
  template <class... A, class F>
  Connection ListenUntilDestroyed(Event<A...>& event, F&& fn) {
    Connection c = event.Subscribe(std::function<void(A...)>(std::forward<F>(fn)), id_);
    persistentListeners_.push_back(c);
    return c;
  }

 private:
  friend class SceneObject;
  friend class Scene;
  friend class ObjectFactory;
  friend HandleId detail::ComponentIdOf(const Component*);

  void Halt();

  SceneObject* object_ = nullptr;
  HandleId id_;
  bool created_ = false;
  bool active_ = false;
  bool started_ = false;
  bool frameHookUnused_ = false;  // set by the default OnFrame: the scene stops calling it
  std::vector<SequenceHandle> sequences_;
  std::vector<Connection> listeners_;
  std::vector<Connection> persistentListeners_;
};

// Engine systems that own per-component state (tweens, for instance) are told when a component halts
// (goes inactive or is destroyed), so that one place ends everything tied to it.
using HaltHook = void (*)(Component& component);
void RegisterHaltHook(HaltHook hook);

// Downcast of a component handle; empty when the target is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace engine
