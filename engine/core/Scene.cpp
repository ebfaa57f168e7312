#include "engine/core/Scene.h"

#include <algorithm>
#include <string>

#include "engine/core/Check.h"
#include "engine/core/CloneContext.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectFactory.h"

namespace engine {
namespace {
// Live scenes of the current context in order of construction; the current one is the last.
std::vector<Scene*>& LiveScenes() { return EngineContext::Current().Scenes(); }

// Phases of a frame, for the rule that a wait begun in a phase resumes at the earliest one phase later.
enum Phase : int { kOutside = 0, kFirstUpdate, kFrame, kHooks, kSequences, kDelayed, kRender, kEndOfFrame };
}  // namespace

Scene::Scene() : context_(&EngineContext::Current()) { LiveScenes().push_back(this); }

Scene::~Scene() {
  // Torn down in its own context, whichever is current now: its handles are ids into that one's tables.
  EngineContext* const current = &EngineContext::Current();
  EngineContext::SetCurrent(context_);
  DestroyAll();
  for (uint32_t i = 0; i < sequences_.size(); ++i)
    if (sequences_[i].alive) FreeSequence(i);
  delayed_.clear();
  systems_.clear();
  std::erase(LiveScenes(), this);
  EngineContext::SetCurrent(current);
}

namespace detail {
uint32_t NextSingletonKey() {
  static uint32_t next = 0;
  return next++;
}
}  // namespace detail

void Scene::SetSingleton(uint32_t key, const Component* component) {
  if (singletons_.size() <= key) singletons_.resize(key + 1);
  singletons_[key] = component ? detail::ComponentIdOf(component) : HandleId{};
}

Scene* Scene::Current() { return LiveScenes().empty() ? nullptr : LiveScenes().back(); }

// --- objects -----------------------------------------------------------------------------------------

SceneObject* Scene::AdoptNew(std::unique_ptr<SceneObject> object, SceneObject* parent) {
  SceneObject* raw = object.get();
  raw->parent_ = parent;
  StructureChanged();
  if (parent) parent->StructureTouched();
  if (parent)
    parent->children_.push_back(std::move(object));
  else
    roots_.push_back(std::move(object));
  return raw;
}

SceneObject* Scene::CreateObject(std::string_view name, SceneObject* parent) {
  if (!ENGINE_EXPECT(!parent || parent->scene_ == this,
                     "no parent or a parent of this scene (not of another scene or a template)"))
    return nullptr;
  auto o = ObjectFactory::NewObject(name);
  o->scene_ = this;
  SceneObject* raw = AdoptNew(std::move(o), parent);
  raw->activeInScene_ = raw->activeSelf_ && (!parent || parent->activeInScene_);
  return raw;
}

SceneObject* Scene::Instantiate(const SceneObject& original, SceneObject* parent) {
  return InstantiateAt(original, parent, nullptr);
}

SceneObject* Scene::Instantiate(const SceneObject& original, SceneObject* parent, Vec3 worldPosition) {
  return InstantiateAt(original, parent, &worldPosition);
}

SceneObject* Scene::InstantiateAt(const SceneObject& original, SceneObject* parent, const Vec3* worldPosition) {
  if (!ENGINE_EXPECT(!parent || parent->scene_ == this,
                     "no parent or a parent of this scene (not of another scene or a template)"))
    return nullptr;
  CloneContext ctx;
  std::vector<Component*> copies;
  auto copy = ObjectFactory::Clone(original, this, ctx, copies);
  SceneObject* raw = AdoptNew(std::move(copy), parent);
  // Placed before the hooks run, so OnCreated already sees the final position.
  if (worldPosition) raw->SetPosition(*worldPosition);
  const ObjectRef ref = raw;
  for (Component* c : copies) RegisterComponent(*c);
  RunLifecycle(*raw);
  return ref.Get();
}

std::vector<SceneObject*> Scene::InstantiateRoots(const std::vector<const SceneObject*>& originals) {
  for (const SceneObject* original : originals)
    if (!ENGINE_EXPECT(original, "an object to copy in every place of the list")) return {};
  CloneContext ctx;
  std::vector<Component*> copies;
  auto trees = ObjectFactory::CloneAll(originals, this, ctx, copies);
  std::vector<ObjectRef> refs;
  for (auto& t : trees) refs.emplace_back(AdoptNew(std::move(t), nullptr));
  for (Component* c : copies) RegisterComponent(*c);
  std::vector<SceneObject*> out;
  // Every root is marked active before any hook runs: an early root's OnCreated (the game manager
  // building the restaurant) finds later roots by tag or as active components.
  for (const ObjectRef& r : refs)
    if (SceneObject* o = r.Get()) SetFlags(*o, true);
  for (const ObjectRef& r : refs)
    if (SceneObject* o = r.Get()) RunHooks(*o);
  for (const ObjectRef& r : refs)
    if (SceneObject* o = r.Get()) out.push_back(o);
  return out;
}

void Scene::SetFlags(SceneObject& o, bool parentActive) {
  if (o.scene_) o.scene_->LookupChanged();
  o.activeInScene_ = parentActive && o.activeSelf_ && !o.destroying_;
  for (auto& c : o.children_) SetFlags(*c, o.activeInScene_);
}

void Scene::RunHooks(SceneObject& o) {
  // Pre-order; for each component OnCreated, then OnActivated when active. Hooks may change the tree,
  // so every step re-checks what it walks.
  const ObjectRef self = &o;
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    const Ref<Component> cref(c);
    if (!c->created_) {
      c->created_ = true;
      c->OnCreated();
      if (!self.Get()) return;
      if (!cref) continue;
    }
    if (o.activeInScene_ && !c->active_) {
      c->active_ = true;
      if (o.scene_) o.scene_->ActivityChanged();
      c->OnActivated();
      if (!self.Get()) return;
    }
  }
  o.WalkChildren([](SceneObject& child, bool) { RunHooks(child); });
}

void Scene::RunLifecycle(SceneObject& root) {
  // The whole copy exists before the first hook runs (references are remapped by then). Flags first,
  // so every OnCreated sees the final active state of the tree; then the hooks.
  SetFlags(root, root.parent_ ? root.parent_->activeInScene_ : true);
  RunHooks(root);
}

void Scene::Destroy(SceneObject* object) {
  if (!object || object->destroying_) return;
  if (!ENGINE_EXPECT(object->scene_ == this, "an object of this scene")) return;
  const ObjectRef ref = object;
  // 1. Deactivate the subtree with hooks, pre-order, as SetActive(false) would.
  struct Mark {
    static void Run(SceneObject& o) {
      o.destroying_ = true;
      for (auto& c : o.children_) Run(*c);
    }
  };
  Mark::Run(*object);
  object->RefreshActiveInScene(false);  // destroying objects count as inactive
  if (!ref.Get()) return;
  // 2. Stop everything tied to the subtree's components and drop their handles.
  DestroyTree(*object);
  // 3. Unlink and delete.
  std::unique_ptr<SceneObject> owned;
  if (object->parent_) {
    object->parent_->DetachChild(object, owned);
  } else {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
      if (it->get() == object) {
        owned = std::move(*it);
        roots_.erase(it);
        break;
      }
    }
  }
  StructureChanged();
  owned.reset();
}

void Scene::DestroyTree(SceneObject& o) {
  for (auto& c : o.components_) {
    if (c->active_) {
      c->active_ = false;
      ActivityChanged();
      c->OnDeactivated();
    }
    c->Halt();
    for (auto& l : c->persistentListeners_) l.Disconnect();
    c->persistentListeners_.clear();
    UnregisterComponent(*c);
  }
  for (auto& child : o.children_) DestroyTree(*child);
}

void Scene::DestroyAll() {
  while (!roots_.empty()) Destroy(roots_.back().get());
}

// --- lookups -------------------------------------------------------------------------------------------

SceneObject* Scene::Find(std::string_view name, bool includeInactive) const {
  struct Walk {
    static SceneObject* Run(SceneObject& o, std::string_view name, bool inactive) {
      if (!inactive && !o.ActiveInScene()) return nullptr;
      if (o.Name() == name) return &o;
      for (size_t i = 0; i < o.ChildCount(); ++i)
        if (SceneObject* f = Run(*o.Child(i), name, inactive)) return f;
      return nullptr;
    }
  };
  for (const auto& r : roots_)
    if (SceneObject* f = Walk::Run(*r, name, includeInactive)) return f;
  return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
  struct Walk {
    static SceneObject* Run(SceneObject& o, std::string_view tag) {
      if (!o.ActiveInScene()) return nullptr;
      if (o.Tag() == tag) return &o;
      for (size_t i = 0; i < o.ChildCount(); ++i)
        if (SceneObject* f = Run(*o.Child(i), tag)) return f;
      return nullptr;
    }
  };
  for (const auto& r : roots_)
    if (SceneObject* f = Walk::Run(*r, tag)) return f;
  return nullptr;
}

// --- components --------------------------------------------------------------------------------------

void Scene::RegisterComponent(Component& c) {
  ActivityChanged();
  components_.push_back(&c);
  pendingStart_.push_back(&c);
}

void Scene::UnregisterComponent(Component& c) {
  for (auto& p : components_)
    if (p == &c) {
      p = nullptr;
      componentsDirty_ = true;
      break;
    }
  for (auto& p : pendingStart_)
    if (p == &c) {
      p = nullptr;
      break;
    }
}

// --- frame loop ------------------------------------------------------------------------------------------

void Scene::FrameAt(size_t i) {
  Component* c = components_[i];
  if (!c || !c->active_ || !c->started_) return;
  c->OnFrame();
  // Only the default hook sets the mark, and it leaves the component alive; one destroyed by its own
  // hook has already been taken off the list, so the slot is checked before the component is read.
  if (components_[i] == c && c->frameHookUnused_) {
    components_[i] = nullptr;
    componentsDirty_ = true;
    ActivityChanged();
  }
}

void Scene::Step(double realDeltaSeconds) {
  ++frame_;
  realDeltaTime_ = realDeltaSeconds;
  deltaTime_ = realDeltaSeconds * timeScale_;
  time_ += deltaTime_;

  phase_ = kFirstUpdate;
  for (size_t i = 0; i < earlyHooks_.size(); ++i) earlyHooks_[i](*this);
  // Every component left waiting by a pass was inactive when it was looked at; one can only have become
  // due since if a component was registered or activated, which moves the activity version.
  if (pendingCheckedVersion_ != activityVersion_) {
    const uint64_t checked = activityVersion_;
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
      Component* c = pendingStart_[i];
      if (!c || !c->active_) continue;
      pendingStart_[i] = nullptr;
      c->started_ = true;
      ActivityChanged();
      c->OnFirstUpdate();
    }
    std::erase(pendingStart_, nullptr);
    pendingCheckedVersion_ = checked;
  }

  phase_ = kFrame;
  const size_t n = components_.size();
  if (runningVersion_ != activityVersion_ || runningSize_ != n) {
    running_.clear();
    for (size_t i = 0; i < n; ++i)
      if (Component* c = components_[i]; c && c->active_ && c->started_) running_.push_back(static_cast<uint32_t>(i));
    runningVersion_ = activityVersion_;
    runningSize_ = n;
  }
  // Those listed are exactly the ones that can run while nothing is activated, deactivated, started or
  // registered; once a hook changes that, the rest of the list is walked whole, as it was at the start.
  size_t k = 0;
  for (; k < running_.size() && runningVersion_ == activityVersion_; ++k) FrameAt(running_[k]);
  if (k < running_.size() || runningVersion_ != activityVersion_)
    for (size_t i = k == 0 ? 0 : running_[k - 1] + 1; i < n; ++i) FrameAt(i);

  phase_ = kHooks;
  for (size_t i = 0; i < frameHooks_.size(); ++i) frameHooks_[i](*this);

  phase_ = kSequences;
  ResumeWaiting(waitingFrame_, false);

  phase_ = kDelayed;
  delayedScratch_.swap(delayed_);  // calls scheduled while these run land in delayed_
  size_t kept = 0;
  for (size_t i = 0; i < delayedScratch_.size(); ++i) {
    DelayedCall& d = delayedScratch_[i];
    if (!detail::ComponentAlive(d.owner)) continue;
    if (d.frame < frame_ && time_ + kTimeEpsilon >= d.due) {
      auto fn = std::move(d.fn);
      fn();
    } else {
      if (kept != i) delayedScratch_[kept] = std::move(d);  // never onto itself
      ++kept;
    }
  }
  delayedScratch_.erase(delayedScratch_.begin() + static_cast<std::ptrdiff_t>(kept), delayedScratch_.end());
  // Keep the waiting ones ahead of those scheduled during this pass.
  for (auto& d : delayed_) delayedScratch_.push_back(std::move(d));
  delayed_.clear();
  delayed_.swap(delayedScratch_);

  phase_ = kRender;
  if (render_) render_(*this);

  phase_ = kEndOfFrame;
  ResumeWaiting(waitingEnd_, true);
  phase_ = kOutside;

  if (componentsDirty_) {
    std::erase(components_, nullptr);
    componentsDirty_ = false;
    ActivityChanged();
  }
}

// --- sequences -------------------------------------------------------------------------------------------

SequenceHandle Scene::StartSequence(Component& owner, Sequence sequence) {
  if (!ENGINE_EXPECT(owner.GetScene() == this, "an owner component on an object of this scene")) return {};
  Sequence::Handle h = sequence.Release();
  if (!h) return {};
  uint32_t index;
  if (!freeSequences_.empty()) {
    index = freeSequences_.back();
    freeSequences_.pop_back();
  } else {
    index = static_cast<uint32_t>(sequences_.size());
    sequences_.push_back({});
  }
  SequenceEntry& e = sequences_[index];
  e.coroutine = h;
  e.owner = owner.Id();
  e.alive = true;
  e.running = false;
  e.stopRequested = false;
  e.wait = WaitKind::None;
  const SequenceHandle handle{index, e.generation};
  h.promise().scene = this;
  h.promise().self = handle;
  const HandleId ownerId = owner.Id();
  Resume(index);
  // The first step may have deactivated or destroyed its own component before the component could
  // list the sequence: it must not outlive that.
  if (IsRunning(handle) && !OwnerActive(ownerId)) StopSequence(handle);
  return handle;
}

bool Scene::OwnerActive(HandleId owner) const {
  const Component* c = ComponentTable().Get(owner);
  return c && c->active_;
}

void Scene::Resume(uint32_t index) {
  {
    SequenceEntry& e = sequences_[index];
    e.running = true;
    e.wait = WaitKind::None;
    e.coroutine.resume();
  }
  // The step may have started other sequences; the vector may have moved.
  SequenceEntry& e = sequences_[index];
  e.running = false;
  if (e.coroutine.done() || e.stopRequested) FreeSequence(index);
}

void Scene::FreeSequence(uint32_t index) {
  SequenceEntry& e = sequences_[index];
  if (!e.alive) return;
  Sequence::Handle h = e.coroutine;
  e.alive = false;
  e.coroutine = {};
  e.wait = WaitKind::None;
  if (++e.generation == 0) e.generation = 1;
  freeSequences_.push_back(index);
  if (h) h.destroy();
}

void Scene::StopSequence(SequenceHandle handle) {
  if (handle.IsNull() || handle.index >= sequences_.size()) return;
  SequenceEntry& e = sequences_[handle.index];
  if (!e.alive || e.generation != handle.generation) return;
  if (e.running) {
    e.stopRequested = true;  // freed once the running step suspends
    return;
  }
  FreeSequence(handle.index);
}

bool Scene::IsRunning(SequenceHandle handle) const {
  if (handle.IsNull() || handle.index >= sequences_.size()) return false;
  const SequenceEntry& e = sequences_[handle.index];
  return e.alive && !e.stopRequested && e.generation == handle.generation;
}

size_t Scene::RunningSequenceCount() const {
  size_t n = 0;
  for (const auto& e : sequences_) n += (e.alive && !e.stopRequested) ? 1 : 0;
  return n;
}

void Scene::BeginWait(uint32_t index, WaitKind kind, double seconds) {
  SequenceEntry& e = sequences_[index];
  e.wait = kind;
  e.waitStart = time_;
  e.waitSeconds = seconds;
  e.waitFrame = frame_;
  e.waitPhase = phase_;
  const uint64_t packed = (static_cast<uint64_t>(e.generation) << 32) | index;
  if (kind == WaitKind::EndOfFrame)
    waitingEnd_.push_back(packed);
  else
    waitingFrame_.push_back(packed);
}

void Scene::ResumeWaiting(std::vector<uint64_t>& list, bool endOfFrame) {
  scratch_.clear();
  scratch_.swap(list);
  // Waits begun by the steps run here land in `list`; those still waiting are kept in `scratch_`,
  // compacted in place, and stay ahead of them, so the list remains oldest wait first.
  size_t kept = 0;
  for (size_t i = 0; i < scratch_.size(); ++i) {
    const uint64_t packed = scratch_[i];
    const auto index = static_cast<uint32_t>(packed & 0xffffffffu);
    const auto generation = static_cast<uint32_t>(packed >> 32);
    SequenceEntry& e = sequences_[index];
    if (!e.alive || e.stopRequested || e.generation != generation) continue;
    const WaitKind expected = endOfFrame ? WaitKind::EndOfFrame : e.wait;
    if (e.wait != expected || e.wait == WaitKind::None) continue;
    if (!OwnerActive(e.owner)) {
      // Its component went away without stopping it (it cannot have: Halt stops every listed one);
      // never resume a step on a component that is gone or inactive.
      FreeSequence(index);
      continue;
    }
    bool due;
    if (endOfFrame) {
      due = e.waitFrame < frame_ || (e.waitFrame == frame_ && e.waitPhase < kEndOfFrame);
    } else if (e.wait == WaitKind::NextFrame) {
      due = e.waitFrame < frame_;
    } else {
      due = e.waitFrame < frame_ && (time_ - e.waitStart) + kTimeEpsilon >= e.waitSeconds;
    }
    if (due)
      Resume(index);
    else
      scratch_[kept++] = packed;
  }
  scratch_.resize(kept);
  scratch_.insert(scratch_.end(), list.begin(), list.end());
  list.swap(scratch_);
  scratch_.clear();
}

Scene::DelayedCall& Scene::DelayedCall::operator=(DelayedCall&& other) noexcept {
  if (this == &other) {
    LogError("Scene: a delayed call was moved onto itself; it is kept as it was");
    return *this;
  }
  owner = other.owner;
  due = other.due;
  frame = other.frame;
  fn = std::move(other.fn);
  return *this;
}

void Scene::Schedule(Component& owner, double seconds, std::function<void()> fn) {
  delayed_.push_back({owner.Id(), time_ + seconds, frame_, std::move(fn)});
}

namespace detail {
void BeginWait(Sequence::promise_type& promise, WaitKind kind, double seconds) {
  promise.scene->BeginWait(promise.self.index, kind, seconds);
}
}  // namespace detail

}  // namespace engine
