#pragma once
// The game's four sounds, synthesised.
#include <vector>

namespace gensounds {

// A cheerful 24 s loop at 120 beats a minute in C major (I–V–vi–IV): a bell-like melody, a bouncing
// bass, off-beat plucked chords and soft drums. Seamless: note tails wrap around to the start.
std::vector<float> BackgroundMusic();
// A short soft pop for buttons and taps.
std::vector<float> Click();
// A two-note coin jingle with a little sparkle.
std::vector<float> CollectGold();
// A box opening: a rising whoosh, a pop, a short bright arpeggio.
std::vector<float> OpenChest();

}  // namespace gensounds
