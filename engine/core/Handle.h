#pragma once
// Handles to scene objects and components: {index, generation} ids into the slot tables of the current
// engine context (EngineContext). Destroying a target bumps its slot's generation, so every handle to it
// reads empty from then on; a stale handle is never dereferenced. Generation 0 is the null handle.
//
// The tables are shared by every scene of a context, so an id can never alias an object of a later
// scene of that context; an id means nothing in another context (keep no handle in a static). Main
// thread only.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class SceneObject;
class Component;

struct HandleId {
  uint32_t index = 0;
  uint32_t generation = 0;

  constexpr bool IsNull() const { return generation == 0; }
  constexpr bool operator==(const HandleId&) const = default;
};

template <class T>
class HandleTable {
 public:
  HandleId Insert(T* ptr) {
    uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<uint32_t>(slots_.size());
      slots_.push_back({});
    }
    Slot& s = slots_[index];
    s.ptr = ptr;
    return {index, s.generation};
  }

  void Remove(HandleId id) {
    if (id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    if (s.generation != id.generation) return;
    s.ptr = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;  // wrap-around never yields the null generation
    free_.push_back(id.index);
  }

  T* Get(HandleId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.ptr : nullptr;
  }

  size_t LiveCount() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    T* ptr = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

namespace detail {
// The current context's tables, kept here by EngineContext so that a lookup is a load and no call:
// nullptr until a context is made current or the process default is first used.
inline constinit HandleTable<SceneObject>* currentObjects = nullptr;
inline constinit HandleTable<Component>* currentComponents = nullptr;
// The current context's tables, kept above from then on.
HandleTable<SceneObject>& PublishObjectTable();
HandleTable<Component>& PublishComponentTable();
}  // namespace detail

// The tables of the current engine context.
inline HandleTable<SceneObject>& ObjectTable() {
  HandleTable<SceneObject>* t = detail::currentObjects;
  return t ? *t : detail::PublishObjectTable();
}
inline HandleTable<Component>& ComponentTable() {
  HandleTable<Component>* t = detail::currentComponents;
  return t ? *t : detail::PublishComponentTable();
}

// Handle to a scene object. Converts from a pointer; reads empty once the object is destroyed.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(const SceneObject* object);  // NOLINT: implicit by design, like assigning a reference
  explicit ObjectRef(HandleId id) : id_(id) {}

  SceneObject* Get() const { return id_.IsNull() ? nullptr : ObjectTable().Get(id_); }
  SceneObject* operator->() const {
    SceneObject* o = Get();
    assert(o && "dereferencing an empty or destroyed object handle");
    return o;
  }
  SceneObject& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return Get() == o.Get(); }
  bool operator==(const SceneObject* o) const { return Get() == o; }
  HandleId Id() const { return id_; }
  void Reset() { id_ = {}; }

 private:
  HandleId id_;
};

namespace detail {
HandleId ComponentIdOf(const Component* c);
}

// Handle to a component of class T (or derived). Reads empty once the component or its object is gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const T* component) : id_(component ? detail::ComponentIdOf(component) : HandleId{}) {}  // NOLINT
  template <class U>
  Ref(const Ref<U>& other)  // NOLINT: upcast
      requires std::is_convertible_v<U*, T*> : id_(other.Id()) {}

  T* Get() const {
    if (id_.IsNull()) return nullptr;
    return static_cast<T*>(ComponentTable().Get(id_));
  }
  T* operator->() const {
    T* c = Get();
    assert(c && "dereferencing an empty or destroyed component handle");
    return c;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return static_cast<const void*>(Get()) == static_cast<const void*>(o.Get());
  }
  bool operator==(const T* o) const { return Get() == o; }
  HandleId Id() const { return id_; }
  void Reset() { id_ = {}; }

  static Ref FromId(HandleId id) {
    Ref r;
    r.id_ = id;
    return r;
  }

 private:
  HandleId id_;
};

}  // namespace engine
