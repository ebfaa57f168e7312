/*
 * Keeps notification calls in memory in place of a system service. Groups and channels are held
 * one per id, while sent notifications and cancelled ids are separate lists that Scheduled
 * compares, so a cancelled notification stays in the sent record. Permission requests made pending
 * wait in a list until AnswerPermission settles them together.
 */
#include "engine/platform/LocalNotificationService.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

PermissionRequest LocalNotificationService::CreatePermissionRequest() {
  ++requestCount_;
  PermissionRequest request(nextRequestStatus_);
  // The stored copy shares its status with the one returned, so a later answer reaches the caller.
  if (nextRequestStatus_ == PermissionStatus::RequestPending) pending_.push_back(request);
  LogInfo("notifications: permission requested (status " + std::to_string(static_cast<int>(nextRequestStatus_)) + ")");
  return request;
}

void LocalNotificationService::AnswerPermission(PermissionStatus answer) {
  for (PermissionRequest& r : pending_) r.SetStatus(answer);
  pending_.clear();
}

void LocalNotificationService::RegisterChannelGroup(const NotificationChannelGroup& group) {
  ++registrations_;
  // Replacing in place keeps the group's position in the list.
  auto it = std::find_if(groups_.begin(), groups_.end(), [&](const auto& g) { return g.id == group.id; });
  if (it != groups_.end())
    *it = group;
  else
    groups_.push_back(group);
}

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
  ++registrations_;
  auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  if (it != channels_.end())
    *it = channel;
  else
    channels_.push_back(channel);
}

int32_t LocalNotificationService::SendNotification(const LocalNotification& notification, std::string_view channelId) {
  const int32_t id = nextId_++;
  sent_.push_back({notification, std::string(channelId), id});
  LogInfo("notifications: \"" + notification.title + "\" on channel " + std::string(channelId) + " at " +
          std::to_string(notification.fireTimeUtc));
  return id;
}

void LocalNotificationService::CancelNotification(int32_t id) {
  const bool known = std::any_of(sent_.begin(), sent_.end(), [&](const Sent& s) { return s.id == id; });
  // An unknown id or a second cancel adds no entry, so the list holds each id at most once.
  if (!known || std::find(cancelled_.begin(), cancelled_.end(), id) != cancelled_.end()) return;
  cancelled_.push_back(id);
  LogInfo("notifications: " + std::to_string(id) + " cancelled");
}

std::vector<LocalNotificationService::Sent> LocalNotificationService::Scheduled() const {
  std::vector<Sent> out;
  for (const Sent& s : sent_)
    if (std::find(cancelled_.begin(), cancelled_.end(), s.id) == cancelled_.end()) out.push_back(s);
  return out;
}

// The id counter and the next request status are kept: after ids 1 and 2, the first one sent after
// clearing gets 3.
void LocalNotificationService::Clear() {
  cancelled_.clear();
  pending_.clear();
  requestCount_ = 0;
  registrations_ = 0;
  groups_.clear();
  channels_.clear();
  sent_.clear();
}

}  // namespace engine
