#pragma once
// The effects layer's classes that content names (effects, sounds, toasts); called before content
// loads by RegisterGameTypes (game/app/GameTypes.h).

void RegisterEffectsTypes();
