#pragma once
// The base layer's classes that content names (the base behaviour and the spawner);
// called before content loads by RegisterGameTypes (game/app/GameTypes.h).

void RegisterBaseTypes();
