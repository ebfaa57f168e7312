/*
 * Plays the push service in-process: dependency checks are answered from a settable status, at
 * once or when CompletePendingChecks runs, and the Deliver methods raise the token and message
 * events directly.
 */
#include "engine/platform/LocalPushService.h"

#include <utility>

namespace engine {

void LocalPushService::CheckAndFixDependenciesAsync(DependencyCallback done) {
  // Counted even when there is no callback to answer.
  ++checks_;
  if (!done) return;
  if (answerLater_) {
    pending_.push_back(std::move(done));
    return;
  }
  done(status_);
}

void LocalPushService::CompletePendingChecks() {
  // A callback may start another check; answer only those waiting now.
  std::vector<DependencyCallback> waiting = std::move(pending_);
  pending_.clear();
  // Uses the status at completion, not the one in force when the check was asked for.
  for (auto& done : waiting) done(status_);
}

bool LocalPushService::InitializeDefaultApp() {
  // Failed attempts are counted too.
  ++defaultApps_;
  return status_ == DependencyStatus::Available;
}

void LocalPushService::DeliverToken(const TokenReceivedEventArgs* args) { TokenReceived.Raise(this, args); }

void LocalPushService::DeliverMessage(const MessageReceivedEventArgs* args) { MessageReceived.Raise(this, args); }

}  // namespace engine
