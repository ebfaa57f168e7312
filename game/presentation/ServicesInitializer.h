#pragma once
// Starts the crash-reporting and push-messaging SDK when created, and relays push messages that arrive
// while the game runs as local notifications on channel "channel_id", shown 30 seconds later.
//
// Creation: the first instance becomes `instance` (later ones neither replace it nor are destroyed);
// the SDK's dependency check starts. Available: the default app is obtained, `isInitialized` set and
// both handlers subscribed until this component is destroyed. Any other answer: an error naming it
// is logged and nothing is subscribed. The check may complete on a worker thread: its continuation
// only sets the flag and subscribes; the relay touches only the notification service.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneSingleton.h"
#include "engine/platform/PushTypes.h"

class ServicesInitializer : public engine::Component {
  ENGINE_REFLECT(ServicesInitializer)

 public:
  static constexpr const char* kChannelId = "channel_id";
  static constexpr double kNotificationDelaySeconds = 30.0;

  static ServicesInitializer* Instance() { return instance.Get(); }

  void OnCreated() override;

  bool IsInitialized() const { return isInitialized; }

  // New push token: nothing to do.
  void OnTokenReceived(const void* sender, const engine::TokenReceivedEventArgs* e);
  // Drops messages without data, message, notification, title or body; otherwise registers the
  // channel group "Main" and the channel "channel_id" (again, every time) and sends the notification.
  void OnMessageReceived(const void* sender, const engine::MessageReceivedEventArgs* e);

 private:
  static engine::SceneSingleton<ServicesInitializer> instance;

  void DependenciesChecked(engine::DependencyStatus status);

  bool isInitialized = false;
};
