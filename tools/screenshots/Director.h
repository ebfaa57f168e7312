#pragma once
// Drives the running game to a state, one step at a time, with one finger, between frames: a step
// looks at the scene and either waits, sets the finger going (a tap or a drag fed to engine::Input
// exactly as the desktop backend feeds the mouse), captures the window, or fails.
//
// Contract: call BeforeFrame once between every two frames (after engine::Input::BeginFrame, before
// the step). While a gesture is under way the finger is fed and no step runs; a step that started a
// gesture is called again once the finger is up, so it can check what the touch did. Each step has a
// timeout in game seconds; running past it fails the run with the step's name and its last note.
#include <functional>
#include <string>
#include <vector>

#include "game/autoplayer/AutoplayerFinger.h"

namespace engine {
class Scene;
}

enum class StepResult { Waiting, Done, Failed };

class Director;
using StepFn = std::function<StepResult(Director&)>;

class Director {
 public:
  using Capture = std::function<bool(engine::Scene& scene, const std::string& pngPath)>;

  explicit Director(Capture capture) : capture_(std::move(capture)) {}

  void Add(std::string what, double timeoutSeconds, StepFn run);
  // Text appended to the line printed as each step is done (the memory tour's figures).
  void SetAnnotation(std::function<std::string()> annotate) { annotate_ = std::move(annotate); }
  // Runs the current step (or feeds the finger). False once the last step is done or a step failed.
  bool BeforeFrame(engine::Scene& scene);

  bool Finished() const { return next_ >= steps_.size(); }
  bool Failed() const { return failed_; }
  // Why the run failed: the step, its note and, for a timeout, how long it waited.
  const std::string& Error() const { return error_; }

  // For steps: the scene, the game time, how long the current step has run, the finger.
  engine::Scene& Scene() const { return *scene_; }
  double Now() const;
  double StepSeconds() const;
  AutoplayerFinger& Finger() { return finger_; }
  // What the step is waiting for now, shown if it times out or fails.
  void Note(std::string note) { note_ = std::move(note); }
  bool CaptureTo(const std::string& pngPath);

 private:
  struct Step {
    std::string what;
    double timeout = 0.0;
    StepFn run;
  };
  void Begin();

  Capture capture_;
  std::function<std::string()> annotate_;
  std::vector<Step> steps_;
  size_t next_ = 0;
  bool begun_ = false;
  double stepStart_ = 0.0;
  engine::Scene* scene_ = nullptr;
  AutoplayerFinger finger_;
  std::string note_;
  bool failed_ = false;
  std::string error_;
};
