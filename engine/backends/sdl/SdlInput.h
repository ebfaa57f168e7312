#pragma once
// Turns SDL events into the engine's pointer model, focus and screen size:
// - left mouse button and fingers → Input::TouchDown / TouchMove / TouchUp, in drawable pixels with
//   y up from the bottom-left (the mouse is pointer 0, fingers 1 and up); mouse motion without a button
//   moves the hover position; SDL's synthetic mouse-from-touch and touch-from-mouse events are ignored;
// - mouse wheel → Input::Scroll in wheel notches (y > 0: away from the user);
// - focus lost / minimised → Application::SetFocus(false), focus gained / restored → SetFocus(true);
//   a mouse button held while focus goes is released, so no press stays stuck;
// - window resized → Screen::Set(drawable size);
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

 private:
  void Focus(bool focused);

  SdlWindow& window_;
  bool mouseDown_ = false;
  float lastX_ = 0.0f, lastY_ = 0.0f;
};

}  // namespace engine::sdl
