/*
 * Hands out the push service in use: the one last set by the host, or a built-in local one while
 * none is set.
 */
#include "engine/platform/PushService.h"

#include "engine/platform/LocalPushService.h"

namespace engine {

namespace {
PushService* g_current = nullptr;
}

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
  // Reached only by a number outside the enum, such as one cast from an integer.
  return "Unknown";
}

PushService& PushService::Current() {
  static LocalPushService builtIn;
  return g_current ? *g_current : builtIn;
}

// Only the address is kept, so the service must outlive its time as the current one; set nullptr
// before destroying it.
void PushService::SetCurrent(PushService* service) { g_current = service; }

}  // namespace engine
