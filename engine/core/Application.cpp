#include "engine/core/Application.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// The application as the current engine context knows it.
struct ApplicationState {
  std::string name = "Snack Town";
  std::string version = SNACK_VERSION;
  std::string identifier = "com.mivok.snacktown";
  bool focus = true;
  std::unique_ptr<Platform> platform = std::make_unique<Platform>();
};
ApplicationState& State() { return EngineContext::Current().Get<ApplicationState>(); }
}  // namespace

Event<bool> Application::OnFocusChanged;
Event<> Application::OnBack;

namespace {
bool g_quitRequested = false;
}  // namespace

void Application::PressBack() { OnBack.Raise(); }
void Application::RequestQuit() { g_quitRequested = true; }
bool Application::TakeQuitRequest() {
  const bool asked = g_quitRequested;
  g_quitRequested = false;
  return asked;
}

void Platform::OpenStorePage(std::string_view appIdentifier) {
  LogInfo("Store page requested for " + std::string(appIdentifier) + " (no store on this platform)");
}

std::string Platform::GetMetadata(std::string_view key) const {
  auto it = metadata_.find(key);
  return it == metadata_.end() ? std::string() : it->second;
}

bool Platform::GetMetadataBoolean(std::string_view key) const {
  const std::string v = GetMetadata(key);
  return v == "true" || v == "1";
}

void Platform::SetClipboardText(std::string_view text) {
  clipboardText_.assign(text.data(), text.size());
  if (clipboard_.write) clipboard_.write(clipboardText_);
}

std::string Platform::GetClipboardText() const { return clipboard_.read ? clipboard_.read() : clipboardText_; }

const std::string& Application::DisplayName() { return State().name; }
const std::string& Application::Version() { return State().version; }
const std::string& Application::Identifier() { return State().identifier; }

void Application::SetIdentity(std::string displayName, std::string version, std::string identifier) {
  ApplicationState& s = State();
  s.name = std::move(displayName);
  s.version = std::move(version);
  s.identifier = std::move(identifier);
}

bool Application::HasFocus() { return State().focus; }

void Application::SetFocus(bool focused, bool force) {
  if (State().focus == focused && !force) return;
  State().focus = focused;
  OnFocusChanged.Raise(focused);
}

Platform& Application::GetPlatform() { return *State().platform; }
void Application::SetPlatform(std::unique_ptr<Platform> platform) {
  State().platform = platform ? std::move(platform) : std::make_unique<Platform>();
}

}  // namespace engine
