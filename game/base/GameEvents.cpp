/*
 * Defines the static events, one instance of each for the whole program.
 */
#include "game/base/GameEvents.h"

engine::Event<> GameEvents::OnLoadingDone;
engine::Event<> GameEvents::OnRenovateLoadingDone;
engine::Event<> GameEvents::OnOpenRestaurant;
engine::Event<> GameEvents::OnTutorialDone;
engine::Event<> GameEvents::OnUpgradeDish;
