#pragma once
// Static multicast events (and the lists that UI components own, see UiEvent).
//
// Raise rules:
// - handlers run in subscription order;
// - a raise runs the handler list as it was when the raise began: a handler added during a raise waits
//   for the next raise;
// - a handler removed during a raise (by itself or by an earlier handler), or whose owning component has
//   been destroyed, is not called;
// - Disconnect removes exactly the subscription it names; nested raises are allowed.
// Subscribing returns a Connection; ScopedConnection disconnects in its destructor.
//
// Lifetime: an event that belongs to a component dies with it, possibly from inside one of its own
// handlers (a button whose click destroys its panel). The raise then stops after that handler, which
// (like the handlers of outer raises still under way) finishes with its captures intact. Connections
// name their event by a generational id, so one whose event died reads disconnected, and disconnecting
// it touches nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class EventBase {
 public:
  EventBase();
  virtual ~EventBase() { Unregister(); }
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;

  virtual void Disconnect(uint32_t id) = 0;
  virtual bool IsConnected(uint32_t id) const = 0;
  HandleId Id() const { return id_; }

 protected:
  // From here on connections to this event read disconnected. Idempotent.
  void Unregister();

 private:
  HandleId id_;
};

namespace detail {
// The live event with that id, or nullptr once it has been destroyed.
EventBase* FindEvent(HandleId id);
}  // namespace detail

class Connection {
 public:
  Connection() = default;
  Connection(EventBase* event, uint32_t id) : event_(event ? event->Id() : HandleId{}), id_(id) {}
  void Disconnect() {
    if (EventBase* e = detail::FindEvent(event_)) e->Disconnect(id_);
    event_ = {};
  }
  bool Connected() const {
    const EventBase* e = detail::FindEvent(event_);
    return e && e->IsConnected(id_);
  }

 private:
  HandleId event_;
  uint32_t id_ = 0;
};

class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : c_(c) {}  // NOLINT
  ~ScopedConnection() { c_.Disconnect(); }
  ScopedConnection(ScopedConnection&& o) noexcept : c_(std::exchange(o.c_, {})) {}
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      c_.Disconnect();
      c_ = std::exchange(o.c_, {});
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  void Disconnect() { c_.Disconnect(); }
  bool Connected() const { return c_.Connected(); }

 private:
  Connection c_;
};

namespace detail {
bool ComponentAlive(HandleId id);
}

template <class... Args>
class Event final : public EventBase {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() override {
    Unregister();  // before the handlers' captures go: their destructors may disconnect
    if (!raise_) return;
    // Destroyed by one of its own handlers. That handler, and those of outer raises, are still
    // running: their entries live on in the outermost raise until it returns.
    RaiseFrame* outermost = raise_;
    for (RaiseFrame* f = raise_; f; f = f->outer) {
      f->dead = true;
      outermost = f;
    }
    outermost->graveyard = std::move(entries_);
  }

  // `owner`: the component the handler belongs to; once it is destroyed the handler is skipped.
  Connection Subscribe(Handler fn, HandleId owner = {}) {
    const uint32_t id = nextId_++;
    Entry e{id, owner, std::move(fn), true};
    if (raising_ > 0)
      pending_.push_back(std::move(e));
    else
      entries_.push_back(std::move(e));
    return Connection(this, id);
  }

  void Raise(Args... args) {
    RaiseFrame frame;
    frame.outer = raise_;
    raise_ = &frame;
    ++raising_;
    // Entries never move while raising: additions wait in pending_, removals only clear `alive`.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      Entry& e = entries_[i];
      if (!e.alive) continue;
      if (!e.owner.IsNull() && !detail::ComponentAlive(e.owner)) continue;
      e.fn(args...);
      if (frame.dead) return;  // the handler destroyed this event: nothing of it is left to touch
    }
    raise_ = frame.outer;
    if (--raising_ == 0) Compact();
  }

  bool HasSubscribers() const {
    for (const Entry& e : entries_)
      if (e.alive) return true;
    for (const Entry& e : pending_)
      if (e.alive) return true;
    return false;
  }
  size_t SubscriberCount() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += e.alive ? 1 : 0;
    for (const Entry& e : pending_) n += e.alive ? 1 : 0;
    return n;
  }

  void Disconnect(uint32_t id) override {
    for (auto* list : {&entries_, &pending_}) {
      for (Entry& e : *list) {
        if (e.id == id && e.alive) {
          e.alive = false;
          if (raising_ == 0) Compact();
          return;
        }
      }
    }
  }
  bool IsConnected(uint32_t id) const override {
    for (const auto* list : {&entries_, &pending_})
      for (const Entry& e : *list)
        if (e.id == id) return e.alive;
    return false;
  }

 private:
  struct Entry {
    uint32_t id;
    HandleId owner;
    Handler fn;
    bool alive;
  };

  // One per raise under way, on the raising call's stack, innermost first.
  struct RaiseFrame {
    RaiseFrame* outer = nullptr;
    bool dead = false;
    std::vector<Entry> graveyard;
  };

  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
    for (Entry& e : pending_)
      if (e.alive) entries_.push_back(std::move(e));
    pending_.clear();
  }

  std::vector<Entry> entries_;
  std::vector<Entry> pending_;
  uint32_t nextId_ = 1;
  int raising_ = 0;
  RaiseFrame* raise_ = nullptr;
};

}  // namespace engine
