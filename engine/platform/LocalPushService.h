#pragma once
// The push service of the desktop and headless hosts, and the test double: no network. The
// dependency check answers `SetDependencyStatus` (Available by default), at once or, with
// SetAnswerLater(true), when CompletePendingChecks is called; tokens and messages arrive when Deliver…
// is called.
#include <vector>

#include "engine/platform/PushService.h"

namespace engine {

class LocalPushService : public PushService {
 public:
  void CheckAndFixDependenciesAsync(DependencyCallback done) override;
  bool InitializeDefaultApp() override;

  void SetDependencyStatus(DependencyStatus s) { status_ = s; }
  void SetAnswerLater(bool later) { answerLater_ = later; }
  void CompletePendingChecks();

  void DeliverToken(const TokenReceivedEventArgs* args);
  void DeliverMessage(const MessageReceivedEventArgs* args);

  int CheckCount() const { return checks_; }
  int DefaultAppCount() const { return defaultApps_; }

 private:
  DependencyStatus status_ = DependencyStatus::Available;
  bool answerLater_ = false;
  std::vector<DependencyCallback> pending_;
  int checks_ = 0;
  int defaultApps_ = 0;
};

}  // namespace engine
