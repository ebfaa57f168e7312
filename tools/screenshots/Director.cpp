/*
 * Works through a queue of steps against the running scene, at most one step call per frame.
 * BeforeFrame feeds the finger while it is busy; otherwise it runs the step at next_ and moves on,
 * waits or stops for good by its result. Begin resets the clock and the note, so a timeout counts
 * from that step's first call.
 */
#include "tools/screenshots/Director.h"

#include <cstdio>

#include "engine/core/Scene.h"

void Director::Add(std::string what, double timeoutSeconds, StepFn run) {
  steps_.push_back({std::move(what), timeoutSeconds, std::move(run)});
}

double Director::Now() const { return scene_ ? scene_->Time() : 0.0; }

double Director::StepSeconds() const { return Now() - stepStart_; }

bool Director::CaptureTo(const std::string& pngPath) { return scene_ && capture_ && capture_(*scene_, pngPath); }

void Director::Begin() {
  begun_ = true;
  stepStart_ = Now();
  note_.clear();
}

bool Director::BeforeFrame(engine::Scene& scene) {
  scene_ = &scene;
  if (failed_ || Finished()) return false;
  if (finger_.Busy()) {
    finger_.Feed();
    return true;
  }
  if (!begun_) Begin();
  Step& step = steps_[next_];
  const StepResult result = step.run(*this);
  if (result == StepResult::Failed) {
    failed_ = true;
    error_ = step.what + (note_.empty() ? std::string() : ": " + note_);
    return false;
  }
  if (result == StepResult::Done) {
    const std::string extra = annotate_ ? annotate_() : std::string();
    std::printf("  %7.2f s  %s%s%s\n", Now(), step.what.c_str(), note_.empty() ? "" : " — ", note_.c_str());
    if (!extra.empty()) std::printf("             %s\n", extra.c_str());
    std::fflush(stdout);
    ++next_;
    begun_ = false;
  } else if (StepSeconds() > step.timeout) {
    // Checked after the step has run, so one that succeeds late still passes; frames spent feeding
    // the finger count towards the time.
    failed_ = true;
    char waited[64];
    std::snprintf(waited, sizeof waited, " (nothing after %.0f s of game time)", step.timeout);
    error_ = step.what + waited + (note_.empty() ? std::string() : ": " + note_);
    return false;
  }
  // A gesture the step just began has its first touch in this frame.
  if (finger_.Busy()) finger_.Feed();
  // Already false in the call that completes the last step.
  return !Finished();
}
