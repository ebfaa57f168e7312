#include "engine/backends/sdl/DesktopHost.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/audio/AudioDevice.h"
#include "engine/backends/sdl/SdlAudioDevice.h"
#include "engine/backends/sdl/SdlInput.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

namespace engine::sdl {
namespace {
constexpr double kStep = 1.0 / 60.0;

double Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

DesktopHost::DesktopHost(DesktopHostOptions options) : options_(std::move(options)) {}

DesktopHost::~DesktopHost() {
  if (audio_) AudioDevice::SetCurrent(nullptr);
  if (renderer_) Renderer::SetCurrent(nullptr);
  audio_.reset();
  if (mixerOpen_) Mix_CloseAudio();
  input_.reset();
  renderer_.reset();
  window_.reset();
  if (ttfStarted_) TTF_Quit();
  if (sdlStarted_) {
    Application::GetPlatform().SetSystemClipboard({});
    IMG_Quit();
    SDL_Quit();
  }
}

bool DesktopHost::ReadEnvironment(std::string& error) {
  if (options_.frames <= 0) {
    if (const char* f = std::getenv("SNACK_FRAMES"); f && *f) {
      int n = 0;
      const auto [end, ec] = std::from_chars(f, f + std::strlen(f), n);
      if (ec != std::errc() || *end != '\0' || n <= 0) {
        error = std::string("SNACK_FRAMES: expected a whole number of frames above 0, found \"") + f + "\"";
        return false;
      }
      options_.frames = n;
    }
  }
  if (options_.screenshotPath.empty())
    if (const char* p = std::getenv("SNACK_SCREENSHOT"); p && *p) options_.screenshotPath = p;
  if (!options_.screenshotPath.empty() && options_.frames <= 0) options_.frames = 30;
  if (options_.width <= 0 || options_.height <= 0) {
    error = "window size: expected a positive width and height, found " + std::to_string(options_.width) + " x " +
            std::to_string(options_.height);
    return false;
  }
  return true;
}

bool DesktopHost::Init(std::string& error) {
  if (!ReadEnvironment(error)) return false;
#ifdef __GLIBC__
  // Textures and rasters are large blocks made and freed as pictures come and go. By default the C
  // library raises its threshold for giving such blocks their own pages each time one is freed, so
  // later ones land in the heap and their memory stays with the process once they are gone (the
  // memory tour ended 55 MB higher). A fixed threshold hands every large block back when it is freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  // One pointer model: touch and mouse come in separately, never as copies of each other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  sdlStarted_ = true;
  // Copying and pasting a save code goes through the desktop's clipboard.
  Application::GetPlatform().SetSystemClipboard({[](const std::string& text) {
                                                   if (SDL_SetClipboardText(text.c_str()) != 0)
                                                     LogWarning(std::string("clipboard: ") + SDL_GetError());
                                                 },
                                                 [] {
                                                   char* text = SDL_GetClipboardText();
                                                   std::string copy = text ? text : "";
                                                   SDL_free(text);
                                                   return copy;
                                                 }});
  IMG_Init(IMG_INIT_PNG);
  if (TTF_Init() != 0) {
    error = std::string("cannot start the font library: ") + TTF_GetError();
    return false;
  }
  ttfStarted_ = true;

  window_ = std::make_unique<SdlWindow>();
  if (!window_->Create(options_.title, options_.width, options_.height, options_.vsync, error)) return false;
  renderer_ = std::make_unique<SdlRenderer>(*window_, SdlRenderer::Budgets{});
  if (!renderer_->Open(error)) return false;
  Renderer::SetCurrent(renderer_.get());
  input_ = std::make_unique<SdlInput>(*window_);
  input_->RefreshScreen();

  if (options_.audio) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      LogWarning(std::string("no sound: ") + SDL_GetError());
    } else {
      mixerOpen_ = true;
      audio_ = std::make_unique<SdlAudioDevice>(options_.effectChannels);
      AudioDevice::SetCurrent(audio_.get());
    }
  }
  return true;
}

bool DesktopHost::Screenshot(Scene& scene, const std::string& pngPath) {
  if (!renderer_) return false;
  renderer_->RequestCapture(pngPath);
  scene.System<RenderSystem>().Render(*renderer_);
  return renderer_->LastCaptureOk();
}

void DesktopHost::Redraw(Scene& scene) {
  if (renderer_) scene.System<RenderSystem>().Render(*renderer_);
}

void DesktopHost::WaitInBackground(Scene& scene) {
  // Like a phone's game sent to the background: no step, so nothing earns, walks or counts down; the
  // time away is what the game measures when it comes back (offline earnings, the boost). The last
  // picture is drawn again when the window needs it (uncovered, resized).
  while (!quit_ && !input_->WindowActive()) {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, 250)) continue;
    input_->Handle(event, quit_);
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
      Redraw(scene);
  }
}

bool DesktopHost::Start(Scene& scene) {
  if (!renderer_) {
    LogError("DesktopHost::Start before a successful Init");
    return false;
  }
  scene.SetRenderCallback([this](Scene& s) {
    RenderSystem& render = s.System<RenderSystem>();
    if (drawStep_)
      render.Render(*renderer_);
    else
      render.BuildDrawList();
  });
  Application::SetFocus(true, true);
  quit_ = false;
  return true;
}

bool DesktopHost::InBackground() const { return options_.pauseInBackground && input_ && !input_->WindowActive(); }

bool DesktopHost::Frame(Scene& scene, const std::function<void(Scene&)>& onFrame, bool draw) {
  Input::BeginFrame();
  SDL_Event event;
  while (SDL_PollEvent(&event)) input_->Handle(event, quit_);
  // The game asked to end (the player confirmed leaving): as the window's close button.
  if (Application::TakeQuitRequest() && Application::GetPlatform().CanQuit()) {
    input_->Closing();
    quit_ = true;
  }
  if (quit_) return false;
  if (InBackground()) return true;  // nothing steps; the caller waits
  if (onFrame) onFrame(scene);
  drawStep_ = draw;
  scene.Step(kStep);
  drawStep_ = true;
  return true;
}

int DesktopHost::Run(Scene& scene, std::function<void(Scene&)> onFrame) {
  if (!Start(scene)) return 1;
  const bool scripted = options_.frames > 0;
  int frame = 0;
  double next = Now();
  while (!quit_) {
    const bool last = scripted && frame + 1 >= options_.frames;
    if (last && !options_.screenshotPath.empty()) renderer_->RequestCapture(options_.screenshotPath);
    if (!Frame(scene, onFrame)) break;
    if (InBackground()) {
      WaitInBackground(scene);
      // Back in front: the schedule starts again from now, with no steps to catch up.
      next = Now();
      continue;
    }
    ++frame;
    if (last) {
      if (!options_.screenshotPath.empty() && !renderer_->LastCaptureOk()) return 1;
      break;
    }
    if (scripted) continue;
    // Paced to the game step; a late frame resets the schedule instead of running steps to catch up.
    next += kStep;
    const double now = Now();
    if (now < next)
      SDL_Delay(static_cast<Uint32>((next - now) * 1000.0));
    else if (now - next > kStep)
      next = now;
  }
  return 0;
}

}  // namespace engine::sdl
