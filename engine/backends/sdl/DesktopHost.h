#pragma once
// The desktop host: SDL (video, events, audio), the window, the renderer and the frame loop.
//
//   engine::sdl::DesktopHost host({.width = 540, .height = 960, .title = "Snack Town"});
//   std::string error;
//   if (!host.Init(error)) { print error; return 1; }
//   return host.Run(scene, [](engine::Scene&) { /* once a frame, before the scene steps */ });
//
// Frame loop (Run): each displayed frame is Input::BeginFrame, the SDL events, onFrame, then exactly
// one scene.Step(1/60) (which draws through the RenderSystem and presents). The game step is fixed:
// the loop is paced to 60 steps a second; a frame that takes longer makes the game run slower for a
// moment, never skip work or run timers twice (there is no catching up). Before the first frame the
// host raises Application::SetFocus(true) once (the launch notification).
//
// Background: while the window is not in front (unfocused or minimised) the game is suspended, as a
// phone suspends a game it sends to the background: the game is told it lost focus, no frame is
// stepped (nothing earns, walks or counts down), the loop only waits for window events and draws the
// last picture again when the window asks for it. Back in front, the game is told it has focus again
// and the steps resume from that moment with none caught up; the game pays the time away itself
// (offline earnings, the boost's countdown), so every minute is paid once.
//
// Scripts: with `frames` > 0 the loop ends after that many frames (unpaced, as fast as it draws) and,
// when `screenshotPath` is set, saves the last frame there as PNG; Run then returns 0 only if the file
// was written. The environment variables SNACK_FRAMES and SNACK_SCREENSHOT fill these options when
// they are not set in code (scripts/screenshot.sh uses them).
//
// Init sets Renderer::Current() and, when the audio device opens, AudioDevice::Current(); the
// destructor puts both back. Without audio (no sound device) the game runs silent on the headless device.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Scene;
}

namespace engine::sdl {

class SdlAudioDevice;
class SdlInput;
class SdlRenderer;
class SdlWindow;

struct DesktopHostOptions {
  int width = 540;  // window size in window coordinates (half the 1080 × 1920 reference)
  int height = 960;
  std::string title = "Snack Town";
  bool vsync = true;
  bool audio = true;
  int effectChannels = 8;
  int frames = 0;              // > 0: stop after this many frames
  std::string screenshotPath;  // with frames: the PNG of the last frame
  // An unfocused or minimised window steps nothing. The browser host turns this off: there a page
  // that is seen runs (a hidden page gets no frames at all, and says so itself).
  bool pauseInBackground = true;
};

class DesktopHost {
 public:
  explicit DesktopHost(DesktopHostOptions options = {});
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // Starts SDL, opens the window, the renderer, the font and the audio. False with a message.
  bool Init(std::string& error);
  // Runs until the window closes (or `frames` frames). Returns the process exit code.
  int Run(Scene& scene, std::function<void(Scene&)> onFrame = {});
  // The loop in two parts, for a host whose frames are driven from outside (the browser's animation
  // frames): Start once (installs the renderer, raises the launch focus), then Frame once per game
  // step: the input of the frame, onFrame, one scene.Step(1/60). Frame returns false, having stepped
  // nothing, when the window was closed; in the background (InBackground) it steps nothing either.
  // Run is Start, then Frame paced to 60 a second, waiting while in the background.
  // `draw` false steps the same (the draw list is built, so layout and text measuring run as in a
  // drawn step) but sends nothing to the GPU: a host that runs several steps for one displayed frame
  // draws only the last, since the others would never be seen.
  bool Start(Scene& scene);
  bool Frame(Scene& scene, const std::function<void(Scene&)>& onFrame, bool draw = true);
  bool InBackground() const;
  // Ends Run after the current frame.
  void Quit() { quit_ = true; }
  // Draws the scene as it is now into the back buffer and saves it as PNG (call between frames, e.g.
  // from onFrame, or after Run). False with the reason logged.
  bool Screenshot(Scene& scene, const std::string& pngPath);

  const DesktopHostOptions& Options() const { return options_; }
  SdlRenderer& Renderer() { return *renderer_; }
  SdlWindow& Window() { return *window_; }

 private:
  bool ReadEnvironment(std::string& error);
  // Handles window events, without stepping, until the window is in front again or closes.
  void WaitInBackground(Scene& scene);
  // Draws the scene as it is now and shows it.
  void Redraw(Scene& scene);

  DesktopHostOptions options_;
  bool sdlStarted_ = false;
  bool mixerOpen_ = false;
  bool ttfStarted_ = false;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<SdlInput> input_;
  std::unique_ptr<SdlAudioDevice> audio_;
  bool quit_ = false;
  bool drawStep_ = true;
};

}  // namespace engine::sdl
