/*
 * Shows what OfflineCtrl worked out for the time away. OnCreated finds the controller,
 * LoadComponents finds the texts, and UpdateUI copies the values across. UpdateUI also stores
 * goldClaim, the amount the claim buttons pay, so it has to run before a claim.
 */
#include "game/ui/OfflinePopup.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "game/data/NumberFormat.h"
#include "game/data/TimeUtils.h"
#include "game/economy/OfflineCtrl.h"

ENGINE_REGISTER_COMPONENT(OfflinePopup, BasePopup) {
  t.Field("goldClaimText", &OfflinePopup::goldClaimText)
      .Field("timeText", &OfflinePopup::timeText)
      .Field("capText", &OfflinePopup::capText)
      .Field("goldClaim", &OfflinePopup::goldClaim)
      .Field("offlineCtrl", &OfflinePopup::offlineCtrl);
}

namespace {
// Accepts null, so the result of a failed child search can be passed straight in and gives an
// empty Ref.
engine::Ref<engine::Text> TextOf(engine::SceneObject* o) {
  return engine::Ref<engine::Text>(o ? o->GetComponent<engine::Text>() : nullptr);
}
}  // namespace

void OfflinePopup::OnCreated() {
  BasePopup::OnCreated();
  if (offlineCtrl) return;
  engine::Scene* scene = GetScene();
  // The controller lives elsewhere in the scene and is found by its tag; a reference set in the
  // content is kept instead.
  engine::SceneObject* tagged = scene ? scene->FindWithTag(OfflineCtrl::kTag) : nullptr;
  offlineCtrl = engine::Ref<::OfflineCtrl>(tagged ? tagged->GetComponent<::OfflineCtrl>() : nullptr);
}

void OfflinePopup::LoadComponents() {
  BasePopup::LoadComponents();
  if (!goldClaimText) goldClaimText = TextOf(FindChildByName("GoldClaimText"));
  if (!timeText) timeText = TextOf(FindChildByName("TimeText"));
  if (!capText) capText = TextOf(FindChildByName("CapText"));
}

void OfflinePopup::UpdateUI() {
  const ::OfflineCtrl* ctrl = offlineCtrl.Get();
  // Without a controller, the texts and goldClaim keep their previous values.
  if (!ctrl) return;
  goldClaim = ctrl->GoldClaim();
  if (engine::Text* t = goldClaimText.Get()) t->SetText(NumberFormat::Format(goldClaim));
  if (engine::Text* t = timeText.Get()) t->SetText(ctrl->GetTime());
  if (engine::Text* t = capText.Get()) t->SetText(CapWords(ctrl->MinuteOffline(), ctrl->MaxTimeOffline()));
}

std::string OfflinePopup::CapWords(int32_t minutes, int32_t cap) {
  const std::string most = TimeUtils::ConvertTimeOffline(cap);
  // Reaching the cap exactly already counts as the most: with a cap of 120, 120 minutes gives the
  // first message and 119 the second.
  if (minutes >= cap)
    return "That is the most your restaurant earns while you are away (" + most +
           "). Come back sooner, or let it earn longer with a vault bonus.";
  return "Your restaurant earns while you are away for up to " + most + "; after that it waits for you.";
}
