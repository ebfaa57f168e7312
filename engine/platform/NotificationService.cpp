#include "engine/platform/NotificationService.h"

#include "engine/core/EngineContext.h"
#include "engine/platform/LocalNotificationService.h"

namespace engine {

namespace {
struct NotificationSlot {
  NotificationService* current = nullptr;
  LocalNotificationService builtIn;
};
}  // namespace

NotificationService& NotificationService::Current() {
  NotificationSlot& slot = EngineContext::Current().Get<NotificationSlot>();
  return slot.current ? *slot.current : slot.builtIn;
}

void NotificationService::SetCurrent(NotificationService* service) {
  EngineContext::Current().Get<NotificationSlot>().current = service;
}

}  // namespace engine
