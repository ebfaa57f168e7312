#pragma once
// The player's display settings, saved (Prefs "NUMBER_NOTATION", "TEXT_SIZE") and put in force for
// the whole game: the notation of every amount (NumberFormat) and the size of every UI text
// (engine::Canvas::SetTextScale; large = kLargeTextScale, each label held to its rectangle).
// Apply() reads both from the save; the game manager calls it as the game scene is built, so a
// replaced save (a backup, an imported code) brings its own settings.
#include "engine/core/Event.h"
#include "game/data/NumberFormat.h"

class DisplaySettings {
 public:
  static constexpr float kLargeTextScale = 1.25f;

  // Raised after a setting changed (not by Apply): the labels that stay on screen meanwhile (the gold
  // and gem counters, the upgrade rows) write their amounts again; every other screen does on showing.
  static engine::Event<> OnChanged;

  static void Apply();
  static NumberFormat::Notation Notation();
  static void SetNotation(NumberFormat::Notation notation);
  static bool IsLargeText();
  static void SetLargeText(bool large);
};
