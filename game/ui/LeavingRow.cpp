/*
 * Hides a row at once but gives up its space later. Leave starts Begin, which makes the row
 * invisible and runs LeaveSequence; the sequence waits for a quiet screen, shrinks the height and
 * calls Finish. Deactivation midway also ends in Finish, so the row's look is restored on either
 * path, ready for reuse.
 */
#include "game/ui/LeavingRow.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(LeavingRow, BaseBehaviour) {}

void LeavingRow::Leave(engine::SceneObject* row) {
  if (!row) return;
  // A sequence is not needed for a row nobody sees. Clearing the row's own active flag keeps it
  // hidden when an inactive ancestor is switched on again.
  if (!row->ActiveInScene()) {
    row->SetActive(false);
    return;
  }
  LeavingRow* leaving = row->GetComponent<LeavingRow>();
  if (!leaving) leaving = row->AddComponent<LeavingRow>();
  leaving->Begin();
}

bool LeavingRow::IsLeaving(const engine::SceneObject* row) {
  const LeavingRow* leaving = row ? row->GetComponent<LeavingRow>() : nullptr;
  return leaving && leaving->leaving_;
}

void LeavingRow::Begin() {
  // A second call must not restart the wait or start a second sequence.
  if (leaving_) return;
  leaving_ = true;
  engine::CanvasGroup* group = Object()->GetComponent<engine::CanvasGroup>();
  if (!group) group = Object()->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0.0f);
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  StartSequence(LeaveSequence());
}

void LeavingRow::OnDeactivated() {
  BaseBehaviour::OnDeactivated();
  if (leaving_) Finish();
}

engine::Sequence LeavingRow::LeaveSequence() {
  double settled = 0.0;
  while (settled < kSettleSeconds) {
    co_await engine::NextFrame();
    // A press sets the wait back to zero: 0.2 s of quiet followed by a touch still needs the full
    // 0.3 s after the finger lifts.
    settled = engine::Input::PointerDown() ? 0.0 : settled + GetScene()->RealDeltaTime();
  }
  if (engine::LayoutElement* element = Object()->GetComponent<engine::LayoutElement>()) {
    const engine::RectTransform* rect = engine::RectTransform::Of(Object());
    restHeight_ = element->PreferredHeight();
    // A negative preferred height gives no size to shrink from, so the current rect height is
    // used; restHeight_ keeps the negative value for Finish to put back.
    const float from = restHeight_ >= 0.0f ? restHeight_ : (rect ? rect->Size().y : 0.0f);
    double closed = 0.0;
    while (closed < kCloseSeconds) {
      co_await engine::NextFrame();
      // A press here only pauses the closing, unlike the wait above. From a height of 100, 0.075 s
      // of closing leaves 50.
      if (!engine::Input::PointerDown()) closed += GetScene()->RealDeltaTime();
      element->SetPreferredHeight(from * static_cast<float>(1.0 - std::min(1.0, closed / kCloseSeconds)));
    }
  }
  Finish();
}

void LeavingRow::Finish() {
  // Cleared before SetActive(false) below, because that call leads to OnDeactivated, which would
  // otherwise call Finish again.
  leaving_ = false;
  if (engine::CanvasGroup* group = Object()->GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(1.0f);
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
  }
  // The marker means the gap never began to close, so the height was not touched and must not be
  // overwritten.
  if (restHeight_ != kNoRestHeight)
    if (engine::LayoutElement* element = Object()->GetComponent<engine::LayoutElement>())
      element->SetPreferredHeight(restHeight_);
  restHeight_ = kNoRestHeight;
  Object()->SetActive(false);
}
