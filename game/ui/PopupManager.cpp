/*
 * Popups are made on demand from an authored list and kept for reuse, with showing and hiding done
 * by activation. The content check tests each list entry before play, so ShowPopup can normally
 * trust that a name yields a popup of that name. Lookups go to the created popups first and to the
 * templates only when none is alive. Stacking is held in the sibling order under the common
 * parent, which is how Back finds the popup on top.
 */
#include "game/ui/PopupManager.h"

#include <string>

#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Template.h"
#include "engine/core/Application.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/presentation/TouchCameraCtrl.h"
#include "game/presentation/TutorialManager.h"
#include "game/presentation/UILoading.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UiRoot.h"

ENGINE_REGISTER_COMPONENT(PopupManager, BaseBehaviour) {
  t.Field("popupParents", &PopupManager::popupParents)
      .Field("listPopup", &PopupManager::listPopup)
      .Field("loading", &PopupManager::loading);
}

engine::SceneSingleton<PopupManager> PopupManager::instance;

namespace {

// Walks the whole tree depth first, the object itself included, and does not look at active state,
// so managers on inactive objects are checked too.
void CollectManagers(const engine::SceneObject& o, std::vector<const PopupManager*>& out) {
  for (size_t i = 0; i < o.ComponentCount(); ++i)
    if (auto* m = dynamic_cast<const PopupManager*>(o.ComponentAt(i))) out.push_back(m);
  for (size_t i = 0; i < o.ChildCount(); ++i) CollectManagers(*o.Child(i), out);
}

// A popup list that names a template without a popup, or a popup of another name, would show the
// wrong screen (or none) at run time; say so when the content loads.
bool CheckPopupList(const engine::AssetDatabase& assets, engine::ContentError& error) {
  // Stops at the first bad entry, so one load reports one error. The tests run from cheap to deep,
  // and each relies on those before it: the template and its root must exist before the root's
  // component is read.
  for (const engine::Template* tpl : assets.All<engine::Template>()) {
    for (size_t r = 0; r < tpl->RootCount(); ++r) {
      std::vector<const PopupManager*> managers;
      CollectManagers(*tpl->RootAt(r), managers);
      for (const PopupManager* manager : managers) {
        const auto& list = manager->ListPopup();
        for (size_t i = 0; i < list.size(); ++i) {
          const PopupModel& model = list[i];
          const std::string name(engine::EnumName(model.PopupName()));
          // Always returns false, so a failed test can fill in the error and leave the check in
          // one statement.
          auto fail = [&](const std::string& what) {
            error.file = tpl->SourceFile().empty() ? tpl->Name() : tpl->SourceFile();
            error.place = "PopupManager/listPopup/" + std::to_string(i);
            error.message = what;
            return false;
          };
          if (model.PopupName() == PopupName::HOME)
            return fail("HOME is the home overlay of the scene; expected no popup list entry for it");
          // Compares with earlier entries only, so the later of two is reported: SHOP at 0 and 3
          // gives "PopupManager/listPopup/3". A duplicate could never be shown, as
          // GetPopupTemplate takes the first match.
          for (size_t j = 0; j < i; ++j)
            if (list[j].PopupName() == model.PopupName()) return fail("popup " + name + " is listed twice");
          const engine::Template* popup = model.Template();
          if (!popup || !popup->Root()) return fail("popup " + name + " has no template");
          const BasePopup* base = popup->Root()->GetComponent<BasePopup>();
          if (!base)
            return fail("template \"" + popup->Name() + "\" of popup " + name +
                        " has no popup component on its root; expected one whose name is " + name);
          if (base->GetName() != model.PopupName())
            return fail("template \"" + popup->Name() + "\" is the popup " +
                        std::string(engine::EnumName(base->GetName())) + "; expected " + name);
        }
      }
    }
  }
  return true;
}

}  // namespace

void PopupManager::RegisterContentRules() {
  engine::ContentLoader::RegisterValidator("every popup list entry makes a popup of its name", CheckPopupList);
}

void PopupManager::LoadComponents() {
  BaseBehaviour::LoadComponents();
  engine::Scene* scene = GetScene();
  if (!scene) return;
  // References set in content win; the scene is searched only for those left empty.
  if (!popupParents) {
    if (engine::SceneObject* canvas = UiRoot::Find(scene)) popupParents = FindChildByName(canvas, "MainUI");
  }
  if (!loading) {
    if (UILoading* ui = scene->FindObjectOfType<UILoading>(true)) loading = ui->Object();
  }
}

void PopupManager::OnCreated() {
  BaseBehaviour::OnCreated();
  if (!instance) instance = this;
  if (engine::SceneObject* l = loading.Get()) l->SetActive(true);
}

// Hidden popups are found too, since active state is not tested; this is what lets a later show
// reuse them.
BasePopup* PopupManager::FindOnScene(PopupName popupName) const {
  for (const engine::Ref<BasePopup>& p : listPopupOnScene)
    if (BasePopup* popup = p.Get(); popup && popup->GetPopupName() == popupName) return popup;
  return nullptr;
}

engine::Template* PopupManager::GetPopupTemplate(PopupName popupName) const {
  for (const PopupModel& model : listPopup)
    if (model.PopupName() == popupName) return model.Template();
  return nullptr;
}

// Returns nullptr when no popup could be made, so callers must test the result before using it.
BasePopup* PopupManager::ShowPopup(PopupName popupName) {
  if (BasePopup* popup = FindOnScene(popupName)) {
    // Moving it to the end is needed on reuse: a popup created early would otherwise stay beneath
    // those made after it, and TopPopup would pick the wrong one.
    popup->SetActive(true);
    popup->Object()->SetAsLastSibling();
    return popup;
  }
  engine::Template* tpl = GetPopupTemplate(popupName);
  if (!tpl || !tpl->Root()) return nullptr;
  engine::SceneObject* parent = popupParents.Get();
  if (!parent) {
    engine::LogError("mivok - ShowPopup " + std::string(engine::EnumName(popupName)) +
                     ": no popup parent (\"MainUI\" under \"Canvas\")");
    return nullptr;
  }
  engine::SceneObject* made = GetScene()->Instantiate(*tpl->Root(), parent);
  if (!made) return nullptr;
  // Replaces whatever name the new instance got, as buttons look the popup up by its template's
  // name.
  made->SetName(tpl->Name());
  BasePopup* popup = made->GetComponent<BasePopup>();
  if (!popup) {
    // The content check refuses such a list; an instance nobody tracks would be made again and again.
    engine::LogError("mivok - ShowPopup " + std::string(engine::EnumName(popupName)) + ": template \"" + tpl->Name() +
                     "\" has no popup component");
    GetScene()->Destroy(made);
    return nullptr;
  }
  // Tracked only once the component is known to exist; from here on FindOnScene returns this
  // instance instead of making another.
  listPopupOnScene.emplace_back(popup);
  return popup;
}

// Returns the popup even if it was already hidden, so a non-null result does not mean that it was
// showing.
BasePopup* PopupManager::HidePopup(PopupName popupName) {
  BasePopup* popup = FindOnScene(popupName);
  if (popup) popup->SetActive(false);
  return popup;
}

void PopupManager::HideAllPopup() {
  // Hiding runs deactivation hooks, which may show another popup and grow the list; walk a copy.
  const std::vector<engine::Ref<BasePopup>> created = listPopupOnScene;
  for (const engine::Ref<BasePopup>& p : created)
    if (BasePopup* popup = p.Get()) popup->SetActive(false);
}

void PopupManager::OnActivated() {
  BaseBehaviour::OnActivated();
  Listen(engine::Application::OnBack, [this] { Back(); });
}

// Sibling indices can be compared because ShowPopup puts its popups under one parent. With active
// popups at 2 and 5 and a hidden one at 7, the result is the one at 5. Starting from -1 lets index
// 0 count.
BasePopup* PopupManager::TopPopup() const {
  BasePopup* top = nullptr;
  int topIndex = -1;
  for (const engine::Ref<BasePopup>& p : listPopupOnScene) {
    BasePopup* popup = p.Get();
    if (!popup || !popup->Object()->ActiveInScene()) continue;
    const int index = popup->Object()->SiblingIndex();
    if (index > topIndex) {
      top = popup;
      topIndex = index;
    }
  }
  return top;
}

// Shared guard of HideTopPopup and Back: neither closes anything behind the loading overlay or a
// tutorial step.
bool PopupManager::HoldsScreen() const {
  if (const engine::SceneObject* l = loading.Get(); l && l->ActiveInScene()) return true;
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial && tutorial->IsShowTutorial();
}

bool PopupManager::HideTopPopup() {
  if (HoldsScreen()) return false;
  BasePopup* top = TopPopup();
  return top && top->Close();
}

// Takes the first of these that applies and stops: top popup, then the camera's open info, then
// the quit question.
void PopupManager::Back() {
  if (HoldsScreen()) return;
  if (BasePopup* top = TopPopup()) {
    // The result of Close is ignored on purpose of order: a popup that refuses to close still uses
    // up the press, so the quit question does not appear over it.
    top->Close();
    return;
  }
  engine::Scene* scene = GetScene();
  if (TouchCameraCtrl* touch = scene ? scene->FindObjectOfType<TouchCameraCtrl>() : nullptr;
      touch && touch->IsShowInfo()) {
    touch->CloseInfo();
    return;
  }
  if (engine::Application::GetPlatform().CanQuit()) ShowPopup(PopupName::QUIT);
}

// Wider than HoldsScreen, as any active popup counts as well.
bool PopupManager::IsShowPopup() const {
  if (const engine::SceneObject* l = loading.Get(); l && l->ActiveInScene()) return true;
  if (const TutorialManager* tutorial = TutorialManager::Instance(); tutorial && tutorial->IsShowTutorial())
    return true;
  for (const engine::Ref<BasePopup>& p : listPopupOnScene)
    if (const BasePopup* popup = p.Get(); popup && popup->Object()->ActiveInScene()) return true;
  return false;
}
