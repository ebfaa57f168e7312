/*
 * Holds the process-wide choice of notification service, with a local one built on first need
 * while none is set.
 */
#include "engine/platform/NotificationService.h"

#include "engine/platform/LocalNotificationService.h"

namespace engine {

namespace {
// Not owned: a service set here must outlive its use or be replaced first.
NotificationService* g_current = nullptr;
}

NotificationService& NotificationService::Current() {
  static LocalNotificationService builtIn;
  return g_current ? *g_current : builtIn;
}

void NotificationService::SetCurrent(NotificationService* service) { g_current = service; }

}  // namespace engine
