/*
 * Binds the shared wallet counter to the gold wallet and to the event raised when it changes.
 */
#include "game/ui/GoldText.h"

#include "engine/core/Fields.h"
#include "game/economy/GoldCtrl.h"

ENGINE_REGISTER_COMPONENT(GoldText, BaseText) {}

GoldText::GoldText()
    : WalletText({[] { return static_cast<Wallet*>(GoldCtrl::Instance()); }, &GoldCtrl::OnGoldChanged}) {}
