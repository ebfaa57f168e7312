#pragma once
// The two one-time guided tutorials. The upgrade tutorial starts in the first restaurant of the first
// city the first time some upgrade becomes affordable (UpgradeCtrl::OnUpgradeStatusChanged(true)); the
// vault tutorial starts in the second restaurant of the first city when the player presses the opening
// popup's button (OpenButton::OnShowTutorialVault). Each creates its overlay (a TutorialCtrl template)
// under the UI canvas; the game's buttons call NextTutorial() after their own work, so a step only
// passes on the action it asks for.
//
// Contracts:
// - A tutorial's saved flag ("TUTORIAL_UPGRADE" / "TUTORIAL_VAULT") is written when it starts, before
//   the overlay is created: a tutorial that was started never shows again, also after a restart in
//   the middle of it. isShowTutorial is not saved, so after a restart the screen is not busy.
// - IsShowTutorial() is true from the start of a tutorial until Done(); the popup manager reports the
//   screen busy for that whole time.
// - Starting hides every popup first. A missing canvas or overlay template makes the start do nothing
//   (and leaves the flag unset), so the screen can never be left busy without an overlay.
// - OnShowTutorialUpgrade is raised after the upgrade overlay exists; OnTutorialDone after Done() has
//   cleared the state.
// - NextTutorial() in the vault tutorial's step 1 (the unlock) first opens the detail popup of
//   `tipJar`, then advances.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"
#include "game/base/GameEvents.h"
#include "game/presentation/TutorialCtrl.h"

namespace engine {
class Template;
}
class VaultSO;

class TutorialManager : public BaseBehaviour {
  ENGINE_REFLECT(TutorialManager)

 public:
  // The object name the vault tutorial's overlay must have.
  static constexpr const char* kVaultTutorialName = "VaultTutorial";

  // Raised after the upgrade tutorial's overlay is created.
  static engine::Event<> OnShowTutorialUpgrade;
  // Raised when any tutorial passes its last step.
  static inline engine::Event<>& OnTutorialDone = GameEvents::OnTutorialDone;  // heard by the layers below

  static TutorialManager* Instance() { return instance.Get(); }

  // The last one created wins.
  void OnCreated() override;
  // `canvas`: the scene's root object named "Canvas" when the content left it empty.
  void LoadComponents() override;
  // Subscribes the two start handlers (released on deactivation).
  void OnActivated() override;

  // True from the start of a tutorial until its last step is passed.
  bool IsShowTutorial() const { return isShowTutorial; }
  void SetIsShowTutorial(bool v) { isShowTutorial = v; }
  // Advances the running tutorial by one step; nothing when none runs.
  void NextTutorial();
  // Called by the overlay after its last step: no tutorial runs any more.
  void Done();

  // Handler of UpgradeCtrl::OnUpgradeStatusChanged: starts the upgrade tutorial where it belongs.
  void UpgradeStatusChangedHandle(bool canUpgrade);
  // Handler of OpenButton::OnShowTutorialVault: starts the vault tutorial where it belongs.
  void ShowTutorialVaultHandle();

  TutorialCtrl* Tutorial() const { return tutorial.Get(); }
  engine::SceneObject* Canvas() const { return canvas.Get(); }
  VaultSO* TipJar() const { return tipJar; }
  engine::Template* TutorialUpgrade() const { return tutorialUpgrade; }
  engine::Template* TutorialVault() const { return tutorialVault; }

 private:
  static engine::Ref<TutorialManager> instance;

  // Creates the overlay of `tpl` under the canvas and marks a tutorial as running; false (and
  // nothing changed) without a canvas or template.
  bool StartTutorial(engine::Template* tpl, bool upgradeTutorial);
  engine::SceneObject* FindCanvas() const;

  engine::ObjectRef canvas;
  engine::Template* tutorialUpgrade = nullptr;
  engine::Template* tutorialVault = nullptr;
  VaultSO* tipJar = nullptr;
  engine::Ref<TutorialCtrl> tutorial;
  bool isShowTutorial = false;
};
