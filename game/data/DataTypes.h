#pragma once
// The data layer's classes that content names (data assets and their records); called before content
// loads by RegisterGameTypes (game/app/GameTypes.h).

void RegisterDataTypes();
