/*
 * Keeps a text in step with one wallet: its change event delivers the new amount directly, while
 * activation and display changes read it from the wallet.
 */
#include "game/ui/WalletText.h"

#include "game/data/DisplaySettings.h"
#include "game/data/NumberFormat.h"
#include "game/economy/Wallet.h"

void WalletText::OnFirstUpdate() {
  BaseText::OnFirstUpdate();
  ShowWallet();
}

void WalletText::OnActivated() {
  BaseText::OnActivated();
  ShowWallet();
  Listen(*kind_.changed, [this](double amount) { Show(amount); });
  Listen(DisplaySettings::OnChanged, [this] { ShowWallet(); });  // notation or text size chosen
}

void WalletText::Show(double amount) { SetText(NumberFormat::Format(amount)); }

void WalletText::ShowWallet() {
  // Without a wallet the text stays as it was.
  if (Wallet* wallet = kind_.wallet()) Show(wallet->Value());
}
