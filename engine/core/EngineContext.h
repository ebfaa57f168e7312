#pragma once
// The engine context: every piece of engine state that used to live in statics, held by one object
// that is created, made current and destroyed as a unit. It holds the handle tables, the live scenes
// (the current scene is the newest), the clock, the random generator, the application's identity,
// focus and platform, and the state of every service module (input, screen, renderer, audio device,
// asset database, store, backups, ads, attribution, notifications, push), each made on first use.
// The old accessors (`Clock::Set`, `KeyValueStore::Current()`, ...) stay: they read the current context.
//
// A host owns one context for its run; every test runs on a fresh one (the test main), so nothing a
// test sets or leaves behind reaches the next. Before any context is made current, a process default
// serves (static initialisers, small tools).
//
// Rules: a scene belongs to the context current when it was made and is destroyed while that context
// lives; handles are ids into the tables of one context and mean nothing in another. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Platform;
class Scene;

namespace detail {
uint32_t NextContextKey();
// A small number per state type, the same in every context, given out on first use.
template <class T>
uint32_t ContextKey() {
  static const uint32_t key = NextContextKey();
  return key;
}
}  // namespace detail

class EngineContext {
 public:
  EngineContext();
  // Destroys the module states newest first. Scenes still alive are a fault of their owner (logged).
  ~EngineContext();
  EngineContext(const EngineContext&) = delete;
  EngineContext& operator=(const EngineContext&) = delete;

  // The current context: the last one made current, or the process default.
  static EngineContext& Current() { return current_ ? *current_ : ProcessDefault(); }
  // Makes `context` current (nullptr: the process default). The caller keeps it alive while current.
  static void SetCurrent(EngineContext* context);

  // The state of type T of this context, default-constructed on first use. T belongs to the module
  // that reads it; the context only keeps it and destroys it.
  template <class T>
  T& Get() {
    const uint32_t key = detail::ContextKey<T>();
    if (key < states_.size() && states_[key]) return static_cast<Holder<T>*>(states_[key].get())->value;
    return Make<T>(key);
  }

  HandleTable<SceneObject>& Objects() { return objects_; }
  HandleTable<Component>& Components() { return components_; }
  // Live scenes in order of construction; the current scene is the last. Scenes may die in any order.
  std::vector<Scene*>& Scenes() { return scenes_; }

  // The clock (see Clock): fixed or the system's.
  struct ClockState {
    bool fixed = false;
    double seconds = 0.0;
  };
  ClockState& ClockData() { return clock_; }
  // The random generator (see Random); unseeded it starts from the same fixed seed in every context.
  struct RandomState {
    uint64_t state[4] = {};
    bool seeded = false;
  };
  RandomState& RandomData() { return random_; }

 private:
  static EngineContext& ProcessDefault();
  static inline EngineContext* current_ = nullptr;

  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class T>
  struct Holder : HolderBase {
    T value;
  };
  template <class T>
  T& Make(uint32_t key) {
    if (states_.size() <= key) states_.resize(key + 1);
    auto holder = std::make_unique<Holder<T>>();
    T& value = holder->value;
    states_[key] = std::move(holder);
    order_.push_back(key);
    return value;
  }

  HandleTable<SceneObject> objects_;
  HandleTable<Component> components_;
  std::vector<Scene*> scenes_;
  ClockState clock_;
  RandomState random_;
  std::vector<std::unique_ptr<HolderBase>> states_;  // by key
  std::vector<uint32_t> order_;                      // keys in order of creation
};

// Creates a context and makes it current for its lifetime; the one current before comes back after.
class ScopedEngineContext {
 public:
  ScopedEngineContext();
  ~ScopedEngineContext();
  ScopedEngineContext(const ScopedEngineContext&) = delete;
  ScopedEngineContext& operator=(const ScopedEngineContext&) = delete;

  EngineContext& Get() { return *context_; }

 private:
  std::unique_ptr<EngineContext> context_;
  EngineContext* previous_;
};

}  // namespace engine
