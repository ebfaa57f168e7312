#include "game/ui/OpenButton.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(OpenButton, BaseBehaviour) {}

engine::Event<> OpenButton::OnShowTutorialVault;
engine::Event<> OpenButton::OnOpenRestaurant;
