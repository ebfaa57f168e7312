#include "game/ui/UpgradeItem.h"

#include <algorithm>

#include "engine/content/FieldTraits.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/data/NumberFormat.h"
#include "game/data/Upgrade.h"
#include "game/economy/GoldCtrl.h"
#include "game/ui/PriceLook.h"

ENGINE_REGISTER_COMPONENT(UpgradeItem, BaseBehaviour) {
  t.Field("thumbImage", &UpgradeItem::thumbImage)
      .Field("titleText", &UpgradeItem::titleText)
      .Field("desText", &UpgradeItem::desText)
      .Field("priceText", &UpgradeItem::priceText)
      .Field("upgradeButton", &UpgradeItem::upgradeButton);
}

namespace {
double GoldHeld() {
  const GoldCtrl* gold = GoldCtrl::Instance();
  return gold ? gold->Value() : 0.0;
}

template <class T>
void Find(const UpgradeItem& self, engine::Ref<T>& field, std::string_view name) {
  if (field) return;
  if (engine::SceneObject* o = self.FindChildByName(name)) field = o->GetComponent<T>();
}
}  // namespace

void UpgradeItem::LoadComponents() {
  BaseBehaviour::LoadComponents();
  Find(*this, thumbImage, "ThumbImage");
  Find(*this, titleText, "TitleText");
  Find(*this, desText, "DesText");
  Find(*this, priceText, "PriceText");
  Find(*this, upgradeButton, "UpgradeButton");
}

void UpgradeItem::OnActivated() {
  BaseBehaviour::OnActivated();
  Listen(GoldCtrl::OnGoldChanged, [this](double gold) { GoldChangeHandle(gold); });
  UpdateButton(GoldHeld());
}

void UpgradeItem::OnDeactivated() {
  BaseBehaviour::OnDeactivated();
  if (leaving_) FinishLeaving();
}

void UpgradeItem::Leave() {
  engine::CanvasGroup* group = Object()->GetComponent<engine::CanvasGroup>();
  if (!group || !ActiveInScene()) {
    Object()->SetActive(false);
    return;
  }
  if (leaving_) return;
  leaving_ = true;
  group->SetAlpha(0.0f);
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  StartSequence(LeaveSequence());
}

engine::Sequence UpgradeItem::LeaveSequence() {
  // Real time, as the rest of the UI: a double tap is as fast at any game speed.
  double settled = 0.0;
  while (settled < kSettleSeconds) {
    co_await engine::NextFrame();
    settled = engine::Input::PointerDown() ? 0.0 : settled + GetScene()->RealDeltaTime();
  }
  if (engine::LayoutElement* element = Object()->GetComponent<engine::LayoutElement>()) {
    const engine::RectTransform* rect = engine::RectTransform::Of(Object());
    restHeight_ = element->PreferredHeight();
    const float from = restHeight_ >= 0.0f ? restHeight_ : (rect ? rect->Size().y : 0.0f);
    double closed = 0.0;
    while (closed < kCloseSeconds) {
      co_await engine::NextFrame();
      if (!engine::Input::PointerDown()) closed += GetScene()->RealDeltaTime();
      element->SetPreferredHeight(from * static_cast<float>(1.0 - std::min(1.0, closed / kCloseSeconds)));
    }
  }
  FinishLeaving();
}

void UpgradeItem::FinishLeaving() {
  leaving_ = false;
  if (engine::CanvasGroup* group = Object()->GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(1.0f);
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
  }
  if (restHeight_ != kNoRestHeight)
    if (engine::LayoutElement* element = Object()->GetComponent<engine::LayoutElement>())
      element->SetPreferredHeight(restHeight_);
  restHeight_ = kNoRestHeight;
  Object()->SetActive(false);
}

void UpgradeItem::BindData(::Upgrade* value) {
  upgrade = value;
  UpdateUI();
}

void UpgradeItem::UpdateUI() {
  if (!upgrade) return;
  if (engine::Image* i = thumbImage.Get()) i->SetSprite(upgrade->Sprite());
  if (engine::Text* t = titleText.Get()) t->SetText(upgrade->Title());
  if (engine::Text* t = desText.Get()) t->SetText(upgrade->Des());
  if (engine::Text* t = priceText.Get()) t->SetText(NumberFormat::Format(upgrade->Price()));
  UpdateButton(GoldHeld());
}

void UpgradeItem::UpdateButton(double gold) {
  if (!upgrade) return;
  PriceLook::Show(upgradeButton.Get(), gold >= upgrade->Price(), PriceLook::Unaffordable::Refuse);
}
