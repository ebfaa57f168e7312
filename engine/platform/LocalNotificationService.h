#pragma once
// The notification service of the desktop and headless hosts, and the test double: nothing is shown;
// every call is logged and recorded. Permission requests start at `SetNextRequestStatus` (Allowed by
// default: a desktop needs no consent); a request made pending is answered with AnswerPermission.
#include <string>
#include <vector>

#include "engine/platform/NotificationService.h"

namespace engine {

class LocalNotificationService : public NotificationService {
 public:
  struct Sent {
    LocalNotification notification;
    std::string channelId;
    int32_t id = 0;
  };

  PermissionRequest CreatePermissionRequest() override;
  void RegisterChannelGroup(const NotificationChannelGroup& group) override;
  void RegisterChannel(const NotificationChannel& channel) override;
  int32_t SendNotification(const LocalNotification& notification, std::string_view channelId) override;
  void CancelNotification(int32_t id) override;

  void SetNextRequestStatus(PermissionStatus s) { nextRequestStatus_ = s; }
  // Answers every pending request.
  void AnswerPermission(PermissionStatus answer);

  int RequestCount() const { return requestCount_; }
  const std::vector<NotificationChannelGroup>& Groups() const { return groups_; }
  const std::vector<NotificationChannel>& Channels() const { return channels_; }
  const std::vector<Sent>& SentNotifications() const { return sent_; }
  // Sent and not cancelled since.
  std::vector<Sent> Scheduled() const;
  const std::vector<int32_t>& CancelledIds() const { return cancelled_; }
  // Registration calls seen, replacements included (the lists above hold one entry per id).
  int RegistrationCount() const { return registrations_; }
  void Clear();

 private:
  PermissionStatus nextRequestStatus_ = PermissionStatus::Allowed;
  std::vector<PermissionRequest> pending_;
  int requestCount_ = 0;
  int registrations_ = 0;
  int32_t nextId_ = 1;
  std::vector<NotificationChannelGroup> groups_;
  std::vector<NotificationChannel> channels_;
  std::vector<Sent> sent_;
  std::vector<int32_t> cancelled_;
};

}  // namespace engine
