/*
 * Draws the renovation screen from the saved city and restaurant index, the city data and the
 * renovation progress. Each activation redraws everything through UpdateUI() and then listens for
 * gold changes, which redraw only the button and the checklist, since names, pictures and price
 * depend on the saved position and not on gold. Visibility and interactability of the button are
 * kept apart: UpdateUI() shows or hides it, UpdateButton() decides whether it takes a press.
 * Widgets may be missing, so each one is tested before use.
 */
#include "game/ui/RenovatePopup.h"

#include <string>

#include "engine/core/Fields.h"
#include "game/core/GameManager.h"
#include "game/data/CitySO.h"
#include "game/data/NumberFormat.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/RenovationProgress.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/ui/ComponentOf.h"

// citySO is the one field LoadComponents() has no fallback for: left unset it stays null, and
// UpdateUI() then finds neither a current nor a next restaurant.
ENGINE_REGISTER_COMPONENT(RenovatePopup, BasePopup) {
  t.Field("beforeNameText", &RenovatePopup::beforeNameText)
      .Field("afterNameText", &RenovatePopup::afterNameText)
      .Field("priceText", &RenovatePopup::priceText)
      .Field("beforeImage", &RenovatePopup::beforeImage)
      .Field("afterImage", &RenovatePopup::afterImage)
      .Field("comingSoonImage", &RenovatePopup::comingSoonImage)
      .Field("upgradeButton", &RenovatePopup::upgradeButton)
      .Field("citySO", &RenovatePopup::citySO)
      .Field("keptText", &RenovatePopup::keptText)
      .Field("checklistTitle", &RenovatePopup::checklistTitle)
      .Field("upgradesLine", &RenovatePopup::upgradesLine)
      .Field("dishesLine", &RenovatePopup::dishesLine)
      .Field("goldLine", &RenovatePopup::goldLine);
}

// References set by the content win; only empty ones are looked up by child name, so renaming such
// a child in the content breaks its lookup here.
void RenovatePopup::LoadComponents() {
  BasePopup::LoadComponents();
  if (!beforeNameText) beforeNameText = ComponentOf<engine::Text>(FindChildByName("RestaurantBeforeNameText"));
  if (!afterNameText) afterNameText = ComponentOf<engine::Text>(FindChildByName("RestaurantAfterNameText"));
  if (!priceText) priceText = ComponentOf<engine::Text>(FindChildByName("PriceText"));
  if (!beforeImage) beforeImage = ComponentOf<engine::Image>(FindChildByName("BeforeImage"));
  if (!afterImage) afterImage = ComponentOf<engine::Image>(FindChildByName("AfterImage"));
  // Held as an object rather than an image, because it is only switched on and off.
  if (!comingSoonImage) comingSoonImage = FindChildByName("ComingSoonImage");
  if (!upgradeButton) upgradeButton = ComponentOf<engine::Button>(FindChildByName("UpgradeButton"));
  if (!keptText) keptText = ComponentOf<engine::Text>(FindChildByName("KeptText"));
  if (!checklistTitle) checklistTitle = ComponentOf<engine::Text>(FindChildByName("ChecklistTitle"));
  if (!upgradesLine) upgradesLine = ComponentOf<engine::Text>(FindChildByName("UpgradesLine"));
  if (!dishesLine) dishesLine = ComponentOf<engine::Text>(FindChildByName("DishesLine"));
  if (!goldLine) goldLine = ComponentOf<engine::Text>(FindChildByName("GoldLine"));
}

// The full draw comes first because the gold handler alone would leave names, pictures and price
// as they were.
void RenovatePopup::OnActivated() {
  BasePopup::OnActivated();
  UpdateUI();
  Listen(GoldCtrl::OnGoldChanged, [this](double gold) { GoldChangedHandle(gold); });
}

// Without an UpgradeCtrl the condition is false, so the button is disabled rather than left in its
// last state.
void RenovatePopup::UpdateButton() {
  const UpgradeCtrl* upgrades = UpgradeCtrl::Instance();
  if (engine::Button* button = upgradeButton.Get()) button->SetInteractable(upgrades && upgrades->CanRenovate());
}

namespace {
// Sets the colour both ways, so a row that was done and no longer is, such as the gold row after
// spending, goes back to the to-do colour.
void SetLine(engine::Text* line, const std::string& text, bool done) {
  if (!line) return;
  line->SetText(text);
  line->SetColor(done ? RenovatePopup::kDoneColor : RenovatePopup::kToDoColor);
}
}  // namespace

// All rows are drawn from one snapshot of the progress, so they agree with each other within a
// refresh.
void RenovatePopup::UpdateChecklist() {
  const RenovationProgress p = RenovationProgress::Now();
  // Done means equal counts: 7 of 12 is still to do, 12 of 12 is done, and a total of 0 counts as
  // done at once.
  SetLine(upgradesLine.Get(), p.UpgradesLine(), p.UpgradesBought() == p.UpgradeCount());
  SetLine(dishesLine.Get(), p.DishesLine(), p.DishesAtTop() == p.DishCount());
  // A negative price means there is no further restaurant to pay for in this city. A price of 0 is
  // still a real price and keeps the gold row.
  const bool last = p.Price() < 0;
  if (engine::Text* t = goldLine.Get()) t->Object()->SetActive(!last);
  // The exact price is enough: at a price of 500, 499 gold is to do and 500 is done.
  if (!last) SetLine(goldLine.Get(), p.GoldLine(), p.Gold() >= p.Price());
  if (engine::Text* t = keptText.Get()) t->SetText(RenovationProgress::kKeptText);
  if (engine::Text* t = checklistTitle.Get()) {
    const GameManager* game = GameManager::Instance();
    // The game's own city list is preferred; the popup's field serves only when there is no
    // GameManager. The leading :: is needed because the member function CitySO() hides the class
    // name in here.
    const ::CitySO* cities = game ? game->CitySO() : citySO;
    const int next = Prefs::City() + 1;
    // With three cities, city 1 gives next = 2, which is in the list; city 2 gives 3, which is
    // past its end. The title below may index the list only because this was checked.
    const bool nextCity = cities && next < static_cast<int>(cities->Cities().size());
    t->SetText(!last      ? "To renovate:"
               : nextCity ? "Finish it to travel on to " + cities->Cities()[static_cast<size_t>(next)].CityName() + ":"
                          : "The last restaurant for now. Finish it:");
  }
}

// Reads the saved position anew on each call, so a move made since the last showing is picked up.
void RenovatePopup::UpdateUI() {
  UpdateButton();
  UpdateChecklist();
  const int city = Prefs::City();
  const int index = Prefs::Restaurant();
  const RestaurantSO* current = citySO ? citySO->GetRestaurant(city, index) : nullptr;
  // Null here is how the end of the city is recognised: with five restaurants, index 4 asks for 5
  // and gets none.
  const RestaurantSO* next = citySO ? citySO->GetRestaurant(city, index + 1) : nullptr;

  if (current) {
    if (engine::Text* t = beforeNameText.Get()) t->SetText(current->RestaurantName());
    if (engine::Image* i = beforeImage.Get()) i->SetSprite(current->Sprite());
  }
  engine::Image* after = afterImage.Get();
  engine::SceneObject* buttonObject = upgradeButton ? upgradeButton->Object() : nullptr;
  // Both branches set the same objects in opposite ways, so nothing of the other state survives
  // when the popup is shown again after a move.
  if (next) {
    if (after) after->Object()->SetActive(true);
    if (engine::SceneObject* o = comingSoonImage.Get()) o->SetActive(false);
    if (engine::Text* t = afterNameText.Get()) t->SetText(next->RestaurantName());
    if (after) after->SetSprite(next->Sprite());
    if (engine::Text* t = priceText.Get()) t->SetText(NumberFormat::Format(next->RenovatePrice()));
    if (buttonObject) buttonObject->SetActive(true);
  } else {
    if (after) after->Object()->SetActive(false);
    if (engine::SceneObject* o = comingSoonImage.Get()) o->SetActive(true);
    if (engine::Text* t = afterNameText.Get()) t->SetText("Coming soon");
    if (buttonObject) buttonObject->SetActive(false);
  }
}

// The amount passed in is ignored; both updates read the current state from its source.
void RenovatePopup::GoldChangedHandle(double) {
  UpdateButton();
  UpdateChecklist();
}
