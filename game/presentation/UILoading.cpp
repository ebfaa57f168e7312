/*
 * Runs the start-up screen as two independent sequences begun on the first frame, so an unanswered
 * permission prompt never holds up the bar. LoadComponents fills the handles that the later steps
 * read. Each step checks its handle first, so a missing part is skipped and the rest still runs.
 */
#include "game/presentation/UILoading.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/platform/NotificationService.h"
#include "engine/render/Text.h"
#include "engine/store/KeyValueStore.h"

ENGINE_REGISTER_COMPONENT(UILoading, BaseBehaviour) {
  t.Field("button", &UILoading::button)
      .Field("slider", &UILoading::slider)
      .Field("fill", &UILoading::fill)
      .Field("saveNotice", &UILoading::saveNotice)
      .Field("timeLoading", &UILoading::timeLoading);
}

namespace {
constexpr double kPermissionDelay = 1.0;
}

void UILoading::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!button) button = FindChildByName("TapToPlayButton");
  if (!slider) slider = FindChildByName("Slider");
  if (!saveNotice) saveNotice = FindChildByName("SaveNotice");
  if (!fill)
    if (engine::SceneObject* f = FindChildByName("Fill")) fill = f->GetComponent<engine::Image>();
}

void UILoading::OnCreated() {
  BaseBehaviour::OnCreated();
  if (engine::SceneObject* b = button.Get()) b->SetActive(false);
  ShowSaveNotice();
}

void UILoading::ShowSaveNotice() {
  engine::SceneObject* notice = saveNotice.Get();
  if (!notice) return;
  const std::string problem = engine::KeyValueStore::Current().SavingProblem();
  // Set in both cases, so a panel authored visible is hidden again when saving works.
  notice->SetActive(!problem.empty());
  if (problem.empty()) return;
  engine::SceneObject* message = FindChildByName(notice, "Message");
  if (auto* text = message ? message->GetComponent<engine::Text>() : nullptr)
    text->SetText("Progress is not being saved: " + problem);
}

void UILoading::OnFirstUpdate() {
  BaseBehaviour::OnFirstUpdate();
  RequestNotificationPermission();
  StartSequence(Loading());
}

void UILoading::RequestNotificationPermission() { StartSequence(Permission()); }

engine::Sequence UILoading::Loading() {
  double elapsed = 0.0;
  const double total = static_cast<double>(timeLoading);
  // The body runs only while total is above 0, so the division below never meets a zero divisor.
  while (elapsed < total) {
    elapsed += GetScene()->DeltaTime();
    // With timeLoading 3 and frames of 0.8 s the fill goes 0.27, 0.53, 0.8, then 3.2 / 3 is cut to
    // 1.
    if (engine::Image* f = fill.Get()) f->SetFillAmount(static_cast<float>(std::min(elapsed / total, 1.0)));
    co_await engine::NextFrame();
  }
  if (engine::SceneObject* s = slider.Get()) s->SetActive(false);
  if (engine::SceneObject* b = button.Get()) b->SetActive(true);
}

engine::Sequence UILoading::Permission() {
  co_await engine::WaitSeconds(kPermissionDelay);
  // Kept in the sequence's own frame, so it lives across the waits while its status is polled.
  const engine::PermissionRequest request = engine::NotificationService::Current().CreatePermissionRequest();
  while (request.Status() == engine::PermissionStatus::RequestPending) co_await engine::NextFrame();
}
