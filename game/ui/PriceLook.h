#pragma once
// The one look of a priced button, gold or gems, on every screen: while the player cannot pay its
// price it is drawn dark (its button's disabled tint), and normal once they can. Every priced button
// shows its state through Show, so a price the player cannot pay looks the same everywhere.
//
// How a button answers the press it cannot pay for is its own rule, given with each call:
//   Refuse   the press does nothing: the button is not interactable, and that state is the guard
//            its click relies on (upgrade rows, the dish level-up, the shop's gold packs);
//   Explain  the button keeps taking presses and its click says why it did nothing (the vault's
//            unlock and upgrade: the toast "Not Enough Gem").
namespace engine {
class Button;
}

class PriceLook {
 public:
  enum class Unaffordable { Refuse, Explain };

  // Nothing happens without a button.
  static void Show(engine::Button* button, bool affordable, Unaffordable answer);
  // True while `button` shows the cannot-afford look (dark; not interactable or dimmed).
  static bool CannotAfford(const engine::Button& button);
};
