#pragma once
// The records of the local-notification layer: what a channel, a channel group and a notification are,
// the answer scale of a notification-permission request and the importance scale of a channel. The
// numeric values are those of the mobile notification services and are relied on by the game.
#include <cstdint>
#include <string>

namespace engine {

// Status of a notification-permission request.
enum class PermissionStatus : int32_t {
  NotRequested = 0,
  Allowed = 1,
  Denied = 2,
  DeniedAndDontAskAgain = 3,
  RequestPending = 4,
  NotificationsBlockedForApp = 5,
};

enum class NotificationImportance : int32_t { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannelGroup {
  std::string id;
  std::string name;
  std::string description;
};

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  std::string group;
  NotificationImportance importance = NotificationImportance::Default;
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
};

struct LocalNotification {
  std::string title;
  std::string text;
  // When the system shows it, in UTC seconds since 1970 (the device's local time shifted by its
  // zone offset; a delay from now is the same in both).
  double fireTimeUtc = 0.0;
  bool autoCancel = false;
};

}  // namespace engine
