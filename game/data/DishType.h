#pragma once
// The thirteen dishes. The names are part of saved keys ("LEVEL_DISH_Hot_Dog"): never rename or
// reorder a value.
#include "engine/core/Enum.h"

ENGINE_ENUM(DishType, Orange_Juice, Soda, Hot_Dog, Fries, Wrap, Milk_Shake, Coffee, Mufins, Cheese_Cake, Sandwich,
            Burger, Nuggets, Pizza)
