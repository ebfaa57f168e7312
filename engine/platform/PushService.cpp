/*
 * Finds the push service through a slot held by the current EngineContext, so the choice belongs
 * to that context and not to a global in this code. SetCurrent writes the slot that Current reads.
 * Status names are string literals, so callers never free them.
 */
#include "engine/platform/PushService.h"

#include "engine/core/EngineContext.h"
#include "engine/core/ServiceSlot.h"
#include "engine/platform/LocalPushService.h"

namespace engine {

namespace {
using PushSlot = ServiceSlot<PushService, LocalPushService>;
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
  // Reached only by a number with no enumerator, such as 8 cast to the type.
  return "Unknown";
}

PushService& PushService::Current() { return EngineContext::Current().Get<PushSlot>().Current(); }

void PushService::SetCurrent(PushService* service) { EngineContext::Current().Get<PushSlot>().installed = service; }

}  // namespace engine
