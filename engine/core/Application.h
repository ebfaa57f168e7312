#pragma once
// What the game knows of the application it runs in: its identity, focus changes, and the platform
// services that are not worth a module of their own (store page, vibration, manifest metadata).
// Every service has a test double: tests replace the Platform and read what was asked of it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Platform {
 public:
  virtual ~Platform() = default;
  // The platform's store page of this application (a desktop build only logs it).
  virtual void OpenStorePage(std::string_view appIdentifier);
  // Whether this device can vibrate at all (the settings screen says so where it cannot). The plain
  // platform, the desktop's, cannot; the headless RecordingPlatform can and counts the pulses.
  virtual bool SupportsVibration() const { return false; }
  // Whether the game may end itself (a desktop window, a phone app); a web page may not.
  virtual bool CanQuit() const { return true; }
  virtual void Vibrate() {}
  // Manifest metadata; an absent key reads empty / false.
  virtual std::string GetMetadata(std::string_view key) const;
  virtual bool GetMetadataBoolean(std::string_view key) const;
  void SetMetadata(std::string key, std::string value) { metadata_[std::move(key)] = std::move(value); }

  // The clipboard: text the player copies out of the game or pastes into it. The platform keeps the
  // last text it was given (headless runs and tests read it back there); a host with a system
  // clipboard installs it (the desktop: SDL's), and then reads come from the system.
  struct SystemClipboard {
    std::function<void(const std::string&)> write;
    std::function<std::string()> read;
  };
  virtual void SetClipboardText(std::string_view text);
  virtual std::string GetClipboardText() const;
  // Empty functions put the platform's own memory back.
  void SetSystemClipboard(SystemClipboard clipboard) { clipboard_ = std::move(clipboard); }

 private:
  std::map<std::string, std::string, std::less<>> metadata_;
  std::string clipboardText_;
  SystemClipboard clipboard_;
};

class Application {
 public:
  static const std::string& DisplayName();
  static const std::string& Version();
  static const std::string& Identifier();
  static void SetIdentity(std::string displayName, std::string version, std::string identifier);

  // Raised by the host: false when the game loses focus (sent to the background, window closed or
  // unfocused), true when it regains it; the host also raises true once at launch.
  static Event<bool> OnFocusChanged;
  static bool HasFocus();
  // Called by hosts and tests; raises OnFocusChanged when the state changes (and always for the
  // launch notification when `force` is set).
  static void SetFocus(bool focused, bool force = false);

  // Back: the desktop's Escape, a phone's back gesture, the browser's back. Hosts call PressBack()
  // between frames; the game answers OnBack (it closes its top screen, or asks before leaving).
  static Event<> OnBack;
  static void PressBack();
  // The game asks to end, after the player confirmed. A host that can end polls TakeQuitRequest()
  // between frames and closes as its window's close button would; one that cannot (a web page,
  // Platform::CanQuit() false) never asks.
  static void RequestQuit();
  static bool TakeQuitRequest();
  static Platform& GetPlatform();
  static void SetPlatform(std::unique_ptr<Platform> platform);
};

}  // namespace engine
