#pragma once
// The thirteen dishes. The value names are part of saved keys ("LEVEL_DISH_Hot_Dog"): never rename.
#include "engine/core/Enum.h"

ENGINE_ENUM(DishType, Orange_Juice, Soda, Hot_Dog, Fries, Wrap, Milk_Shake, Coffee, Mufins, Cheese_Cake, Sandwich,
            Burger, Nuggets, Pizza)
