#pragma once
// Turns SDL events into the engine's pointer model, focus and screen size:
// - left mouse button and fingers → Input::TouchDown / TouchMove / TouchUp, in drawable pixels with
//   y up from the bottom-left (the mouse is pointer 0, fingers 1 and up); mouse motion without a button
//   moves the hover position; SDL's synthetic mouse-from-touch and touch-from-mouse events are ignored;
// - mouse wheel → Input::Scroll in wheel notches (y > 0: away from the user);
// - focus lost / minimised → Application::SetFocus(false), focus gained / restored → SetFocus(true);
//   a mouse button held while focus goes is released, so no press stays stuck. WindowActive() tells
//   the host whether the window is in front (focused and not minimised): the game is suspended
//   while it is not;
// - window resized or turned → Screen::Set(drawable size), which refits the cameras and canvases;
// - window closed or quit requested → SetFocus(false), then `quit` is set.
union SDL_Event;

namespace engine::sdl {

class SdlWindow;

class SdlInput {
 public:
  explicit SdlInput(SdlWindow& window) : window_(window) {}
  // Feeds one event; sets `quit` when the game should end.
  void Handle(const SDL_Event& event, bool& quit);
  // Screen::Set from the current drawable size.
  void RefreshScreen();
  // The window has the keyboard focus and is not minimised (true until SDL says otherwise).
  bool WindowActive() const { return focused_ && !minimized_; }
  // The game ends by its own request: the game is told it lost focus, as when the window closes.
  void Closing() { WindowState(false, minimized_); }

 private:
  // Records the window's state and tells the game whether it is in front.
  void WindowState(bool focused, bool minimized);

  SdlWindow& window_;
  bool focused_ = true;
  bool minimized_ = false;
  bool mouseDown_ = false;
  float lastX_ = 0.0f, lastY_ = 0.0f;
};

}  // namespace engine::sdl
