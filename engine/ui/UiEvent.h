#pragma once
// A multicast callback list owned by one UI component (a button's click, an event trigger's entries).
// Same rules as engine::Event (subscription order; the list as it was when the raise began; removed or
// owner-destroyed handlers are skipped).
//
// Lifetime: the list dies with the component that owns it, also from inside one of its own handlers
// (a click that destroys the button's panel: the raise stops there). A Connection to it then reads
// disconnected and releasing it is harmless. Subscribe with Component::Listen(AsEvent(), …) to be
// released on deactivation; passing `owner` makes a handler be skipped once its owning component is
// gone.
#include <functional>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class UiEvent {
 public:
  Connection AddListener(std::function<void(Args...)> fn, HandleId owner = {}) {
    std::erase_if(connections_, [](const Connection& c) { return !c.Connected(); });
    Connection c = event_.Subscribe(std::move(fn), owner);
    connections_.push_back(c);
    return c;
  }
  void RemoveAllListeners() {
    for (Connection& c : connections_) c.Disconnect();
    connections_.clear();
  }
  void Invoke(Args... args) { event_.Raise(args...); }
  size_t ListenerCount() const { return event_.SubscriberCount(); }
  Event<Args...>& AsEvent() { return event_; }

 private:
  Event<Args...> event_;
  std::vector<Connection> connections_;
};

}  // namespace engine
