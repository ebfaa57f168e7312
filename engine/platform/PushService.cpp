#include "engine/platform/PushService.h"

#include "engine/core/EngineContext.h"
#include "engine/platform/LocalPushService.h"

namespace engine {

namespace {
struct PushSlot {
  PushService* current = nullptr;
  LocalPushService builtIn;
};
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "Unknown";
}

PushService& PushService::Current() {
  PushSlot& slot = EngineContext::Current().Get<PushSlot>();
  return slot.current ? *slot.current : slot.builtIn;
}

void PushService::SetCurrent(PushService* service) { EngineContext::Current().Get<PushSlot>().current = service; }

}  // namespace engine
