#include "game/base/GameEvents.h"

engine::Event<> GameEvents::OnLoadingDone;
