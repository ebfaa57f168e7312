#include "game/ui/PopupManager.h"

#include "engine/content/FieldTraits.h"
#include "game/ui/BasePopup.h"

ENGINE_REGISTER_COMPONENT(PopupManager, BaseBehaviour) {}

engine::Ref<PopupManager> PopupManager::instance;

void PopupManager::OnCreated() {
  BaseBehaviour::OnCreated();
  if (!instance) instance = this;
}

BasePopup* PopupManager::ShowPopup(PopupName) { return nullptr; }
BasePopup* PopupManager::HidePopup(PopupName) { return nullptr; }
void PopupManager::HideAllPopup() {}
bool PopupManager::IsShowPopup() const { return false; }
