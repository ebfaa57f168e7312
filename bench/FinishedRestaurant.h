#pragma once
// A restaurant of the content in the state the autoplayer leaves a finished one in (every dish at its
// top level, every upgrade bought, its staff hired and its customers in), running the real game scene on
// an in-memory save. Shared by the simulator's and the rendered frame's benchmarks.
#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/ui/Button.h"
#include "game/data/CitySO.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/data/Upgrade.h"
#include "game/data/UpgradeSO.h"
#include "game/presentation/TapToPlayButton.h"
#include "tests/game/GameTestWorld.h"

namespace bench {

inline int UpgradeSum(const RestaurantSO& r, UpgradeEnum kind) {
  int n = 0;
  if (r.Upgrade())
    for (const auto& u : r.Upgrade()->Upgrades())
      if (u && u->UpgradeEnum() == kind) n += u->Value();
  return n;
}

class FinishedRestaurant {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  // Loads the content; false with `error` set when it does not load.
  bool Load(std::string& error) {
    if (!w.LoadFolder(std::string(SNACK_SOURCE_DIR) + "/content") || !w.Finish()) {
      error = "content: " + w.Error();
      return false;
    }
    return true;
  }
  const CitySO* Cities() { return w.assets.Find<CitySO>("Cities"); }

  // Starts the game scene on the saved game of a player who has just finished restaurant `index` of
  // city `city`, and runs it until every customer is in and every pool has reached its working size.
  // `posing` as AnimationSystem::SetPosing (the simulator runs without); `eachFrame` runs after every
  // frame (the autoplayer's look).
  template <class EachFrame>
  bool Start(int city, int index, bool posing, std::string& error, EachFrame eachFrame) {
    const CitySO* cities = Cities();
    if (!cities || city < 0 || static_cast<size_t>(city) >= cities->Cities().size()) return false;
    const auto& list = cities->Cities()[static_cast<size_t>(city)].Restaurants();
    if (index < 0 || static_cast<size_t>(index) >= list.size() || !list[static_cast<size_t>(index)]) return false;
    const RestaurantSO& chosen = *list[static_cast<size_t>(index)];
    name = chosen.RestaurantName();
    Prefs::SetCity(city);
    Prefs::SetRestaurant(index);
    Prefs::SetRestaurantName(chosen.RestaurantName());
    Prefs::OpenRestaurant(chosen.RestaurantName());
    Prefs::SetIsTutorialUpgrade(true);
    Prefs::SetIsTutorialVault(true);
    Prefs::SetGold(1000.0);
    for (const Dish& d : chosen.Dishes()) Prefs::SetLevelDish(d.DishType(), chosen.DishMaxLevel() - 1);
    if (chosen.Upgrade()) {
      const auto& upgrades = chosen.Upgrade()->Upgrades();
      for (size_t i = 0; i < upgrades.size(); ++i)
        if (upgrades[i]) Prefs::SetUpgrade(upgrades[i]->Title() + std::to_string(i), true);
    }
    customers = 1 + UpgradeSum(chosen, UpgradeEnum::CUSTOMER);
    staff = UpgradeSum(chosen, UpgradeEnum::STAFF) + UpgradeSum(chosen, UpgradeEnum::CHEF);
    if (!w.StartScene("Game")) {
      error = "content: no game scene";
      return false;
    }
    w.scene->System<engine::AnimationSystem>().SetPosing(posing);
    // The player taps to play (the loading screen's button, again each frame until the screen is
    // gone); then every customer comes in and every pool reaches its working size.
    const auto warm = static_cast<int64_t>(1800 / kFrame);
    const TapToPlayButton* tap = nullptr;
    for (int64_t i = 0; i < warm; ++i) {
      Frame(eachFrame);
      tap = w.scene->FindObjectOfType<TapToPlayButton>();
      if (tap && tap->ActiveInScene())
        if (engine::Button* button = tap->Object()->GetComponent<engine::Button>()) button->Click();
    }
    if (tap && tap->ActiveInScene()) {
      error = "the loading screen never went on a tap to play";
      return false;
    }
    return true;
  }

  template <class EachFrame>
  void Frame(EachFrame& eachFrame) {
    w.scene->Step(kFrame);
    engine::Input::BeginFrame();
    engine::Clock::Advance(kFrame);
    eachFrame(*w.scene);
  }

  GameTestWorld w;
  std::string name;
  int customers = 0;
  int staff = 0;
};

}  // namespace bench
