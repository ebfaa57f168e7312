/*
 * Reads and sets the current notification service through a slot typed with the interface and its
 * local fallback; the slot is fetched from the current EngineContext on each call.
 */
#include "engine/platform/NotificationService.h"

#include "engine/core/EngineContext.h"
#include "engine/core/ServiceSlot.h"
#include "engine/platform/LocalNotificationService.h"

namespace engine {

namespace {
using NotificationSlot = ServiceSlot<NotificationService, LocalNotificationService>;
}  // namespace

NotificationService& NotificationService::Current() {
  return EngineContext::Current().Get<NotificationSlot>().Current();
}

void NotificationService::SetCurrent(NotificationService* service) {
  EngineContext::Current().Get<NotificationSlot>().installed = service;
}

}  // namespace engine
