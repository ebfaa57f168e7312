#pragma once
// The records of the crash-reporting and push-messaging layer: the dependency check's answer, and what
// a push message carries. Every part of a received message may be missing; receivers test before use.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {

// The answer of the SDK's dependency check; only Available lets the SDK be used.
enum class DependencyStatus : int32_t {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavailableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdateRequired = 5,
  UnavailableUpdating = 6,
  UnavailableOther = 7,
};

const char* DependencyStatusName(DependencyStatus status);

struct PushNotification {
  std::optional<std::string> title;
  std::optional<std::string> body;
};

struct PushMessage {
  std::optional<PushNotification> notification;
  std::map<std::string, std::string> data;
};

struct TokenReceivedEventArgs {
  std::string token;
};

struct MessageReceivedEventArgs {
  const PushMessage* message = nullptr;
};

}  // namespace engine
