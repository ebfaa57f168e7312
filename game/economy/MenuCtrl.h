#pragma once
// The menu of a restaurant: creates and lists its dish controllers and answers questions about the
// whole menu. Layout contract: the menu object's first child holds the dish template (the DishCtrl on
// that child's first child, deactivated once found); the second child is the container of the dishes.
#include <vector>

#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"
#include "game/data/Dish.h"
#include "game/data/DishType.h"
#include "game/economy/DishCtrl.h"

class MenuCtrl : public BaseBehaviour {
  ENGINE_REFLECT(MenuCtrl)

 public:
  // When the template is empty: the DishCtrl of the first child of the first child, deactivated.
  void LoadDishCtrl();
  // ListDish() = every active DishCtrl among the descendants, in depth-first child order (the
  // deactivated template is not among them).
  void LoadListDish();
  void ReLoadComponents();
  // DestroyAllChild(); LoadDishCtrl(); GenerateDish(dishes, numberOfMachine).
  void CreateMenu(const std::vector<::Dish>& dishes, int numberOfMachine);
  // Destroys every child of the container at once, last to first.
  void DestroyAllChild();
  // A new list: for each dish, in order, a copy of the template in the container named after the
  // dish's type, activated, then SetDish(dish, numberOfMachine, false).
  void GenerateDish(const std::vector<::Dish>& dishes, int numberOfMachine);
  // Re-applies the definitions to the dish controllers the content already holds: entry i gets
  // dishes[i] (reload true). Controllers beyond the end of `dishes` are left as they are.
  void SetMenu(const std::vector<::Dish>& dishes, int numberOfMachine);
  // The first controller of that type, or nullptr.
  DishCtrl* GetDishByType(::DishType type) const;
  // Drawn uniformly among the unlocked controllers; the first of the menu when none is unlocked;
  // nullptr for an empty menu.
  DishCtrl* GetRandomDish() const;
  // True when every controller is at its maximum level (true for an empty menu).
  bool IsAllDishMaxLevel() const;
  // Gold per minute of the unlocked dishes, each cooked back to back on one machine at the current
  // boost: the sum of GetPrice() × (60 / cookingTime), with 60 / cookingTime a 32-bit float widened.
  double GetAllProfit() const;

  DishCtrl* Template() const { return template_.Get(); }
  const std::vector<engine::Ref<DishCtrl>>& ListDish() const { return listDish; }

 private:
  engine::SceneObject* Container() const;

  engine::Ref<DishCtrl> template_;  // "template" in content
  std::vector<engine::Ref<DishCtrl>> listDish;
};
