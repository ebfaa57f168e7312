#include "game/ui/OpenPopup.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(OpenPopup, BasePopup) {}

void OpenPopup::SetRestaurent(std::string_view, engine::Sprite*) {}
