/*
 * Starts at most one tutorial overlay at a time, in answer to upgrade and vault events, and tracks
 * it until it ends. Both handlers check the saved progress and then go through StartTutorial,
 * which creates the overlay from its template and keeps its TutorialCtrl. NextTutorial advances
 * that controller, which calls Done after its last step; Done drops the reference, so another
 * tutorial can start.
 */
#include "game/presentation/TutorialManager.h"

#include "engine/content/FieldTraits.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/data/Prefs.h"
#include "game/data/VaultSO.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/presentation/TutorialCtrl.h"
#include "game/ui/DetailVaultPopup.h"
#include "game/ui/OpenButton.h"
#include "game/ui/PopupManager.h"

ENGINE_REGISTER_COMPONENT(TutorialManager, BaseBehaviour) {
  t.Field("canvas", &TutorialManager::canvas)
      .Field("tutorialUpgrade", &TutorialManager::tutorialUpgrade)
      .Field("tutorialVault", &TutorialManager::tutorialVault)
      .Field("tipJar", &TutorialManager::tipJar);
}

engine::Event<> TutorialManager::OnShowTutorialUpgrade;
engine::Ref<TutorialManager> TutorialManager::instance;

void TutorialManager::OnCreated() {
  BaseBehaviour::OnCreated();
  instance = this;
}

void TutorialManager::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!canvas) canvas = FindCanvas();
}

engine::SceneObject* TutorialManager::FindCanvas() const {
  engine::Scene* scene = GetScene();
  if (!scene) return nullptr;
  // The canvas is a root; a root is preferred over a deeper object that happens to share the name.
  for (size_t i = 0; i < scene->RootCount(); ++i)
    if (engine::SceneObject* root = scene->Root(i); root->Name() == "Canvas") return root;
  return scene->Find("Canvas", true);
}

void TutorialManager::OnActivated() {
  BaseBehaviour::OnActivated();
  Listen(UpgradeCtrl::OnUpgradeStatusChanged, [this](bool canUpgrade) { UpgradeStatusChangedHandle(canUpgrade); });
  Listen(OpenButton::OnShowTutorialVault, [this] { ShowTutorialVaultHandle(); });
}

void TutorialManager::UpgradeStatusChangedHandle(bool canUpgrade) {
  // Restricted to the first restaurant of the first city, both counted from 0, and to a player
  // whose upgrade tutorial is not yet saved as shown.
  if (!canUpgrade || Prefs::City() != 0 || Prefs::Restaurant() != 0 || Prefs::IsTutorialUpgrade()) return;
  // Listeners hear of the tutorial only when an overlay really started, not when one was already
  // running or could not be created.
  if (!StartTutorial(tutorialUpgrade, true)) return;
  if (OnShowTutorialUpgrade.HasSubscribers()) OnShowTutorialUpgrade.Raise();
}

void TutorialManager::ShowTutorialVaultHandle() {
  if (Prefs::City() != 0 || Prefs::Restaurant() != 1 || Prefs::IsTutorialVault()) return;
  StartTutorial(tutorialVault, false);
}

bool TutorialManager::StartTutorial(engine::Template* tpl, bool upgradeTutorial) {
  // Only one overlay is referenced at a time; the two cannot both start (they need different
  // restaurants), so a running one simply stays.
  if (tutorial) return false;
  // Looked up again because the canvas may not have been found when the components were loaded.
  if (!canvas) canvas = FindCanvas();
  engine::SceneObject* parent = canvas.Get();
  engine::Scene* scene = GetScene();
  const engine::SceneObject* root = tpl ? tpl->Root() : nullptr;
  if (!parent || !root || !scene) {
    engine::LogWarning(std::string("mivok - tutorial not started: ") + (!root ? "no overlay template" : "no Canvas"));
    return false;
  }
  isShowTutorial = true;
  if (PopupManager* popups = PopupManager::Instance()) popups->HideAllPopup();
  // Saved before the overlay exists: a game closed in the middle never shows it again.
  if (upgradeTutorial)
    Prefs::SetIsTutorialUpgrade(true);
  else
    Prefs::SetIsTutorialVault(true);
  engine::SceneObject* overlay = scene->Instantiate(*root, parent);
  // The copy takes the template's exact name because NextTutorial recognises the vault tutorial by
  // comparing it with kVaultTutorialName.
  overlay->SetName(root->Name());
  tutorial = overlay->GetComponent<TutorialCtrl>();
  if (!tutorial) {
    // An overlay without its controller could never end; drop it rather than block the screen.
    engine::LogWarning("mivok - tutorial overlay \"" + root->Name() + "\" has no TutorialCtrl");
    scene->Destroy(overlay);
    isShowTutorial = false;
    return false;
  }
  return true;
}

void TutorialManager::NextTutorial() {
  TutorialCtrl* running = tutorial.Get();
  if (!running) return;
  // Index is read before Next moves it on, so this runs when leaving the second step. The detail
  // popup is requested first, and only then does Next show the third step.
  if (running->Object()->Name() == kVaultTutorialName && running->Index() == 1) {
    if (PopupManager* popups = PopupManager::Instance()) {
      if (auto* detail = dynamic_cast<DetailVaultPopup*>(popups->ShowPopup(PopupName::VAULT_DETAIL)))
        detail->SetVault(tipJar);
    }
  }
  running->Next();
}

// TutorialCtrl calls this before it deactivates the overlay, so OnTutorialDone listeners run while
// the overlay object is still active. The state is cleared before the event, so they already see
// no tutorial running.
void TutorialManager::Done() {
  tutorial.Reset();
  isShowTutorial = false;
  if (OnTutorialDone.HasSubscribers()) OnTutorialDone.Raise();
}
