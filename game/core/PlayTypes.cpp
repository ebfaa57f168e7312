/*
 * Announces the play layer's component classes to the engine's reflection, then installs two sets
 * of content rules. RegisterPlayTypes does it in one straight pass, with no condition and no
 * result to check. The classes come in two runs, first those of game/core and then those of
 * game/economy, each in alphabetical order. The registry behind engine::RegisterClass is the only
 * state touched here.
 */
#include "game/core/PlayTypes.h"

#include "engine/core/Reflection.h"
#include "game/core/AIMove.h"
#include "game/core/BaseStaff.h"
#include "game/core/BoxStaffCtrl.h"
#include "game/core/BoxStaffSpawner.h"
#include "game/core/CharConversationCtrl.h"
#include "game/core/CharCtrl.h"
#include "game/core/CharSpawner.h"
#include "game/core/ChefStaffCtrl.h"
#include "game/core/CircleProgressCtrl.h"
#include "game/core/CircleProgressSpawner.h"
#include "game/core/ConversationCtrl.h"
#include "game/core/ConversationSpawner.h"
#include "game/core/CookingPositionCtrl.h"
#include "game/core/CustomerCtrl.h"
#include "game/core/CustomerOrderBubble.h"
#include "game/core/CustomerOrderBubbleSpawner.h"
#include "game/core/CustomerSpawner.h"
#include "game/core/DishSpawner.h"
#include "game/core/EnvironmentCtrl.h"
#include "game/core/FoodPositionCtrl.h"
#include "game/core/GameManager.h"
#include "game/core/ListFoodPositionCtrl.h"
#include "game/core/ListSeatPositionCtrl.h"
#include "game/core/MoveCtrl.h"
#include "game/core/OrderStaffCtrl.h"
#include "game/core/PositionCooking.h"
#include "game/core/RestaurantCtrl.h"
#include "game/core/SeatPositionCtrl.h"
#include "game/core/SleepEffectSpawner.h"
#include "game/core/StaffCtrl.h"
#include "game/core/StaffSpawner.h"
#include "game/core/TipCtrl.h"
#include "game/core/TipSpawner.h"
#include "game/economy/BoostCtrl.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/DishWithPriceCtrl.h"
#include "game/economy/GemCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/InvestorCtrl.h"
#include "game/economy/InvestorSpawner.h"
#include "game/economy/MenuCtrl.h"
#include "game/economy/OfflineCtrl.h"
#include "game/economy/StatisticsCtrl.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/economy/VaultCtrl.h"

void RegisterPlayTypes() {
  // Each class is named by hand, and its own header is included above because the template needs
  // the type. A new play class that content names needs both an include and a line here. Helpers
  // that are not components, such as OrderPool, have no entry.
  engine::RegisterClass<AIMove>();
  // The base class gets an entry of its own beside OrderStaffCtrl, which names BaseStaff as its
  // base in its ENGINE_REGISTER_COMPONENT.
  engine::RegisterClass<BaseStaff>();
  engine::RegisterClass<BoxStaffCtrl>();
  engine::RegisterClass<BoxStaffSpawner>();
  engine::RegisterClass<CharConversationCtrl>();
  engine::RegisterClass<CharCtrl>();
  engine::RegisterClass<CharSpawner>();
  engine::RegisterClass<ChefStaffCtrl>();
  engine::RegisterClass<CircleProgressCtrl>();
  engine::RegisterClass<CircleProgressSpawner>();
  engine::RegisterClass<ConversationCtrl>();
  engine::RegisterClass<ConversationSpawner>();
  engine::RegisterClass<CookingPositionCtrl>();
  engine::RegisterClass<CustomerCtrl>();
  engine::RegisterClass<CustomerOrderBubble>();
  engine::RegisterClass<CustomerOrderBubbleSpawner>();
  engine::RegisterClass<CustomerSpawner>();
  engine::RegisterClass<DishSpawner>();
  engine::RegisterClass<EnvironmentCtrl>();
  engine::RegisterClass<FoodPositionCtrl>();
  engine::RegisterClass<GameManager>();
  engine::RegisterClass<ListFoodPositionCtrl>();
  engine::RegisterClass<ListSeatPositionCtrl>();
  engine::RegisterClass<MoveCtrl>();
  engine::RegisterClass<OrderStaffCtrl>();
  engine::RegisterClass<PositionCooking>();
  engine::RegisterClass<RestaurantCtrl>();
  engine::RegisterClass<SeatPositionCtrl>();
  engine::RegisterClass<SleepEffectSpawner>();
  engine::RegisterClass<StaffCtrl>();
  engine::RegisterClass<StaffSpawner>();
  engine::RegisterClass<TipCtrl>();
  engine::RegisterClass<TipSpawner>();
  // From here on the classes live in game/economy, so a new class of that folder belongs in this
  // second run.
  engine::RegisterClass<BoostCtrl>();
  engine::RegisterClass<DishCtrl>();
  engine::RegisterClass<DishWithPriceCtrl>();
  engine::RegisterClass<GemCtrl>();
  engine::RegisterClass<GoldCtrl>();
  engine::RegisterClass<InvestorCtrl>();
  engine::RegisterClass<InvestorSpawner>();
  engine::RegisterClass<MenuCtrl>();
  engine::RegisterClass<OfflineCtrl>();
  engine::RegisterClass<StatisticsCtrl>();
  engine::RegisterClass<UpgradeCtrl>();
  engine::RegisterClass<VaultCtrl>();
  // These two classes also bring content rules. They are static calls, so no instance has to exist
  // yet, and they run after both classes are registered.
  OfflineCtrl::RegisterContentRules();
  VaultCtrl::RegisterContentRules();
}
