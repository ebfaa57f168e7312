/*
 * Gives the derived gem buttons two faces to switch between. ShowPrice() and ShowFree() each turn
 * one face on and the other off; the derived class decides which to call and when.
 */
#include "game/ui/VaultButton.h"

#include "engine/content/FieldTraits.h"
#include "game/data/NumberText.h"
#include "game/data/TextFormat.h"

ENGINE_REGISTER_COMPONENT(VaultButton, BaseButton) {
  t.Field("text", &VaultButton::text).Field("freeUnlock", &VaultButton::freeUnlock).Field("gemUnlock", &VaultButton::gemUnlock);
}

void VaultButton::LoadComponents() {
  BaseButton::LoadComponents();
  if (!text)
    if (engine::SceneObject* o = FindChildByName("GemText")) text = o->GetComponent<engine::Text>();
  // An object that is not found leaves its reference empty, and the two face methods then skip it.
  if (!freeUnlock) freeUnlock = FindChildByName("FreeUnlock");
  if (!gemUnlock) gemUnlock = FindChildByName("GemUnlock");
}

std::string VaultButton::PriceText(double price) {
  return TextFormat::Format("{0}", {NumberText::DisplayDouble(price)});
}

void VaultButton::ShowPrice(double price) {
  if (engine::SceneObject* o = gemUnlock.Get()) o->SetActive(true);
  if (engine::SceneObject* o = freeUnlock.Get()) o->SetActive(false);
  if (engine::Text* t = text.Get()) t->SetText(PriceText(price));
}

// The label keeps its last price text; the next ShowPrice() overwrites it.
void VaultButton::ShowFree() {
  if (engine::SceneObject* o = gemUnlock.Get()) o->SetActive(false);
  if (engine::SceneObject* o = freeUnlock.Get()) o->SetActive(true);
}
