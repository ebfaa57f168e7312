/*
 * Records notification calls in memory and logs permission requests and sent notifications instead
 * of showing anything. A permission request takes the configured status, and pending ones are kept
 * until AnswerPermission settles them. Groups and channels are stored one per id, while sent
 * notifications pile up in order until Clear.
 */
#include "engine/platform/LocalNotificationService.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

PermissionRequest LocalNotificationService::CreatePermissionRequest() {
  ++requestCount_;
  PermissionRequest request(nextRequestStatus_);
  // The list and the caller hold separate copies, so a later answer reaches the caller only
  // through status that the copies share.
  if (nextRequestStatus_ == PermissionStatus::RequestPending) pending_.push_back(request);
  LogInfo("notifications: permission requested (status " + std::to_string(static_cast<int>(nextRequestStatus_)) +
          ")");
  return request;
}

void LocalNotificationService::AnswerPermission(PermissionStatus answer) {
  for (PermissionRequest& r : pending_) r.SetStatus(answer);
  // Settled requests are forgotten, so a second answer affects only requests made since.
  pending_.clear();
}

void LocalNotificationService::RegisterChannelGroup(const NotificationChannelGroup& group) {
  ++registrations_;
  // A replacement keeps the old entry's place in the list.
  auto it = std::find_if(groups_.begin(), groups_.end(), [&](const auto& g) { return g.id == group.id; });
  if (it != groups_.end())
    *it = group;
  else
    groups_.push_back(group);
}

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
  ++registrations_;
  // The channel's group id is not checked against the registered groups.
  auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  if (it != channels_.end())
    *it = channel;
  else
    channels_.push_back(channel);
}

int32_t LocalNotificationService::SendNotification(const LocalNotification& notification,
                                                   std::string_view channelId) {
  const int32_t id = nextId_++;
  // The channel name is copied because a string_view does not own its text; the id need not belong
  // to a registered channel.
  sent_.push_back({notification, std::string(channelId), id});
  LogInfo("notifications: \"" + notification.title + "\" on channel " + std::string(channelId) + " at " +
          std::to_string(notification.fireTimeUtc));
  return id;
}

// The id counter and the next request status survive: after ids 1 and 2, the first notification
// following a Clear gets 3. Pending requests are dropped unanswered.
void LocalNotificationService::Clear() {
  pending_.clear();
  requestCount_ = 0;
  registrations_ = 0;
  groups_.clear();
  channels_.clear();
  sent_.clear();
}

}  // namespace engine
