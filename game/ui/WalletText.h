#pragma once
// A wallet's counter (GoldText, GemText): the big-number form of the amount held, on start, on every
// activation (when the wallet exists) and with every change of the wallet while active. A counter
// that was inactive while the amount changed is right again when it reappears.
#include "engine/core/Event.h"
#include "game/ui/BaseText.h"

class Wallet;

class WalletText : public BaseText {
 public:
  void OnFirstUpdate() override;
  void OnActivated() override;

 protected:
  struct Kind {
    Wallet* (*wallet)();             // the wallet shown, if there is one
    engine::Event<double>* changed;  // its change event
  };
  explicit WalletText(const Kind& kind) : kind_(kind) {}
  // Shows `amount`.
  void Show(double amount);

 private:
  void ShowWallet();

  Kind kind_;
};
