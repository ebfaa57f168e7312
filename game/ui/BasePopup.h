#pragma once
// Base of every popup: a scene object created once from its template by the PopupManager and then only
// shown and hidden (activated and deactivated), never destroyed. GetName() returns the popup's own
// PopupName.
//
// Hiding: with an animation state machine (`anim`, the StateAnimator on the popup's object) hiding
// sets its bool "Hide"; the popup stays active while the hide clip plays, and the clip's end event
// "Invisible" deactivates it. Deactivation resets "Hide", so the next show plays the show clip.
// Without an animator the popup hides at once. Showing a popup that is still playing its hide clip
// takes the hide back (the show clip plays again) instead of letting it vanish after being shown.
//
// Subclasses that override LoadComponents call BasePopup::LoadComponents() first.
#include "engine/animation/StateAnimator.h"
#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"
#include "game/ui/PopupName.h"

class BasePopup : public BaseBehaviour {
  ENGINE_REFLECT(BasePopup)

 public:
  static constexpr const char* kHideParameter = "Hide";
  static constexpr const char* kInvisibleEvent = "Invisible";

  virtual PopupName GetName() const = 0;
  PopupName GetPopupName() const { return GetName(); }

  // Fills `anim` from the popup's own object when the content left it empty, and follows the
  // animator's end events.
  void LoadComponents() override;

  // true: Visible(). false: the hide clip when there is one (and the popup is showing), else Invisible().
  void SetActive(bool active);
  // Activates the popup's object.
  void Visible();
  // Deactivates the popup's object; called by the hide clip's end event.
  void Invisible();
  // True while the hide clip plays (the popup is still active then).
  bool IsHiding() const;

  engine::StateAnimator* Anim() const { return anim.Get(); }

 protected:
  engine::Ref<engine::StateAnimator> anim;

 private:
  void HandleAnimationEvent(const std::string& name);
  bool followingAnim_ = false;
};
