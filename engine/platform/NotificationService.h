#pragma once
// The local-notification service the game talks to: permission requests, channel groups, channels and
// scheduled notifications. One service is current (set by the host; tests set their own); without one,
// a LocalNotificationService that logs and records is used.
//
// Contracts: registering a group or a channel with an id that exists replaces it; a notification
// names its channel by id. Main thread only.
#include <cstdint>
#include <string_view>

#include "engine/platform/NotificationTypes.h"
#include "engine/platform/PermissionRequest.h"

namespace engine {

class NotificationService {
 public:
  virtual ~NotificationService() = default;

  // Where the system needs the user's consent this opens its dialog; the request's status is
  // RequestPending until the user answers.
  virtual PermissionRequest CreatePermissionRequest() = 0;
  virtual void RegisterChannelGroup(const NotificationChannelGroup& group) = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Returns the notification's id.
  virtual int32_t SendNotification(const LocalNotification& notification, std::string_view channelId) = 0;
  // Withdraws a notification sent earlier (scheduled or shown); an unknown id is ignored.
  virtual void CancelNotification(int32_t id) = 0;

  static NotificationService& Current();
  // nullptr: back to the built-in local service.
  static void SetCurrent(NotificationService* service);
};

}  // namespace engine
