/*
 * Wires the player, the tracker and the headless host together and runs one game to its end.
 * Nearly all the work happens in the onFrame callback: it accounts for the finished frame, checks
 * and samples progress, tests the stop conditions, and only then lets the player leave or act.
 * Counters and totals are copied into the result once the host returns.
 */
#include "tools/simulate/Simulation.h"

#include <chrono>
#include <cstdio>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/MemoryStore.h"
#include "game/app/GameHost.h"
#include "game/ui/PopupManager.h"
#include "tools/simulate/ProgressTracker.h"
#include "tools/simulate/SimulationReport.h"

namespace {
constexpr double kStep = 1.0 / 60.0;
// 60 steps of 1/60 s make one game second, the interval the tracker expects between checks.
constexpr int kFramesPerCheck = 60;
}  // namespace

int Simulation::Run() {
  result_ = {};
  engine::SetLogThreshold(options_.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
  engine::MemoryStore store;
  engine::Clock::Set(options_.startClock);
  // Declared before the tracker, which keeps a pointer to its last action, so the player is
  // destroyed after it.
  Autoplayer player(options_.player);
  ProgressTracker tracker(result_, options_.renovations, options_.stallMinutes * 60.0);
  tracker.SetLastAction(&player.LastAction());

  HostOptions host;
  host.headless = true;
  host.store = &store;
  host.seed = options_.seed;
  host.contentDir = options_.contentDir;
  host.dt = kStep;

  const double timeCap = options_.maxGameHours * 3600.0;
  double nextAbsence = options_.sessionMinutes * 60.0;
  // Zero makes the very first frame take a sample.
  double nextSample = 0.0;
  int frameInCheck = 0;
  bool started = false;
  std::chrono::steady_clock::time_point last;

  auto onFrame = [&](engine::Scene& scene) -> bool {
    // Wall time between two calls is the cost of one frame (start-up before the first is left out).
    const auto now = std::chrono::steady_clock::now();
    tracker.Frame(started ? std::chrono::duration<double>(now - last).count() : 0.0);
    started = true;
    last = now;
    engine::Clock::Advance(kStep);
    result_.endTime = scene.Time();
    // Nobody watches a fast-forward run: characters keep their clips' time but are not posed.
    if (scene.FrameCount() == 1) scene.System<engine::AnimationSystem>().SetPosing(false);

    if (++frameInCheck >= kFramesPerCheck) {
      frameInCheck = 0;
      tracker.Check(scene);
    }
    if (scene.Time() >= nextSample) {
      tracker.Sample(scene);
      // Advances by the period rather than from the current time, so a late sample does not shift
      // the later ones.
      nextSample += options_.sampleSeconds;
    }
    if (tracker.Done() || tracker.Stalled() || tracker.Failed()) return false;
    if (scene.Time() >= timeCap) {
      result_.failure = "the goal was not reached in " + std::to_string(static_cast<int>(options_.maxGameHours)) +
                        " hours of game time";
      return false;
    }

    // The player leaves between two touches, from the restaurant itself (no popup, no tutorial).
    const PopupManager* popups = PopupManager::Instance();
    if (options_.absences && scene.Time() >= nextAbsence && player.Idle() && popups && !popups->IsShowPopup()) {
      player.Leave();
      engine::Application::SetFocus(false);
      engine::Clock::Advance(options_.absenceMinutes * 60.0);
      engine::Application::SetFocus(true);
      ++result_.absences;
      result_.awaySeconds += options_.absenceMinutes * 60.0;
      // Counted from the actual departure: with 45-minute sessions, a player busy at 2700 s who
      // leaves at 2710 s is next due at 5410 s. Scene time does not move during the absence.
      nextAbsence = scene.Time() + options_.sessionMinutes * 60.0;
      // The player looks again after the first frame back, when the offline popup is up.
      return true;
    }
    // The touch total is compared around BeforeFrame, so only a frame that added a tap or drag is
    // traced.
    const int64_t touchesBefore = player.Finger().Taps() + player.Finger().Drags();
    player.BeforeFrame(scene);
    if (options_.traceTouches && player.Finger().Taps() + player.Finger().Drags() != touchesBefore)
      std::fprintf(stderr, "%s  %s%s\n", SimulationReport::Clock(scene.Time()).c_str(), player.LastAction().c_str(),
                   player.LastTarget() ? ("  [" + player.LastTarget()->PathName() + "]").c_str() : "");
    return true;
  };

  const int code = GameHost::Run(host, onFrame);
  tracker.TakeCurve();
  // The simulated clock is shared by the process, so it is handed back to the system clock after
  // the run.
  engine::Clock::UseSystemClock();
  result_.counts = player.Counts();
  result_.taps = player.Finger().Taps();
  result_.drags = player.Finger().Drags();
  return code;
}
