#include "game/app/GameTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/CoreTypes.h"
#include "engine/pathfinding/PathfindingTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/app/ContentRules.h"
#include "game/base/BaseTypes.h"
#include "game/core/PlayTypes.h"
#include "game/data/DataTypes.h"
#include "game/effects/EffectsTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/ui/ScreensTypes.h"

void RegisterGameTypes() {
  // Content rules run in the order registered, so a content breaking several reports the same one
  // first whatever the order of classes: the game's rules (these, then the layers'), then the engine's.
  ContentRules::Register();
  RegisterDataTypes();
  RegisterBaseTypes();
  RegisterEffectsTypes();
  RegisterServicesTypes();
  RegisterPlayTypes();
  RegisterScreensTypes();
  engine::RegisterCoreTypes();
  engine::RegisterPhysicsTypes();
  engine::RegisterRenderTypes();
  engine::RegisterAudioTypes();
  engine::RegisterPathfindingTypes();
  engine::RegisterAnimationTypes();
  engine::RegisterUiTypes();
}
