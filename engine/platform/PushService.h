#pragma once
// The crash-reporting and push-messaging SDK as the game sees it: an asynchronous dependency check,
// the default app instance, and the token and message events. One service is current (set by the
// host; tests set their own); without one, a LocalPushService is used.
//
// Threading: a real SDK may complete the check and raise its events on a worker thread; receivers
// touch only thread-safe services there. The local service does everything on the caller's thread.
// Event handlers receive (sender, event data); the data pointer may be null.
#include <functional>

#include "engine/core/Event.h"
#include "engine/platform/PushTypes.h"

namespace engine {

class PushService {
 public:
  using DependencyCallback = std::function<void(DependencyStatus)>;

  virtual ~PushService() = default;

  // Starts the check; `done` runs once with its answer, now or later.
  virtual void CheckAndFixDependenciesAsync(DependencyCallback done) = 0;
  // Obtains (creating on first use) the SDK's default app instance; false when it cannot be used.
  virtual bool InitializeDefaultApp() = 0;

  Event<const void*, const TokenReceivedEventArgs*> TokenReceived;
  Event<const void*, const MessageReceivedEventArgs*> MessageReceived;

  static PushService& Current();
  // nullptr: back to the built-in local service.
  static void SetCurrent(PushService* service);
};

}  // namespace engine
