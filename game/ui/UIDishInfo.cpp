/*
 * Shows one dish and carries out its level-ups. UpdateUI() rewrites the labels and ends in
 * UpdateInteractableButton(), which uses Plan() to work out what the next press would buy for the
 * chosen amount and the gold held. Gold, upgrade and boost events rerun just the part they affect.
 * Upgrade() raises the dish one level, takes the payment, refreshes the panel and lets
 * CheckBonus() start the badges. The panel keeps the dish reference and the amount, not the dish's
 * figures, and its refreshes do nothing without a dish.
 */
#include "game/ui/UIDishInfo.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "game/data/Constant.h"
#include "game/data/NumberFormat.h"
#include "game/data/NumberText.h"
#include "game/data/StarSO.h"
#include "game/data/TextFormat.h"
#include "game/data/Upgrade.h"
#include "game/economy/BoostCtrl.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/GemCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/effects/StarDishSpawner.h"
#include "game/ui/PriceLook.h"
#include "game/ui/UpgradeDishButton.h"

ENGINE_REGISTER_COMPONENT(UIDishInfo, BaseUIDish) {
  t.Field("upgradePriceText", &UIDishInfo::upgradePriceText)
      .Field("priceText", &UIDishInfo::priceText)
      .Field("levelText", &UIDishInfo::levelText)
      .Field("cookingTimeText", &UIDishInfo::cookingTimeText)
      .Field("starSpawner", &UIDishInfo::starSpawner)
      .Field("upgradeDishButton", &UIDishInfo::upgradeDishButton)
      .Field("fill", &UIDishInfo::fill)
      .Field("starSO", &UIDishInfo::starSO)
      .Field("profitBonus", &UIDishInfo::profitBonus)
      .Field("machineBonus", &UIDishInfo::machineBonus)
      .Field("effectPosition", &UIDishInfo::effectPosition)
      .Field("gemImage", &UIDishInfo::gemImage)
      .Field("dishCtrl", &UIDishInfo::dishCtrl)
      .Field("countText", &UIDishInfo::countText)
      .Field("buyAmountText", &UIDishInfo::buyAmountText)
      .Field("dishNameText", &UIDishInfo::dishNameText)
      .Field("dishImage", &UIDishInfo::dishImage);
}

namespace {
constexpr const char* kLevelFormat = "Level {0}";
constexpr const char* kCookingTimeFormat = "{0}s";

// Fills a reference that content left unset, for images as well as texts, hence the template. If
// no descendant has the name the reference stays empty, which is why each use of these references
// tests it first.
template <class T>
void FindText(const UIDishInfo& self, engine::Ref<T>& field, std::string_view name) {
  if (field) return;
  if (engine::SceneObject* o = self.FindChildByName(name)) field = o->GetComponent<T>();
}

// A missing wallet counts as holding no gold.
double GoldHeld() {
  const GoldCtrl* gold = GoldCtrl::Instance();
  return gold ? gold->Value() : 0.0;
}

void Hide(const engine::ObjectRef& o) {
  if (engine::SceneObject* obj = o.Get()) obj->SetActive(false);
}
}  // namespace

DishCtrl* UIDishInfo::Dish() const { return dishCtrl.Get(); }
StarDishSpawner* UIDishInfo::StarSpawner() const { return starSpawner.Get(); }
UpgradeDishButton* UIDishInfo::LevelUpButton() const { return upgradeDishButton.Get(); }

void UIDishInfo::LoadComponents() {
  BaseUIDish::LoadComponents();
  FindText(*this, upgradePriceText, "PriceText");
  FindText(*this, priceText, "ProfitText");
  FindText(*this, levelText, "LevelText");
  FindText(*this, cookingTimeText, "CookingTimeText");
  FindText(*this, fill, "FillProgress");
  if (!starSpawner) starSpawner = Object()->GetComponentInChildren<StarDishSpawner>(true);
  if (!upgradeDishButton) upgradeDishButton = Object()->GetComponentInChildren<UpgradeDishButton>(true);
  if (!profitBonus) profitBonus = FindChildByName("X2Profit");
  if (!machineBonus) machineBonus = FindChildByName("MachineUnlock");
  if (!effectPosition) effectPosition = FindChildByName("EffectPosition");
  if (!gemImage) gemImage = FindChildByName("GemImage");
  FindText(*this, countText, "CountText");
  FindText(*this, buyAmountText, "BuyAmountText");
  FindText(*this, dishNameText, "DishNameText");
  FindText(*this, dishImage, "DishImage");
}

void UIDishInfo::OnActivated() {
  BaseUIDish::OnActivated();
  Hide(profitBonus);
  Hide(machineBonus);
  Listen(GoldCtrl::OnGoldChanged, [this](double gold) { OnGoldChangedHandler(gold); });
  Listen(UpgradeCtrl::OnUpgrade, [this](::Upgrade& upgrade) { UpgradeHandle(upgrade); });
  Listen(BoostCtrl::OnBoostChanged, [this] { BoostChangedHandle(); });
}

void UIDishInfo::SetDish(DishCtrl* dish) {
  dishCtrl = dish;
  // Refreshed before the panel is shown, so it doesn't appear with the previous dish's figures.
  UpdateUI();
  Object()->SetActive(true);
}

void UIDishInfo::UpdatePriceText() {
  const DishCtrl* dish = dishCtrl.Get();
  if (!dish) return;
  if (engine::Text* t = priceText.Get()) t->SetText(NumberFormat::Format(dish->Price()));
}

void UIDishInfo::UpdateUI() {
  DishCtrl* dish = dishCtrl.Get();
  if (!dish) return;
  UpdatePriceText();
  if (engine::Text* t = dishNameText.Get()) t->SetText(dish->DishName());
  if (engine::Image* image = dishImage.Get()) image->SetSprite(dish->DishSprite());
  // Stored levels start at 0: a stored level of 9 reads "Level 10".
  if (engine::Text* t = levelText.Get())
    t->SetText(TextFormat::Format(kLevelFormat, {std::to_string(dish->Level() + 1)}));
  if (engine::Text* t = cookingTimeText.Get())
    t->SetText(TextFormat::Format(kCookingTimeFormat, {NumberText::DisplayFloat(dish->CookingTime())}));
  const bool isMax = dish->IsMaxLevel();
  // The star table comes from content alone; LoadComponents() has no lookup for it. Without one
  // the stars and the progress bar are left as they are, and the level-up button is turned off
  // below. At the maximum level the bar is simply set full.
  if (starSO) {
    if (StarDishSpawner* stars = starSpawner.Get()) stars->ShowStar(starSO->GetStar(dish->Level()), isMax);
    if (engine::Image* f = fill.Get()) f->SetFillAmount(isMax ? 1.0f : starSO->GetProgressInLevel(dish->Level()));
  }
  UpdateInteractableButton(GoldHeld());
}

void UIDishInfo::UpdateInteractableButton(double gold) {
  const DishCtrl* dish = dishCtrl.Get();
  UpgradeDishButton* button = upgradeDishButton.Get();
  if (!dish || !button) return;
  const bool isMax = dish->IsMaxLevel();
  // The star table's last stored level is GetMaxLevel() - 1. With a table of 40 that is 39: a dish
  // at 38 can still go up one level, a dish at 39 can't.
  const bool belowTable = starSO && dish->Level() < starSO->GetMaxLevel() - 1;
  const BulkBuyPlan plan = Plan(gold);
  if (engine::Text* t = upgradePriceText.Get())
    t->SetText(NumberFormat::Format(buyAmount == ::BuyAmount::ONE ? dish->UpgradePrice() : plan.cost));
  // A plan of 7 levels reads "+7 levels"; for one level or none the label is emptied, which also
  // clears the count of an earlier plan.
  if (engine::Text* t = countText.Get())
    t->SetText(plan.levels > 1 ? "+" + std::to_string(plan.levels) + " levels" : "");
  // Either limit turns the button off, whatever the gold. The Max mark follows the dish's own
  // maximum alone, so a dish stopped by the end of the star table has the button off but no mark.
  if (isMax || !belowTable)
    button->UpdateInteractable(false);  // nothing left to buy
  else
    PriceLook::Show(button->Button(), plan.affordable, PriceLook::Unaffordable::Refuse);
  if (engine::SceneObject* mark = button->Max()) mark->SetActive(isMax);
}

int32_t UIDishInfo::TopLevel() const {
  const DishCtrl* dish = dishCtrl.Get();
  if (!dish || !starSO) return -1;
  // With a dish top of 49 and a table of 40 levels this gives min(49, 39) = 39, the same limit
  // that UpdateInteractableButton() applies.
  return std::min(dish->TopLevel(), starSO->GetMaxLevel() - 1);
}

BulkBuyPlan UIDishInfo::Plan(double gold) const {
  const DishCtrl* dish = dishCtrl.Get();
  if (!dish) return {};
  return DishBulkBuy::Plan(dish->Level(), dish->UpgradePrice(), TopLevel(), starSO, gold, buyAmount);
}

void UIDishInfo::SetBuyAmount(::BuyAmount amount) {
  buyAmount = amount;
  // This is the one place that writes the amount's name, so a change of amount has to go through
  // here. The button is refreshed too, because the price and the count depend on the amount.
  if (engine::Text* t = buyAmountText.Get()) t->SetText(BuyAmountLabel(amount));
  UpdateInteractableButton(GoldHeld());
}

void UIDishInfo::NextBuyAmount() {
  switch (buyAmount) {
    case ::BuyAmount::ONE: SetBuyAmount(::BuyAmount::TEN); break;
    case ::BuyAmount::TEN: SetBuyAmount(::BuyAmount::NEXT_STAR); break;
    case ::BuyAmount::NEXT_STAR: SetBuyAmount(::BuyAmount::MAX); break;
    case ::BuyAmount::MAX: SetBuyAmount(::BuyAmount::ONE); break;
  }
}

const char* UIDishInfo::BuyAmountLabel(::BuyAmount amount) {
  switch (amount) {
    case ::BuyAmount::ONE: return "x1";
    case ::BuyAmount::TEN: return "x10";
    case ::BuyAmount::NEXT_STAR: return "NEXT\u2605";
    case ::BuyAmount::MAX: return "MAX";
  }
  return "";
}

// Looks at the dish's own maximum only; the star table's end and the gold held are judged in
// UpdateInteractableButton().
bool UIDishInfo::CanUpgrade() const {
  const DishCtrl* dish = dishCtrl.Get();
  return dish && !dish->IsMaxLevel();
}

bool UIDishInfo::Upgrade() {
  DishCtrl* dish = dishCtrl.Get();
  if (!dish) return false;
  // Read before the level-up, because afterwards the dish would be asked for the price of the
  // level after. The price isn't compared with the gold held here; that has to be settled before
  // the call.
  const double price = dish->UpgradePrice();
  const bool star = dish->Upgrade();
  if (star)
    if (GemCtrl* gem = GemCtrl::Instance()) {
      // Without a gem image the gem flies from the panel's own position.
      const engine::SceneObject* from = gemImage.Get();
      gem->CollectGemAnim(from ? from->Position() : Object()->Position(), 1.0);
    }
  // Paid before UpdateUI(), which reads the wallet again to decide whether the next level is
  // affordable.
  if (GoldCtrl* gold = GoldCtrl::Instance()) gold->GoldValueChange(-price);
  UpdateUI();
  CheckBonus();
  return star;
}

void UIDishInfo::CheckBonus() {
  const DishCtrl* dish = dishCtrl.Get();
  if (!dish) return;
  // The level just reached. Badges are tied to exact levels, so this has to run after each single
  // level-up; checking only once after several levels would miss those passed on the way.
  const int32_t level = dish->Level();
  if (starSO && starSO->IsX2Profit(level) && profitBonus) StartSequence(Badge(profitBonus));
  if ((level == Constant::UNLOCK_MACHINE_2 || level == Constant::UNLOCK_MACHINE_3) && machineBonus)
    StartSequence(Badge(machineBonus));
}

// The reference is taken by value so that the sequence holds its own copy across the wait. The
// object is looked up again afterwards rather than keeping a raw pointer, as it may be gone by
// then.
engine::Sequence UIDishInfo::Badge(engine::ObjectRef badge) {
  if (engine::SceneObject* b = badge.Get()) b->SetActive(true);
  co_await engine::WaitSeconds(kBadgeSeconds);
  if (engine::SceneObject* b = badge.Get()) b->SetActive(false);
}

void UIDishInfo::UpgradeHandle(const ::Upgrade& upgrade) {
  switch (upgrade.UpgradeEnum()) {
    case UpgradeEnum::COOKING_TIME:
    case UpgradeEnum::MULTI_PROFIT:
    case UpgradeEnum::MULTI_ALL_PROFIT: UpdateUI(); break;
    default: break;
  }
}

void UIDishInfo::BoostChangedHandle() { UpdatePriceText(); }
