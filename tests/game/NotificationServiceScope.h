#pragma once
// For the length of a test: a recording notification service as the current one (read what the game
// sent and cancelled in `service`).
#include "engine/platform/LocalNotificationService.h"
#include "engine/platform/NotificationService.h"

class NotificationServiceScope {
 public:
  NotificationServiceScope() { engine::NotificationService::SetCurrent(&service); }
  ~NotificationServiceScope() { engine::NotificationService::SetCurrent(nullptr); }
  NotificationServiceScope(const NotificationServiceScope&) = delete;
  NotificationServiceScope& operator=(const NotificationServiceScope&) = delete;

  engine::LocalNotificationService service;
};
