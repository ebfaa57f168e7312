#pragma once
// The screens layer's classes that content names (game/ui and game/presentation: buttons, popups,
// texts, the tutorial, loading, camera and shop), its content rule, and the screens' side of
// GameScreens put in place; called before content loads by RegisterGameTypes (game/app/GameTypes.h).

void RegisterScreensTypes();
