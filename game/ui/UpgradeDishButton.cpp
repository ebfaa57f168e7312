#include "game/ui/UpgradeDishButton.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(UpgradeDishButton, BaseBehaviour) {}

engine::Event<> UpgradeDishButton::OnUpgradeDish;
