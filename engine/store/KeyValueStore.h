#pragma once
// The persistent key-value store the game's saved state sits on: a flat map from string keys to
// 32-bit ints, 32-bit floats or strings, side by side. A getter returns its default for an absent key.
// Setters change the store in memory (getters see them at once); Save() hands every change so far to
// persistent storage, without waiting for it; Flush() waits until everything saved is durable
// (against a crash or kill of the process). Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/store/StoreValue.h"

namespace engine {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual int32_t GetInt(std::string_view key, int32_t defaultValue) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  // Every entry as it stands in memory (saved or not): what a backup or an exported save holds.
  virtual const StoreMap& Entries() const = 0;

  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  virtual void Save() = 0;
  // Waits (a bounded time) until every Save() so far is durable; true when it is. Called where the game
  // needs it on disk at once: leaving, losing focus, before a copy of the file is taken.
  virtual bool Flush() { return true; }

  // Holding back: the changes of one step of the game that spans several frames (a renovation) reach
  // persistent storage together, in one Save(), or not at all. A held key's changes stay in memory
  // (getters see them) and out of every Save() until ReleaseHeld(); other keys save as usual.
  // While HoldChanges(true) every key changed is held; HoldKey holds one more key. DeleteAll ends the
  // hold (a cleared store has nothing to keep apart).
  virtual void HoldChanges(bool on) = 0;
  virtual void HoldKey(std::string_view key) = 0;
  // The held changes go with the next Save().
  virtual void ReleaseHeld() = 0;

  // Empty while saving works; otherwise one line for the player saying why progress is not being
  // saved and where (shown once on screen by the game).
  virtual std::string SavingProblem() const { return {}; }

  // The store the game uses; set by the host at start-up (and by tests). Never null after SetCurrent.
  static KeyValueStore& Current();
  static void SetCurrent(KeyValueStore* store);
  static bool HasCurrent();
};

}  // namespace engine
