/*
 * Holds the process-wide application state: identity, focus, the quit request and the current
 * Platform. Hosts push focus and back presses in, which go out as events, while a quit request is
 * only a flag that waits for the host to poll it. The plain Platform serves until another is set.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
std::string g_name = "Snack Town";
std::string g_version = SNACK_VERSION;
std::string g_identifier = "com.mivok.snacktown";
bool g_focus = true;
std::unique_ptr<Platform>& PlatformSlot() {
  // Built on first use, so it is ready even for calls made during static initialization.
  static std::unique_ptr<Platform> p = std::make_unique<Platform>();
  return p;
}
}  // namespace

Event<bool> Application::OnFocusChanged;
Event<> Application::OnBack;

namespace {
bool g_quitRequested = false;
}  // namespace

void Application::PressBack() { OnBack.Raise(); }
void Application::RequestQuit() { g_quitRequested = true; }
bool Application::TakeQuitRequest() {
  // Reading clears the flag, so one request is reported once, however often RequestQuit was called
  // before.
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
  // The match is exact: "True" or "yes" reads as false.
  return v == "true" || v == "1";
}

void Platform::SetClipboardText(std::string_view text) {
  // The own copy is kept even with a system clipboard, so reads have a text to fall back on when
  // no read function is installed.
  clipboardText_.assign(text.data(), text.size());
  if (clipboard_.write) clipboard_.write(clipboardText_);
}

std::string Platform::GetClipboardText() const { return clipboard_.read ? clipboard_.read() : clipboardText_; }

const std::string& Application::DisplayName() { return g_name; }
const std::string& Application::Version() { return g_version; }
const std::string& Application::Identifier() { return g_identifier; }

void Application::SetIdentity(std::string displayName, std::string version, std::string identifier) {
  g_name = std::move(displayName);
  g_version = std::move(version);
  g_identifier = std::move(identifier);
}

bool Application::HasFocus() { return g_focus; }

void Application::SetFocus(bool focused, bool force) {
  if (g_focus == focused && !force) return;
  // Set before raising, so listeners that ask HasFocus see the new state.
  g_focus = focused;
  OnFocusChanged.Raise(focused);
}

Platform& Application::GetPlatform() { return *PlatformSlot(); }
void Application::SetPlatform(std::unique_ptr<Platform> platform) {
  // Null puts the plain platform back, so GetPlatform always has an object; references from
  // earlier GetPlatform calls die here.
  PlatformSlot() = platform ? std::move(platform) : std::make_unique<Platform>();
}

}  // namespace engine
