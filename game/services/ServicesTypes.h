#pragma once
// The services layer's classes that content names; called before content loads by RegisterGameTypes
// (game/app/GameTypes.h).

void RegisterServicesTypes();
