// A renovation is saved as one step. Its changes (speeds, dish levels and upgrade flags of the
// restaurant left, the new restaurant's index and name, its start gold) are spread over one second of
// game time; a game closed or killed at any frame of that second must start the next launch either
// wholly before the renovation or wholly after it, never in the new restaurant with the old gold.
// What a killed game leaves is what was saved: the store's saved entries at that frame.
#include <gtest/gtest.h>

#include "engine/store/StoreValue.h"
#include "game/core/GameManager.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/economy/GoldCtrl.h"
#include "tests/game/GameTestWorld.h"

namespace {

std::string Text(const engine::StoreMap& saved, std::string_view key) {
  const auto it = saved.find(key);
  if (it == saved.end()) return "(absent)";
  if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
  if (const auto* i = std::get_if<int32_t>(&it->second)) return std::to_string(*i);
  return std::to_string(std::get<float>(it->second));
}

TEST(RenovationSave, AKillAtAnyFrameOfTheRenovationLeavesTheSaveWhollyBeforeOrWhollyAfterIt) {
  GameTestWorld w;
  ASSERT_TRUE(w.LoadFolder("content")) << w.Error();
  ASSERT_TRUE(w.Finish()) << w.Error();
  Prefs::SetGold(90000);
  ASSERT_TRUE(w.StartScene("Game"));
  w.RunSeconds(2.0);  // restaurant built, upgrade list loaded
  GameManager& manager = *GameManager::Instance();
  ASSERT_NE(manager.RestaurantSOAfter(), nullptr);
  for (const Dish& dish : manager.RestaurantSO()->Dishes()) Prefs::SetLevelDish(dish.DishType(), 4);
  Prefs::SetStaffSpeed(2.2f);
  ASSERT_EQ(GoldCtrl::Instance()->Value(), 90000.0);
  const engine::StoreMap before = w.store.Saved();
  ASSERT_EQ(Text(before, Prefs::RESTAURANT), "(absent)");

  manager.Renovate();
  std::vector<engine::StoreMap> frames{w.store.Saved()};
  for (int frame = 0; frame < 90; ++frame) {
    w.Run(1);
    frames.push_back(w.store.Saved());
  }
  const engine::StoreMap& after = frames.back();
  ASSERT_EQ(Text(after, Prefs::RESTAURANT), "1");
  ASSERT_EQ(Text(after, Prefs::RESTAURANT_NAME), manager.RestaurantSO()->RestaurantName());
  const std::string startGold = Text(after, Prefs::GOLD);
  ASSERT_NE(startGold, "90000");

  int beforeFrames = 0;
  for (size_t f = 0; f < frames.size(); ++f) {
    const engine::StoreMap& saved = frames[f];
    const bool renovated = Text(saved, Prefs::RESTAURANT) == "1";
    const engine::StoreMap& expected = renovated ? after : before;
    // Every key either renovation state holds must read as in that state.
    for (const engine::StoreMap* state : {&before, &after})
      for (const auto& [key, value] : *state)
        EXPECT_EQ(Text(saved, key), Text(expected, key))
            << "frame " << f << " (" << (renovated ? "after" : "before") << " the renovation): " << key;
    if (!renovated) ++beforeFrames;
  }
  EXPECT_GT(beforeFrames, 0);

  // The next launch from a save taken halfway through starts in the old restaurant with its gold.
  engine::StoreMap halfway = frames[30];
  w.Restart();
  w.store.DeleteAll();
  for (const auto& [key, value] : halfway) {
    if (const auto* s = std::get_if<std::string>(&value))
      w.store.SetString(key, *s);
    else if (const auto* i = std::get_if<int32_t>(&value))
      w.store.SetInt(key, *i);
    else
      w.store.SetFloat(key, std::get<float>(value));
  }
  ASSERT_TRUE(w.StartScene("Game"));
  w.Run(1);
  const bool renovatedHalfway = Text(halfway, Prefs::RESTAURANT) == "1";
  EXPECT_EQ(GoldCtrl::Instance()->Value(), renovatedHalfway ? std::stod(startGold) : 90000.0);
  EXPECT_EQ(GameManager::Instance()->RestaurantSO()->Name(), renovatedHalfway ? "Diner" : "SnackBar");
}

}  // namespace
