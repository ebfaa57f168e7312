#pragma once
// The single owner of the popups. A popup is created from its template (the `listPopup` entry of its
// name) on its first ShowPopup, under `popupParents`, named exactly like its template (its buttons
// find it by that name), and is never destroyed; later shows reuse it.
//
// Contracts:
// - ShowPopup activates the popup and moves it to the last place among its siblings, so the popup
//   shown last is drawn above the others. It returns the popup (callers that need the concrete
//   class cast it and set it up at once) or nullptr when the name has no popup and no template.
// - listPopupOnScene only grows, in order of creation, one entry per name. An entry whose object was
//   destroyed by other means is skipped, so the next show creates a fresh one.
// - IsShowPopup: the loading overlay is active, or a tutorial step is showing, or any created popup
//   is active (also while it plays its hide clip). The touch input asks it every frame.
// - The home overlay is a popup of the scene, never on this list.
//
// Creation: LoadComponents fills `popupParents` (the child "MainUI" of the object "Canvas") and
// `loading` (the object of the UILoading component, inactive ones too); the first manager becomes
// the instance (a second one neither replaces it nor is destroyed); the loading overlay is activated,
// so the game starts behind the loading screen.
#include <vector>

#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"
#include "game/ui/PopupModel.h"
#include "game/ui/PopupName.h"

class BasePopup;

namespace engine {
class Template;
}

class PopupManager : public BaseBehaviour {
  ENGINE_REFLECT(PopupManager)

 public:
  static PopupManager* Instance() { return instance.Get(); }

  void OnCreated() override;
  void LoadComponents() override;

  BasePopup* ShowPopup(PopupName popupName);
  // The popup asked to hide, or nullptr when that name was never shown.
  BasePopup* HidePopup(PopupName popupName);
  // Asks every created popup to hide, in creation order, shown or not.
  void HideAllPopup();
  // Back (a phone's back gesture, the Escape key): hides the popup drawn on top (the last shown, as
  // every show brings its popup to the front), the way its own close button would. Nothing while the
  // loading screen or a tutorial step holds the screen, or while the top popup is already hiding.
  // True when a popup was hidden.
  bool HideTopPopup();
  bool IsShowPopup() const;

  engine::SceneObject* PopupParents() const { return popupParents.Get(); }
  engine::SceneObject* Loading() const { return loading.Get(); }
  const std::vector<PopupModel>& ListPopup() const { return listPopup; }
  void SetListPopup(std::vector<PopupModel> v) { listPopup = std::move(v); }
  const std::vector<engine::Ref<BasePopup>>& ListPopupOnScene() const { return listPopupOnScene; }

 private:
  static engine::Ref<PopupManager> instance;

  // The first created popup of that name still alive, or nullptr.
  BasePopup* FindOnScene(PopupName popupName) const;
  engine::Template* GetPopupTemplate(PopupName popupName) const;

  engine::ObjectRef popupParents;
  std::vector<PopupModel> listPopup;
  std::vector<engine::Ref<BasePopup>> listPopupOnScene;
  engine::ObjectRef loading;
};
