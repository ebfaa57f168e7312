/*
 * Binds the shared wallet counter to the gem wallet and its change event.
 */
#include "game/ui/GemText.h"

#include "engine/core/Fields.h"
#include "game/economy/GemCtrl.h"

ENGINE_REGISTER_COMPONENT(GemText, BaseText) {}

GemText::GemText() : WalletText({[] { return static_cast<Wallet*>(GemCtrl::Instance()); }, &GemCtrl::OnGemChanged}) {}
