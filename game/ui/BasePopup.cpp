#include "game/ui/BasePopup.h"

#include <vector>

#include "game/ui/BaseButton.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(BasePopup, BaseBehaviour) { t.Field("anim", &BasePopup::anim); }

void BasePopup::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!anim) anim = Object()->GetComponent<engine::StateAnimator>();
  if (engine::StateAnimator* a = anim.Get(); a && !followingAnim_) {
    followingAnim_ = true;
    // Subscribed for the popup's whole life, with the popup as owner, and never disconnected: the
    // entry lives in the animator's own event and is skipped once the popup is gone, so no connection
    // can outlive the event it points into.
    a->AnimationEvent().Subscribe([this](const std::string& name) { HandleAnimationEvent(name); }, Id());
  }
}

void BasePopup::HandleAnimationEvent(const std::string& name) {
  if (name == kInvisibleEvent) Invisible();
}

void BasePopup::SetActive(bool active) {
  engine::StateAnimator* a = anim.Get();
  if (active) {
    if (a && Object()->ActiveInScene() && a->GetBool(kHideParameter)) a->SetBool(kHideParameter, false);
    Visible();
    return;
  }
  // Only a popup on screen has a hide clip to play; a hidden one stays hidden.
  if (a && Object()->ActiveInScene()) {
    a->SetBool(kHideParameter, true);
    return;
  }
  Invisible();
}

void BasePopup::Visible() { Object()->SetActive(true); }

void BasePopup::Invisible() { Object()->SetActive(false); }

bool BasePopup::IsHiding() const {
  const engine::StateAnimator* a = anim.Get();
  return a && Object()->ActiveInScene() && a->GetBool(kHideParameter);
}

bool BasePopup::Close() {
  if (!Closable() || !Object()->ActiveInScene() || IsHiding()) return false;
  std::vector<BaseButton*> buttons;
  Object()->GetComponentsInChildren<BaseButton>(buttons, false);
  for (BaseButton* b : buttons) {
    if (!b->ClosesPopup()) continue;
    if (!b->AcceptsPress()) return false;
    b->OnClick();
    return true;
  }
  SetActive(false);
  return true;
}
