#pragma once
// A notification-permission request. Its status stays RequestPending while the system dialog is open
// and changes once the user answers; copies share the one request.
#include <memory>

#include "engine/platform/NotificationTypes.h"

namespace engine {

class PermissionRequest {
 public:
  PermissionRequest() : status_(std::make_shared<PermissionStatus>(PermissionStatus::NotRequested)) {}
  explicit PermissionRequest(PermissionStatus initial) : status_(std::make_shared<PermissionStatus>(initial)) {}

  PermissionStatus Status() const { return *status_; }
  // Called by the notification service when the user answers.
  void SetStatus(PermissionStatus s) { *status_ = s; }

 private:
  std::shared_ptr<PermissionStatus> status_;
};

}  // namespace engine
