/*
 * Shared drawing for the gem buttons. Subclasses decide in UpdateUI which of the three Show
 * methods fits; each one sets both faces and the button's look, so nothing of the earlier state
 * remains.
 */
#include "game/ui/VaultButton.h"

#include "engine/core/Fields.h"
#include "game/data/NumberText.h"
#include "game/data/TextFormat.h"
#include "game/economy/GemCtrl.h"
#include "game/ui/PriceLook.h"

ENGINE_REGISTER_COMPONENT(VaultButton, BaseButton) {
  t.Field("text", &VaultButton::text)
      .Field("freeUnlock", &VaultButton::freeUnlock)
      .Field("gemUnlock", &VaultButton::gemUnlock);
}

void VaultButton::LoadComponents() {
  BaseButton::LoadComponents();
  if (!text)
    if (engine::SceneObject* o = FindChildByName("GemText")) text = o->GetComponent<engine::Text>();
  if (!freeUnlock) freeUnlock = FindChildByName("FreeUnlock");
  if (!gemUnlock) gemUnlock = FindChildByName("GemUnlock");
}

void VaultButton::OnActivated() {
  BaseButton::OnActivated();
  // The amount passed is ignored, since ShowPrice reads the wallet itself. Nothing is drawn at
  // activation here, so a subclass that needs it calls UpdateUI itself.
  Listen(GemCtrl::OnGemChanged, [this](double) { UpdateUI(); });
}

std::string VaultButton::PriceText(double price) {
  return TextFormat::Format("{0}", {NumberText::DisplayDouble(price)});
}

void VaultButton::ShowPrice(double price) {
  if (engine::SceneObject* o = gemUnlock.Get()) o->SetActive(true);
  if (engine::SceneObject* o = freeUnlock.Get()) o->SetActive(false);
  if (engine::Text* t = text.Get()) t->SetText(PriceText(price));
  const GemCtrl* gems = GemCtrl::Instance();
  // Gems equal to the price suffice; with no GemCtrl the price counts as not covered.
  PriceLook::Show(button.Get(), gems && gems->Value() >= price, PriceLook::Unaffordable::Explain);
}

void VaultButton::ShowFree() {
  if (engine::SceneObject* o = gemUnlock.Get()) o->SetActive(false);
  if (engine::SceneObject* o = freeUnlock.Get()) o->SetActive(true);
  PriceLook::Show(button.Get(), true, PriceLook::Unaffordable::Explain);
}

void VaultButton::ShowNoPrice() {
  if (engine::SceneObject* o = gemUnlock.Get()) o->SetActive(false);
  if (engine::SceneObject* o = freeUnlock.Get()) o->SetActive(false);
  // With nothing to pay, the look is the affordable one whatever the gems held.
  PriceLook::Show(button.Get(), true, PriceLook::Unaffordable::Explain);
}
