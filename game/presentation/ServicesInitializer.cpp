/*
 * Brings up push messaging and turns incoming messages into delayed local notifications. Creation
 * starts an asynchronous dependency check; its result reaches DependenciesChecked(), which sets up
 * the default app and subscribes the handlers only if the status is Available. From then on each
 * complete message passes through OnMessageReceived() to the notification service.
 */
#include "game/presentation/ServicesInitializer.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/platform/NotificationService.h"
#include "engine/platform/PushService.h"

ENGINE_REGISTER_COMPONENT(ServicesInitializer, void) {}

engine::SceneSingleton<ServicesInitializer> ServicesInitializer::instance;

void ServicesInitializer::OnCreated() {
  if (!instance) instance = this;
  isInitialized = false;
  // The callback holds a handle instead of a bare pointer, because the component may be gone when
  // the check completes; the handle then gives null and the result is dropped.
  const engine::Ref<ServicesInitializer> self(this);
  engine::PushService::Current().CheckAndFixDependenciesAsync([self](engine::DependencyStatus status) {
    if (ServicesInitializer* s = self.Get()) s->DependenciesChecked(status);
  });
}

void ServicesInitializer::DependenciesChecked(engine::DependencyStatus status) {
  if (status != engine::DependencyStatus::Available) {
    engine::LogError(std::string("mivok - could not resolve the push-messaging dependencies: ") +
                     engine::DependencyStatusName(status));
    return;
  }
  engine::PushService& push = engine::PushService::Current();
  push.InitializeDefaultApp();
  isInitialized = true;
  ListenUntilDestroyed(push.TokenReceived, [this](const void* sender, const engine::TokenReceivedEventArgs* e) {
    OnTokenReceived(sender, e);
  });
  ListenUntilDestroyed(push.MessageReceived, [this](const void* sender, const engine::MessageReceivedEventArgs* e) {
    OnMessageReceived(sender, e);
  });
}

void ServicesInitializer::OnTokenReceived(const void*, const engine::TokenReceivedEventArgs*) {}

void ServicesInitializer::OnMessageReceived(const void*, const engine::MessageReceivedEventArgs* e) {
  // The order matters: each pointer is tested before the next one is read through it.
  if (!e || !e->message || !e->message->notification) return;
  const engine::PushNotification& n = *e->message->notification;
  if (!n.title || !n.body) return;

  engine::NotificationService& notifications = engine::NotificationService::Current();
  // Registered before the channel, which refers to this group by its id "Main".
  notifications.RegisterChannelGroup({"Main", "Main notifications", ""});
  engine::NotificationChannel channel;
  channel.id = kChannelId;
  channel.name = "Default Channel";
  channel.description = "Generic notifications";
  channel.group = "Main";
  channel.importance = engine::NotificationImportance::High;
  notifications.RegisterChannel(channel);

  engine::LocalNotification notification;
  notification.title = *n.title;
  notification.text = *n.body;
  // An absolute UTC time in seconds: a message handled at 1000 is due at 1030.
  notification.fireTimeUtc = engine::Clock::UtcNowSeconds() + kNotificationDelaySeconds;
  notification.autoCancel = true;
  notifications.SendNotification(notification, kChannelId);
}
