#include "game/ui/LoadingRenovatePopup.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(LoadingRenovatePopup, BaseBehaviour) {}

engine::Event<> LoadingRenovatePopup::OnLoadingDone;
