/*
 * Keeps one dish's level, prices and markers in step. SetDish resets the dish to its definition as
 * locked, then SetLevel replays the saved level through Unlock and Upgrade, the same methods that
 * change the level in play. Gold changes refresh the markers through CheckUpgrade, and upgrade
 * events change the profit multiplier or the cooking time. The stored price holds only level
 * growth; GetPrice applies the multiplier and boost on each read.
 */
#include "game/economy/DishCtrl.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/OrderPool.h"
#include "game/core/RestaurantCtrl.h"
#include "game/data/Constant.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/data/Rounding.h"
#include "game/data/StarSO.h"
#include "game/data/Upgrade.h"
#include "game/economy/BoostCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/UpgradeCtrl.h"

ENGINE_REGISTER_COMPONENT(DishCtrl, BaseBehaviour) {
  t.Field("dishType", &DishCtrl::dishType)
      .Field("price", &DishCtrl::price)
      .Field("upgradePrice", &DishCtrl::upgradePrice)
      .Field("unlockPrice", &DishCtrl::unlockPrice)
      .Field("cookingTime", &DishCtrl::cookingTime)
      .Field("dishSprite", &DishCtrl::dishSprite)
      .Field("dishName", &DishCtrl::dishName)
      .Field("level", &DishCtrl::level)
      .Field("starSO", &DishCtrl::starSO)
      .Field("dish", &DishCtrl::dish)
      .Field("unlock", &DishCtrl::unlock)
      .Field("upgrade", &DishCtrl::upgrade)
      .Field("cookingPositionCtrl", &DishCtrl::cookingPositionCtrl)
      .Field("multiProfit", &DishCtrl::multiProfit);
}

namespace {
// The 32-bit constants widened, as the price tables are built on them: 1.0800000429153442 and
// 1.2000000476837158.
const double kMultiPrice = static_cast<double>(Constant::MULTI_PRICE);
const double kMultiUpgrade = static_cast<double>(Constant::MULTI_UPGRADE);

// An empty reference is skipped, so a dish without one of its markers still works.
void SetActive(const engine::ObjectRef& ref, bool active) {
  if (engine::SceneObject* o = ref.Get()) o->SetActive(active);
}
}  // namespace

void DishCtrl::LoadComponents() {
  if (!cookingPositionCtrl) cookingPositionCtrl = Object()->GetComponentInChildren<::CookingPositionCtrl>(true);
  if (!upgrade) upgrade = FindChildByName("Upgrade");
  if (!dish) dish = FindChildByName("Sprite");
  if (!unlock) unlock = FindChildByName("Unlock");
}

void DishCtrl::OnActivated() {
  Listen(GoldCtrl::OnGoldChanged, [this](double gold) { CheckUpgrade(gold); });
  Listen(UpgradeCtrl::OnUpgrade, [this](::Upgrade& u) { UpgradeHandle(u); });
}

// References are filled first because SetSpriteMachine does nothing while the machine group is
// unknown.
void DishCtrl::SetDish(const ::Dish& definition, int numberOfMachine, bool reload) {
  LoadComponents();
  SetValue(definition);
  SetSpriteMachine(definition, numberOfMachine, reload);
}

// The locked level is not saved here, so a reset leaves the stored level alone. Prices return to
// the definition's, which is the starting point SetLevel needs.
void DishCtrl::SetValue(const ::Dish& definition) {
  level = -1;
  dishType = definition.DishType();
  price = definition.Price();
  upgradePrice = definition.UpgradePrice();
  unlockPrice = definition.UnlockPrice();
  cookingTime = definition.CookingTime();
  dishSprite = definition.DishSprite();
  dishName = definition.DishName();
  if (engine::SceneObject* picture = FindChildByName("Sprite"))
    if (auto* renderer = picture->GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(dishSprite);
}

void DishCtrl::SetSpriteMachine(const ::Dish& definition, int numberOfMachine, bool reload) {
  if (::CookingPositionCtrl* machines = cookingPositionCtrl.Get())
    machines->SetMachine(definition.MachineSprite(), numberOfMachine, reload);
}

// Call it after SetValue: the steps build on the current prices, so a second call without a reset
// would compound them. For lv 2, Unlock gives level 0 and two Upgrade calls give level 2.
void DishCtrl::SetLevel(int lv) {
  if (lv >= 0) {
    Unlock();
    for (int i = 0; i < lv; ++i) Upgrade();
  }
  if (const GoldCtrl* gold = GoldCtrl::Instance()) CheckUpgrade(gold->Value());
}

void DishCtrl::Unlock() {
  SetActive(unlock, false);
  SetActive(dish, true);
  level = 0;
  if (::CookingPositionCtrl* machines = cookingPositionCtrl.Get()) machines->UnlockPosition();
  SaveLevel();
}

// The level rises first, so the star, machine and maximum checks all see the new level. A price of
// 10 becomes round(10.8) + 1 = 12, or 24 on a star level. The added 1 keeps small prices growing:
// 1 would otherwise round back to 1.
bool DishCtrl::Upgrade() {
  level += 1;
  price = Rounding::HalfEven(price * kMultiPrice) + 1.0;
  const bool star = starSO && starSO->IsX2Profit(level);
  if (star) price *= 2.0;
  upgradePrice = NextUpgradePrice(upgradePrice);
  // Compares for equality, so each machine opens once as the level passes through. Raising the
  // level by more than one at a time could skip an opening.
  if (level == Constant::UNLOCK_MACHINE_2 || level == Constant::UNLOCK_MACHINE_3)
    if (::CookingPositionCtrl* machines = cookingPositionCtrl.Get()) machines->UnlockPosition();
  SaveLevel();
  if (IsMaxLevel()) SetActive(upgrade, false);
  return star;
}

// DishBulkBuy::Plan uses this same step, so its quoted costs match what repeated Upgrade calls
// produce. A cost of 10 becomes 12 + 1 = 13.
double DishCtrl::NextUpgradePrice(double cost) { return Rounding::HalfEven(cost * kMultiUpgrade) + 1.0; }

// Stored levels start at 0, so a maximum of 25 levels gives a top of 24. The -1 without a
// restaurant makes IsMaxLevel true even for a locked dish.
int32_t DishCtrl::TopLevel() const {
  const RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
  const ::RestaurantSO* definition = restaurant ? restaurant->RestaurantSO() : nullptr;
  return definition ? definition->DishMaxLevel() - 1 : -1;
}

bool DishCtrl::IsMaxLevel() const { return level >= TopLevel(); }

// Rounds once, after all factors: price 12 with multiplier 3 and boost 2 gives 72. The result is
// not stored, so boosts never compound into the price.
double DishCtrl::GetPrice() const {
  const BoostCtrl* boost = BoostCtrl::Instance();
  const double factor = static_cast<double>(boost ? boost->GetBoost() : 2.0f);
  return Rounding::HalfEven(price * static_cast<double>(multiProfit) * factor);
}

bool DishCtrl::CanUnlockOrUpgrade(double gold) const { return level >= 0 ? gold >= upgradePrice : gold >= unlockPrice; }

// Gold exactly equal to the cost counts as enough. The dish's own visibility depends on the level
// alone, so it is set after both branches.
void DishCtrl::CheckUpgrade(double gold) {
  const double cost = level >= 0 ? upgradePrice : unlockPrice;
  if (gold >= cost) {
    SetActive(upgrade, !IsMaxLevel());
    SetActive(unlock, level == -1);
  } else {
    SetActive(upgrade, false);
    SetActive(unlock, false);
  }
  SetActive(dish, level >= 0);
}

void DishCtrl::SaveLevel() { Prefs::SetLevelDish(dishType, level); }

// The upper bound of the range is excluded, so 3 is never drawn.
std::shared_ptr<Order> DishCtrl::GetOrder() const {
  return OrderPool::Make(dishType, dishSprite, engine::Random::Range(1, 3));
}

PositionCooking* DishCtrl::GetPositionCooking() const {
  const ::CookingPositionCtrl* machines = cookingPositionCtrl.Get();
  return machines ? machines->GetPositionCooking() : nullptr;
}

// The cast gives null for a plain Upgrade, so the two kinds tied to one dish need an UpgradeDish
// entry of the same type. Effects multiply: values 2 and then 3 give a factor of 6. Nothing
// records which upgrades were applied, so raising the same one twice applies it twice.
void DishCtrl::UpgradeHandle(const ::Upgrade& u) {
  const auto* forDish = dynamic_cast<const UpgradeDish*>(&u);
  const bool mine = forDish && forDish->DishType() == dishType;
  switch (u.UpgradeEnum()) {
    case UpgradeEnum::MULTI_ALL_PROFIT: multiProfit = multiProfit * static_cast<float>(u.Value()); break;
    case UpgradeEnum::MULTI_PROFIT:
      if (mine) multiProfit = multiProfit * static_cast<float>(u.Value());
      break;
    case UpgradeEnum::COOKING_TIME:
      if (mine) cookingTime = cookingTime * Constant::UPGRADE_SPEED;
      break;
    default: break;
  }
}
