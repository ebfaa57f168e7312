#pragma once
// Local notifications in a browser page: a notification is shown through the page's Notification API
// at its time, only where the player already granted the page that permission (the page never asks
// on its own: CreatePermissionRequest only reads the page's current answer; asking belongs to a
// gesture of the player). The timer lives in the page, so a closed page shows nothing; a hidden one
// shows it when the browser runs the page's timers again. Cancel clears the timer or closes the
// shown notification. Channels only name what the game registered (a page has none).
#include "engine/platform/LocalNotificationService.h"

namespace engine::web {

class WebNotificationService final : public LocalNotificationService {
 public:
  PermissionRequest CreatePermissionRequest() override;
  int32_t SendNotification(const LocalNotification& notification, std::string_view channelId) override;
  void CancelNotification(int32_t id) override;
};

}  // namespace engine::web
