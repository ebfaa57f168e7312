/*
 * Opens the shop, then scrolls the returned popup to its end.
 */
#include "game/presentation/OpenShopEndButton.h"

#include "engine/core/Fields.h"
#include "game/presentation/ShopPopup.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(OpenShopEndButton, BaseButton) {}

void OpenShopEndButton::OnClick() {
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return;
  // The cast also covers a null result, so scrolling is skipped then.
  if (auto* shop = dynamic_cast<ShopPopup*>(popups->ShowPopup(PopupName::SHOP))) shop->ScrollToEnd();
}
