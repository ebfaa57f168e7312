#pragma once
// Static multicast events.
//
// Raise rules:
// - handlers run in subscription order;
// - a raise runs the handler list as it was when the raise began: a handler added during a raise waits
//   for the next raise;
// - a handler removed during a raise (by itself or by an earlier handler), or whose owning component has
//   been destroyed, is not called;
// - Disconnect removes exactly the subscription it names; nested raises are allowed.
// Subscribing returns a Connection; ScopedConnection disconnects in its destructor.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class EventBase {
 public:
  virtual ~EventBase() = default;
  virtual void Disconnect(uint32_t id) = 0;
  virtual bool IsConnected(uint32_t id) const = 0;
};

class Connection {
 public:
  Connection() = default;
  Connection(EventBase* event, uint32_t id) : event_(event), id_(id) {}
  void Disconnect() {
    if (event_) event_->Disconnect(id_);
    event_ = nullptr;
  }
  bool Connected() const { return event_ && event_->IsConnected(id_); }

 private:
  EventBase* event_ = nullptr;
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
    ++raising_;
    // Entries never move while raising: additions wait in pending_, removals only clear `alive`.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      Entry& e = entries_[i];
      if (!e.alive) continue;
      if (!e.owner.IsNull() && !detail::ComponentAlive(e.owner)) continue;
      e.fn(args...);
    }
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
};

}  // namespace engine
