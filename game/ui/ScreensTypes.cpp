/*
 * Registers the component classes of the screens with the engine, then the popup manager's content
 * rules, and last installs the object that answers the simulation's requests. The class list
 * follows the two header folders, each in alphabetical order. RegisterClass is a template over the
 * class itself, so a new component needs both its header above and its own line in the list.
 * ScreensForPlay has a header but no such line, because it is a GameScreens implementation and not
 * a component.
 */
#include "game/ui/ScreensTypes.h"

#include "engine/core/Reflection.h"
#include "game/presentation/BaseLockedAreaButton.h"
#include "game/presentation/BuyGoldBaseButton.h"
#include "game/presentation/BuyGoldNormalButton.h"
#include "game/presentation/BuyGoldX2Button.h"
#include "game/presentation/BuyGoldX5Button.h"
#include "game/presentation/CameraWidthFit.h"
#include "game/presentation/CenterCropImage.h"
#include "game/presentation/ExitSettingButton.h"
#include "game/presentation/ExitShopButton.h"
#include "game/presentation/FreeGemButton.h"
#include "game/presentation/GuideHint.h"
#include "game/presentation/MusicSwitch.h"
#include "game/presentation/NoThanksButton.h"
#include "game/presentation/NumberNotationButton.h"
#include "game/presentation/OpenSettingButton.h"
#include "game/presentation/OpenShopButton.h"
#include "game/presentation/OpenShopEndButton.h"
#include "game/presentation/RateButton.h"
#include "game/presentation/RateCtrl.h"
#include "game/presentation/RatePopup.h"
#include "game/presentation/ServicesInitializer.h"
#include "game/presentation/SettingChoiceButton.h"
#include "game/presentation/SettingPopup.h"
#include "game/presentation/ShopPopup.h"
#include "game/presentation/ShopSafeArea.h"
#include "game/presentation/SoundSwitch.h"
#include "game/presentation/SwtichBaseButton.h"
#include "game/presentation/TapToPlayButton.h"
#include "game/presentation/TextSizeButton.h"
#include "game/presentation/TouchCameraCtrl.h"
#include "game/presentation/TouchDownCtrl.h"
#include "game/presentation/TutorialCtrl.h"
#include "game/presentation/TutorialFocus.h"
#include "game/presentation/TutorialManager.h"
#include "game/presentation/UILoading.h"
#include "game/presentation/UILockArea.h"
#include "game/presentation/UITopBotBackground.h"
#include "game/presentation/VibrationSwitch.h"
#include "game/ui/BackupOfferCtrl.h"
#include "game/ui/BackupPopup.h"
#include "game/ui/BaseButton.h"
#include "game/ui/BasePopup.h"
#include "game/ui/BaseText.h"
#include "game/ui/BaseUIDish.h"
#include "game/ui/BoostButton.h"
#include "game/ui/BoostText.h"
#include "game/ui/BuyAllUpgradeButton.h"
#include "game/ui/BuyAmountButton.h"
#include "game/ui/CancelRenovateButton.h"
#include "game/ui/CancelSaveButton.h"
#include "game/ui/ConfirmRenovateButton.h"
#include "game/ui/ConfirmSaveButton.h"
#include "game/ui/ConfirmSavePopup.h"
#include "game/ui/CreditsPopup.h"
#include "game/ui/DetailBoostButton.h"
#include "game/ui/DetailVaultPopup.h"
#include "game/ui/ExitBackupButton.h"
#include "game/ui/ExitDetailVaultButton.h"
#include "game/ui/ExitInvestorButton.h"
#include "game/ui/ExitMapButton.h"
#include "game/ui/ExitRenovateButton.h"
#include "game/ui/ExitTotalBoostButton.h"
#include "game/ui/ExitUpgradeButton.h"
#include "game/ui/ExitVaultButton.h"
#include "game/ui/ExportSaveButton.h"
#include "game/ui/GemText.h"
#include "game/ui/GoldText.h"
#include "game/ui/HidePopupButton.h"
#include "game/ui/HomePopup.h"
#include "game/ui/ImportSaveButton.h"
#include "game/ui/InvestorPopup.h"
#include "game/ui/LeaveGameButton.h"
#include "game/ui/LeavingRow.h"
#include "game/ui/LoadingRenovatePopup.h"
#include "game/ui/LockedRestaurantButton.h"
#include "game/ui/MapButton.h"
#include "game/ui/MapPopup.h"
#include "game/ui/OfflineClaimBaseButton.h"
#include "game/ui/OfflineClaimButton.h"
#include "game/ui/OfflineClaimX2Button.h"
#include "game/ui/OfflinePopup.h"
#include "game/ui/OpenBackupButton.h"
#include "game/ui/OpenButton.h"
#include "game/ui/OpenDetailVaultButton.h"
#include "game/ui/OpenPopup.h"
#include "game/ui/OpenRenovateButton.h"
#include "game/ui/OpenRenovateFromUpgradeButton.h"
#include "game/ui/OpenUpgradeButton.h"
#include "game/ui/OpenVaultButton.h"
#include "game/ui/OutsideTapCloser.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupModel.h"
#include "game/ui/QuitPopup.h"
#include "game/ui/RenovateConfirmPopup.h"
#include "game/ui/RenovatePopup.h"
#include "game/ui/RestaurantItem.h"
#include "game/ui/RestaurantItemCtrl.h"
#include "game/ui/RestoreBackupButton.h"
#include "game/ui/ScreensForPlay.h"
#include "game/ui/ShowPopupButton.h"
#include "game/ui/StatisticsPopup.h"
#include "game/ui/StayInGameButton.h"
#include "game/ui/TakeGoldInvestorButton.h"
#include "game/ui/TotalBoostPopup.h"
#include "game/ui/TotalBoostText.h"
#include "game/ui/TravelButton.h"
#include "game/ui/UIDishInfo.h"
#include "game/ui/UIUnlock.h"
#include "game/ui/UnlockDishButton.h"
#include "game/ui/UnlockVaultButton.h"
#include "game/ui/UpgradeButton.h"
#include "game/ui/UpgradeDishButton.h"
#include "game/ui/UpgradeGenerateItem.h"
#include "game/ui/UpgradeItem.h"
#include "game/ui/UpgradePopup.h"
#include "game/ui/UpgradeRenovateButton.h"
#include "game/ui/UpgradeVaultButton.h"
#include "game/ui/VaultButton.h"
#include "game/ui/VaultGenerateItem.h"
#include "game/ui/VaultItem.h"
#include "game/ui/VaultPopup.h"

// Has to run before other code relies on these types or on the current GameScreens instance. The
// classes of game/ui come first and those of game/presentation second, the reverse of the
// includes, which matters when checking one list against the other.
void RegisterScreensTypes() {
  engine::RegisterClass<BackupOfferCtrl>();
  engine::RegisterClass<BackupPopup>();
  // Base classes are listed in their own right: RestoreBackupButton, for one, names BaseButton as
  // its base in its own registration. The list is sorted by name and not by inheritance, so a
  // class is not placed by what it derives from.
  engine::RegisterClass<BaseButton>();
  engine::RegisterClass<BasePopup>();
  engine::RegisterClass<BaseText>();
  engine::RegisterClass<BaseUIDish>();
  engine::RegisterClass<BoostButton>();
  engine::RegisterClass<BoostText>();
  engine::RegisterClass<BuyAllUpgradeButton>();
  engine::RegisterClass<BuyAmountButton>();
  engine::RegisterClass<CancelRenovateButton>();
  engine::RegisterClass<CancelSaveButton>();
  engine::RegisterClass<ConfirmRenovateButton>();
  engine::RegisterClass<ConfirmSaveButton>();
  engine::RegisterClass<ConfirmSavePopup>();
  engine::RegisterClass<CreditsPopup>();
  // ScreensForPlay::FindBoostText() searches the scene for this type, hidden objects included, and
  // takes the boost text from it.
  engine::RegisterClass<DetailBoostButton>();
  engine::RegisterClass<DetailVaultPopup>();
  engine::RegisterClass<ExitBackupButton>();
  engine::RegisterClass<ExitDetailVaultButton>();
  engine::RegisterClass<ExitInvestorButton>();
  engine::RegisterClass<ExitMapButton>();
  engine::RegisterClass<ExitRenovateButton>();
  engine::RegisterClass<ExitTotalBoostButton>();
  engine::RegisterClass<ExitUpgradeButton>();
  engine::RegisterClass<ExitVaultButton>();
  engine::RegisterClass<ExportSaveButton>();
  engine::RegisterClass<GemText>();
  engine::RegisterClass<GoldText>();
  engine::RegisterClass<HidePopupButton>();
  engine::RegisterClass<HomePopup>();
  engine::RegisterClass<ImportSaveButton>();
  engine::RegisterClass<InvestorPopup>();
  engine::RegisterClass<LeaveGameButton>();
  engine::RegisterClass<LeavingRow>();
  engine::RegisterClass<LoadingRenovatePopup>();
  engine::RegisterClass<LockedRestaurantButton>();
  engine::RegisterClass<MapButton>();
  engine::RegisterClass<MapPopup>();
  engine::RegisterClass<OfflineClaimBaseButton>();
  engine::RegisterClass<OfflineClaimButton>();
  engine::RegisterClass<OfflineClaimX2Button>();
  // ScreensForPlay::ShowOfflinePopup() refreshes the popup only if it is of this class, so a
  // replacement of another type would be shown without that refresh.
  engine::RegisterClass<OfflinePopup>();
  engine::RegisterClass<OpenBackupButton>();
  engine::RegisterClass<OpenButton>();
  engine::RegisterClass<OpenDetailVaultButton>();
  // The same goes for this class: the restaurant's name and picture reach the popup only through a
  // cast to it.
  engine::RegisterClass<OpenPopup>();
  engine::RegisterClass<OpenRenovateButton>();
  engine::RegisterClass<OpenRenovateFromUpgradeButton>();
  engine::RegisterClass<OpenUpgradeButton>();
  engine::RegisterClass<OpenVaultButton>();
  engine::RegisterClass<OutsideTapCloser>();
  // This line covers the manager as a component; its content rules are a separate step at the end.
  engine::RegisterClass<PopupManager>();
  engine::RegisterClass<PopupModel>();
  engine::RegisterClass<QuitPopup>();
  engine::RegisterClass<RenovateConfirmPopup>();
  engine::RegisterClass<RenovatePopup>();
  // Belongs together with the next entry: RestaurantItemCtrl collects its items by this type, and
  // with none found it has nothing to bind.
  engine::RegisterClass<RestaurantItem>();
  engine::RegisterClass<RestaurantItemCtrl>();
  // The row depends on two other things in the content: its reflected index field, and an ancestor
  // object carrying BackupPopup.
  engine::RegisterClass<RestoreBackupButton>();
  engine::RegisterClass<ShowPopupButton>();
  engine::RegisterClass<StatisticsPopup>();
  engine::RegisterClass<StayInGameButton>();
  // Its base RewardedTakeButton has no line here: it is abstract, with Take() left to the
  // subclass, and is not reflected, so only the concrete buttons are registered.
  engine::RegisterClass<TakeGoldInvestorButton>();
  engine::RegisterClass<TotalBoostPopup>();
  engine::RegisterClass<TotalBoostText>();
  engine::RegisterClass<TravelButton>();
  // Found by type from ScreensForPlay::FindDishInfo(), which hands it on as a plain BaseBehaviour.
  engine::RegisterClass<UIDishInfo>();
  engine::RegisterClass<UIUnlock>();
  engine::RegisterClass<UnlockDishButton>();
  engine::RegisterClass<UnlockVaultButton>();
  engine::RegisterClass<UpgradeButton>();
  engine::RegisterClass<UpgradeDishButton>();
  engine::RegisterClass<UpgradeGenerateItem>();
  engine::RegisterClass<UpgradeItem>();
  engine::RegisterClass<UpgradePopup>();
  engine::RegisterClass<UpgradeRenovateButton>();
  engine::RegisterClass<UpgradeVaultButton>();
  engine::RegisterClass<VaultButton>();
  engine::RegisterClass<VaultGenerateItem>();
  engine::RegisterClass<VaultItem>();
  engine::RegisterClass<VaultPopup>();
  // The alphabet starts again here with the classes of game/presentation; a new class goes into
  // the block of its folder.
  engine::RegisterClass<BaseLockedAreaButton>();
  engine::RegisterClass<BuyGoldBaseButton>();
  engine::RegisterClass<BuyGoldNormalButton>();
  engine::RegisterClass<BuyGoldX2Button>();
  engine::RegisterClass<BuyGoldX5Button>();
  // The one entry whose name matches no include above. It stands where CameraWidthFit.h falls in
  // the order, so search for the class name rather than for a header called after it.
  engine::RegisterClass<AspectRatio>();
  engine::RegisterClass<CenterCropImage>();
  engine::RegisterClass<ExitSettingButton>();
  engine::RegisterClass<ExitShopButton>();
  // The other concrete button built on RewardedTakeButton, registered here for the same reason as
  // TakeGoldInvestorButton.
  engine::RegisterClass<FreeGemButton>();
  engine::RegisterClass<GuideHint>();
  engine::RegisterClass<MusicSwitch>();
  engine::RegisterClass<NoThanksButton>();
  engine::RegisterClass<NumberNotationButton>();
  engine::RegisterClass<OpenSettingButton>();
  engine::RegisterClass<OpenShopButton>();
  engine::RegisterClass<OpenShopEndButton>();
  engine::RegisterClass<RateButton>();
  engine::RegisterClass<RateCtrl>();
  engine::RegisterClass<RatePopup>();
  engine::RegisterClass<ServicesInitializer>();
  engine::RegisterClass<SettingChoiceButton>();
  engine::RegisterClass<SettingPopup>();
  engine::RegisterClass<ShopPopup>();
  engine::RegisterClass<ShopSafeArea>();
  engine::RegisterClass<SoundSwitch>();
  engine::RegisterClass<SwtichBaseButton>();
  engine::RegisterClass<TapToPlayButton>();
  engine::RegisterClass<TextSizeButton>();
  // ScreensForPlay::HoldCameraCloser() acts only on a camera of this class and leaves others as
  // they are.
  engine::RegisterClass<TouchCameraCtrl>();
  engine::RegisterClass<TouchDownCtrl>();
  engine::RegisterClass<TutorialCtrl>();
  engine::RegisterClass<TutorialFocus>();
  // ScreensForPlay reaches it through Instance() and not through a scene search, and reports no
  // tutorial while there is none.
  engine::RegisterClass<TutorialManager>();
  engine::RegisterClass<UILoading>();
  engine::RegisterClass<UILockArea>();
  engine::RegisterClass<UITopBotBackground>();
  engine::RegisterClass<VibrationSwitch>();
  // Called after the whole list, so the rules can count on the classes above being registered. It
  // is a static call and needs no PopupManager in a scene.
  PopupManager::RegisterContentRules();
  // Comes last, so that by the time the simulation can reach the screens through this instance,
  // the classes and rules are in place.
  ScreensForPlay::Install();
}
