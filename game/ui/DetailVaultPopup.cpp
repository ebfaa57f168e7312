/*
 * Shows one vault item and keeps the view in step with its level. SetVault() picks the item and
 * calls UpdateUI(), which rebuilds every text, the picture and the arrow from it, then passes the
 * same item to the upgrade button. An unlock event runs UpdateUI() again. Parts that are missing
 * from the content are skipped one by one.
 */
#include "game/ui/DetailVaultPopup.h"

#include "engine/core/Fields.h"
#include "game/data/NumberFormat.h"
#include "game/data/NumberText.h"
#include "game/data/TextFormat.h"
#include "game/data/VaultSO.h"
#include "game/economy/VaultCtrl.h"
#include "game/ui/UpgradeVaultButton.h"

ENGINE_REGISTER_COMPONENT(DetailVaultPopup, BasePopup) {
  t.Field("titleText", &DetailVaultPopup::titleText)
      .Field("levelText", &DetailVaultPopup::levelText)
      .Field("desText", &DetailVaultPopup::desText)
      .Field("shortDesText", &DetailVaultPopup::shortDesText)
      .Field("currentText", &DetailVaultPopup::currentText)
      .Field("nextText", &DetailVaultPopup::nextText)
      .Field("arrow", &DetailVaultPopup::arrow)
      .Field("thumbImage", &DetailVaultPopup::thumbImage)
      .Field("upgradeButton", &DetailVaultPopup::upgradeButton)
      .Field("vault", &DetailVaultPopup::vault);
}

namespace {

engine::Text* TextOf(engine::SceneObject* o) { return o ? o->GetComponent<engine::Text>() : nullptr; }

void Show(engine::Text* text, const std::string& s) {
  if (text) text->SetText(s);
}

}  // namespace

void DetailVaultPopup::LoadComponents() {
  BasePopup::LoadComponents();
  if (!titleText) titleText = TextOf(FindChildByName("TitleText"));
  if (!levelText) levelText = TextOf(FindChildByName("LevelText"));
  if (!desText) desText = TextOf(FindChildByName("DesText"));
  if (!shortDesText) shortDesText = TextOf(FindChildByName("ShortDesText"));
  if (!currentText) currentText = TextOf(FindChildByName("CurrentText"));
  if (!nextText) nextText = TextOf(FindChildByName("NextText"));
  if (!arrow) arrow = FindChildByName("ArrowImage");
  if (!thumbImage)
    if (engine::SceneObject* o = FindChildByName("ThumbImage")) thumbImage = o->GetComponent<engine::Image>();
  if (!upgradeButton) upgradeButton = Object()->GetComponentInChildren<UpgradeVaultButton>(true);
}

UpgradeVaultButton* DetailVaultPopup::UpgradeButton() const { return upgradeButton.Get(); }

void DetailVaultPopup::OnActivated() {
  BasePopup::OnActivated();
  // The event does not say which item changed, so the current one is simply redrawn.
  Listen(VaultCtrl::OnUnlockVault, [this] { UpdateUI(); });
}

// Passing null clears the item but leaves the last texts on screen, because UpdateUI() returns
// early.
void DetailVaultPopup::SetVault(VaultSO* v) {
  vault = v;
  UpdateUI();
}

// 999.5 still takes the plain float text, while exactly 1000 already takes the big-number form.
std::string DetailVaultPopup::ValueText(float value) {
  if (value >= 1000.0f) return NumberFormat::Format(static_cast<double>(value));
  return NumberText::DisplayFloat(value);
}

void DetailVaultPopup::UpdateUI() {
  if (!vault) return;
  const auto& levels = vault->Vaults();
  const int32_t level = vault->Level();
  if (level < 0 || static_cast<size_t>(level) >= levels.size()) return;  // VaultCtrl keeps levels in range
  // The level is a zero-based index into the list: at level 2 the current bonus is levels[2] and
  // the next is levels[3].
  const std::string value = ValueText(levels[static_cast<size_t>(level)].Value());
  const bool atMax = vault->IsMaxLevel();

  if (engine::Image* thumb = thumbImage.Get()) thumb->SetSprite(vault->Sprite());
  Show(titleText.Get(), vault->Title());
  Show(levelText.Get(), TextFormat::Format("Lv.{0}", {NumberText::Int(level)}));
  Show(shortDesText.Get(), vault->ShortDescription());
  Show(desText.Get(), TextFormat::Format(vault->Description(), {value}));
  // At the maximum level there is no next bonus to point at, so the arrow and the next text's
  // whole object are hidden. They are switched back on for an item below it, since the popup is
  // reused.
  if (engine::SceneObject* o = arrow.Get()) o->SetActive(!atMax);
  if (engine::Text* next = nextText.Get()) next->Object()->SetActive(!atMax);
  Show(currentText.Get(), TextFormat::Format(vault->UpgradeText(), {value}));
  // level + 1 is indexed without a range check of its own, so IsMaxLevel() has to be true at the
  // last entry of the list.
  if (!atMax)
    Show(nextText.Get(),
         TextFormat::Format(vault->UpgradeText(), {ValueText(levels[static_cast<size_t>(level) + 1].Value())}));
  // Done on every refresh, so the button follows both a new item and a new level.
  if (UpgradeVaultButton* button = upgradeButton.Get()) button->SetVault(vault);
}
