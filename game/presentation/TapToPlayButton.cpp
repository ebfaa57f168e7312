#include "game/presentation/TapToPlayButton.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(TapToPlayButton, BaseBehaviour) {}

engine::Event<> TapToPlayButton::OnLoadingDone;
