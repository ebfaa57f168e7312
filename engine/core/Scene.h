#pragma once
// The scene: owns the root objects, runs the frame loop, the sequences and the delayed calls.
//
// Frame order (Step):
//   1. game delta = real delta × time scale; game time += game delta; frame count += 1
//   1b. early hooks (input dispatch: UI presses, pointer events), in registration order
//   2. OnFirstUpdate for every component due (active in the scene, not yet started), in creation order;
//      components created during this phase are started in the same phase
//   3. OnFrame for every component active in the scene, in creation order (components created during
//      the phase wait for the next frame)
//   4. frame hooks (tweens, movement systems of the engine), in registration order
//   5. sequences waiting for the next frame or for elapsed game time resume, oldest wait first
//   6. delayed calls that are due run, in the order they were scheduled
//   7. presentation (the render callback)
//   8. sequences waiting for the end of the frame resume
//
// Only one scene is "current" at a time (the one of the current engine context most recently
// constructed and not yet destroyed, whatever order scenes die in); lookups "anywhere in the scene" and
// singletons go through it. A scene belongs to the context current when it was made. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"

namespace engine {

class EngineContext;

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene* Current();

  // --- objects ---------------------------------------------------------------------------------------
  // A new, active, empty object under `parent` (nullptr: a root), as its last child.
  SceneObject* CreateObject(std::string_view name, SceneObject* parent = nullptr);
  // Copies `original` (a template object or any object of this scene) with its whole subtree under
  // `parent` (nullptr: a root), as its last child, named like the original. References of the copied
  // components that pointed into the original subtree are pointed at the matching copies. Lifecycle:
  // pre-order, for each component OnCreated then (if active in the scene) OnActivated.
  // With `worldPosition` the copy is placed there; otherwise its local transform is the original's.
  SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
  SceneObject* Instantiate(const SceneObject& original, SceneObject* parent, Vec3 worldPosition);
  // Copies several template roots at once (a scene file), so references between them are remapped,
  // then runs their lifecycle in order.
  std::vector<SceneObject*> InstantiateRoots(const std::vector<const SceneObject*>& originals);
  // Immediate: the subtree is deactivated (hooks run), its sequences stop, then every handle to it
  // reads empty. A component must not touch itself after destroying its own object.
  void Destroy(SceneObject* object);
  void DestroyAll();

  size_t RootCount() const { return roots_.size(); }
  SceneObject* Root(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }

  // --- lookups anywhere in the scene (roots in order, pre-order) ---------------------------------------
  SceneObject* Find(std::string_view name, bool includeInactive = false) const;
  SceneObject* FindWithTag(std::string_view tag) const;  // active objects only
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& r : roots_)
      if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    for (const auto& r : roots_) r->GetComponentsInChildren<T>(out, includeInactive);
  }

  // --- time -------------------------------------------------------------------------------------------------
  void Step(double realDeltaSeconds);
  double Time() const { return time_; }            // game time since the scene started
  double DeltaTime() const { return deltaTime_; }  // game delta of the current frame
  double RealDeltaTime() const { return realDeltaTime_; }
  uint64_t FrameCount() const { return frame_; }
  // Counts changes of the tree's shape: objects made, destroyed, moved or reordered, components added.
  // Systems that keep a flat copy of the tree rebuild it when this moves.
  uint64_t StructureVersion() const { return structureVersion_; }
  // Moves with the structure and with every change of an object's tag or active state in the scene:
  // what the first object with a tag, or the first active component of a class, depends on.
  uint64_t LookupVersion() const { return lookupVersion_; }
  double TimeScale() const { return timeScale_; }
  void SetTimeScale(double scale) { timeScale_ = scale; }
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Engine systems that advance every frame (tweens, path requests, animation) hook in here.
  using FrameHook = std::function<void(Scene&)>;
  void AddFrameHook(FrameHook hook) { frameHooks_.push_back(std::move(hook)); }
  void AddEarlyFrameHook(FrameHook hook) { earlyHooks_.push_back(std::move(hook)); }
  void SetRenderCallback(std::function<void(Scene&)> render) { render_ = std::move(render); }

  // --- sequences and delayed calls (normally reached through Component) --------------------------------
  SequenceHandle StartSequence(Component& owner, Sequence sequence);
  void StopSequence(SequenceHandle handle);
  bool IsRunning(SequenceHandle handle) const;
  size_t RunningSequenceCount() const;
  void Schedule(Component& owner, double seconds, std::function<void()> fn);

  // Per-scene singletons of engine systems (tween manager, path-finding...), created on first use.
  template <class T>
  T& System() {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<SystemHolder<T>*>(s.get())) return t->value;
    auto holder = std::make_unique<SystemHolder<T>>(*this);
    T& ref = holder->value;
    systems_.push_back(std::move(holder));
    return ref;
  }

  // Singletons of the scene's components (the game's managers), one slot per key (SceneSingleton); a
  // slot reads nullptr once its component is gone, and ending the scene ends them all.
  Component* Singleton(uint32_t key) const {
    return key < singletons_.size() ? ComponentTable().Get(singletons_[key]) : nullptr;
  }
  void SetSingleton(uint32_t key, const Component* component);

 private:
  friend class SceneObject;
  friend class Component;
  friend void detail::BeginWait(Sequence::promise_type&, WaitKind, double);

  struct SystemBase {
    virtual ~SystemBase() = default;
  };
  template <class T>
  struct SystemHolder : SystemBase {
    explicit SystemHolder(Scene& s) : value(s) {}
    T value;
  };

  struct SequenceEntry {
    Sequence::Handle coroutine;
    HandleId owner;
    uint32_t generation = 1;
    bool alive = false;
    bool running = false;
    bool stopRequested = false;
    WaitKind wait = WaitKind::None;
    double waitStart = 0.0;
    double waitSeconds = 0.0;
    uint64_t waitFrame = 0;
    int waitPhase = 0;
  };
  struct DelayedCall {
    HandleId owner;
    double due;
    uint64_t frame;
    std::function<void()> fn;

    DelayedCall(HandleId o, double d, uint64_t f, std::function<void()> call)
        : owner(o), due(d), frame(f), fn(std::move(call)) {}
    DelayedCall(DelayedCall&&) noexcept = default;
    DelayedCall(const DelayedCall&) = delete;
    DelayedCall& operator=(const DelayedCall&) = delete;
    // Some standard libraries leave a std::function moved onto itself empty, so a kept call would be
    // lost (and calling it would crash): a move onto itself keeps the call and is logged as a fault.
    DelayedCall& operator=(DelayedCall&& other) noexcept;
  };

  void RegisterComponent(Component& c);
  void UnregisterComponent(Component& c);
  void RunLifecycle(SceneObject& root);
  static void SetFlags(SceneObject& object, bool parentActive);
  static void RunHooks(SceneObject& object);
  void DestroyTree(SceneObject& object);
  void ResumeWaiting(std::vector<uint64_t>& list, bool endOfFrame);
  bool OwnerActive(HandleId owner) const;
  void Resume(uint32_t index);
  void FreeSequence(uint32_t index);
  void BeginWait(uint32_t index, WaitKind kind, double seconds);
  SceneObject* AdoptNew(std::unique_ptr<SceneObject> object, SceneObject* parent);
  SceneObject* InstantiateAt(const SceneObject& original, SceneObject* parent, const Vec3* worldPosition);

  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<Component*> components_;    // those that may have a frame hook, creation order; nullptr once destroyed
  std::vector<Component*> pendingStart_;  // created, OnFirstUpdate not yet run
  bool componentsDirty_ = false;

  std::vector<SequenceEntry> sequences_;
  std::vector<uint32_t> freeSequences_;
  // Waiting sequences as (generation << 32 | index), oldest wait first.
  std::vector<uint64_t> waitingFrame_;  // NextFrame and Seconds
  std::vector<uint64_t> waitingEnd_;    // EndOfFrame
  std::vector<uint64_t> scratch_;
  std::vector<DelayedCall> delayed_;
  std::vector<DelayedCall> delayedScratch_;

  std::vector<FrameHook> frameHooks_;
  std::vector<FrameHook> earlyHooks_;
  std::function<void(Scene&)> render_;
  std::vector<std::unique_ptr<SystemBase>> systems_;
  EngineContext* context_;
  std::vector<HandleId> singletons_;

  double time_ = 0.0;
  double deltaTime_ = 0.0;
  double realDeltaTime_ = 0.0;
  double timeScale_ = 1.0;
  uint64_t frame_ = 0;
  uint64_t structureVersion_ = 0;
  uint64_t lookupVersion_ = 0;
  void StructureChanged() {
    ++structureVersion_;
    ++lookupVersion_;
  }
  void LookupChanged() { ++lookupVersion_; }
  // A component was registered, or became active or inactive: the frame loop's lists are looked at anew.
  void ActivityChanged() { ++activityVersion_; }
  uint64_t activityVersion_ = 0;
  // The first-update pass found nothing due at this activity version (later passes skip until it moves).
  uint64_t pendingCheckedVersion_ = ~uint64_t{0};
  // Indices into components_ of those active and started when the list was made, in order; valid while
  // runningVersion_ is activityVersion_ and components_ keeps runningSize_ entries.
  std::vector<uint32_t> running_;
  uint64_t runningVersion_ = ~uint64_t{0};
  size_t runningSize_ = 0;
  void FrameAt(size_t i);
  int phase_ = 0;  // which step of the frame is running, for the one-frame-later rule of waits
  int targetFrameRate_ = 60;
};

}  // namespace engine
