/*
 * Turns time spent away into a gold offer. Losing focus stores a start moment and schedules a
 * notification for when the cap is reached; regaining it cancels that notification and measures
 * the absence. CheckTimeOffline stores the minutes, cap and share that ShowOfflinePopup then
 * reads, so the measure has to come first. The popup step waits until the upgrade setup is done. A
 * separate content rule rejects vault values that would make the cap zero.
 */
#include "game/economy/OfflineCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Template.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/platform/NotificationService.h"
#include "game/base/GameEvents.h"
#include "game/base/GameScreens.h"
#include "game/core/RestaurantCtrl.h"
#include "game/data/Constant.h"
#include "game/data/NumberText.h"
#include "game/data/Prefs.h"
#include "game/data/Rounding.h"
#include "game/data/TimeUtils.h"
#include "game/economy/MenuCtrl.h"
#include "game/economy/UpgradeCtrl.h"
#include "game/economy/VaultCtrl.h"

ENGINE_REGISTER_COMPONENT(OfflineCtrl, BaseBehaviour) {
  t.Field("minuteOffline", &OfflineCtrl::minuteOffline)
      .Field("maxTimeOffline", &OfflineCtrl::maxTimeOffline)
      .Field("goldClaim", &OfflineCtrl::goldClaim)
      .Field("percent", &OfflineCtrl::percent)
      .Field("isSetupDone", &OfflineCtrl::isSetupDone);
}

namespace {

// The offline-time item is slot 3 of a VaultCtrl's list; a value of that item that makes the cap
// 0 minutes would make the share of the cap a division by zero, so such content is refused.
void CollectVaultCtrls(const engine::SceneObject& o, std::vector<const VaultCtrl*>& out) {
  // Walks components and children recursively, since a VaultCtrl may sit at any depth of the
  // template.
  for (size_t i = 0; i < o.ComponentCount(); ++i)
    if (auto* v = dynamic_cast<const VaultCtrl*>(o.ComponentAt(i))) out.push_back(v);
  for (size_t i = 0; i < o.ChildCount(); ++i) CollectVaultCtrls(*o.Child(i), out);
}

constexpr size_t kOfflineTimeSlot = 3;

bool CheckOfflineCap(const engine::AssetDatabase& assets, engine::ContentError& error) {
  for (const engine::Template* tpl : assets.All<engine::Template>()) {
    for (size_t r = 0; r < tpl->RootCount(); ++r) {
      std::vector<const VaultCtrl*> vaults;
      CollectVaultCtrls(*tpl->RootAt(r), vaults);
      for (const VaultCtrl* ctrl : vaults) {
        // A list without a fourth entry, or with that entry empty, has nothing to check and
        // passes.
        if (ctrl->Vaults().size() <= kOfflineTimeSlot || !ctrl->Vaults()[kOfflineTimeSlot]) continue;
        const VaultSO& item = *ctrl->Vaults()[kOfflineTimeSlot];
        for (size_t level = 0; level < item.Vaults().size(); ++level) {
          const float value = item.Vaults()[level].Value();
          // 240 minutes times 0.004 is 0.96, which truncates to 0 and is refused; a factor of
          // 0.005 gives 1.2, hence 1, and passes.
          if (OfflineCtrl::MaxTimeOfflineFor(value) >= 1) continue;
          error.file = item.SourceFile().empty() ? item.Name() : item.SourceFile();
          error.place = "/vaults/" + std::to_string(level) + "/value";
          error.message = "the offline-time factor " + NumberText::Float(value) + " of vault item \"" + item.Name() +
                          "\" (slot 3 of the VaultCtrl in \"" + tpl->Name() +
                          "\") makes the offline cap 0 minutes; expected a value of at least 1/240 (0.0041667)";
          return false;
        }
      }
    }
  }
  return true;
}

}  // namespace

void OfflineCtrl::RegisterContentRules() {
  engine::ContentLoader::RegisterValidator("the offline cap is at least one minute at every vault level",
                                           CheckOfflineCap);
}

int32_t OfflineCtrl::MaxTimeOfflineFor(float multiMaxOfflineTime) {
  const float minutes = static_cast<float>(Constant::MAX_TIME_OFFLINE) * multiMaxOfflineTime;
  if (!(minutes >= 0.0f)) return 0;  // negative or NaN
  // Converting a float beyond the int32_t range is undefined, so large products are pinned before
  // the cast.
  if (minutes >= 2147483520.0f) return INT32_MAX;
  return static_cast<int32_t>(minutes);
}

int32_t OfflineCtrl::PaidMinutes(double seconds) {
  const VaultCtrl* vault = VaultCtrl::Instance();
  const int32_t cap = MaxTimeOfflineFor(vault ? vault->GetMultiMaxOfflineTime() : 1.0f);
  const double minutes = std::trunc(seconds / 60.0);
  // Written as a negation so that NaN also yields 0. An absence of 299 s truncates to 4 minutes,
  // below the minimum of 5, and pays nothing.
  if (!(minutes >= Constant::MIN_TIME_OFFLINE)) return 0;
  // With a cap of 240, 1000 minutes pay 240. The minimum is taken in double, so a huge absence
  // cannot overflow the cast.
  return static_cast<int32_t>(std::min(minutes, static_cast<double>(cap)));
}

void OfflineCtrl::OnActivated() {
  BaseBehaviour::OnActivated();
  Listen(engine::Application::OnFocusChanged, [this](bool focused) { FocusChangedHandler(focused); });
  Listen(GameEvents::OnTutorialDone, [this] { TutorialDoneHandle(); });
  // The Connected test prevents a second subscription, and once setup is done none is made.
  if (!isSetupDone && !setupDoneConnection_.Connected())
    setupDoneConnection_ = ListenUntilDestroyed(UpgradeCtrl::OnSetUpDone, [this] { SetupDoneHandler(); });
}

void OfflineCtrl::OnDeactivated() {
  // This subscription was made to last until destruction, so it is ended by hand here;
  // reactivation makes it again if setup is still pending.
  setupDoneConnection_.Disconnect();
  BaseBehaviour::OnDeactivated();
}

void OfflineCtrl::FocusChangedHandler(bool focused) {
  if (focused) {
    CancelCapNotification();
    CheckTimeOffline();
    return;
  }
  // 0 means no record. An existing moment is kept, and the notification below is timed from it,
  // not from this focus loss.
  if (Prefs::TimeOffline() == 0.0) Prefs::SetTimeOffline(TimeUtils::GetCurrentTimeSecond());
  ScheduleCapNotification(Prefs::TimeOffline());
}

void OfflineCtrl::ScheduleCapNotification(double awaySince) {
  // Cancelling first keeps at most one cap notification pending, and also drops the old one when
  // an early return follows.
  CancelCapNotification();
  const RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
  const MenuCtrl* menu = restaurant ? restaurant->MenuCtrl() : nullptr;
  if (!menu || !(menu->GetAllProfit() > 0.0) || !(awaySince > 0.0)) return;  // nothing would pile up
  const VaultCtrl* vault = VaultCtrl::Instance();
  const int32_t cap = MaxTimeOfflineFor(vault ? vault->GetMultiMaxOfflineTime() : 1.0f);
  if (cap < 1) return;
  engine::NotificationService& notifications = engine::NotificationService::Current();
  engine::NotificationChannel channel;
  channel.id = kCapChannelId;
  channel.name = "Offline earnings";
  channel.description = "When your restaurant's offline earnings are full";
  channel.importance = engine::NotificationImportance::Default;
  notifications.RegisterChannel(channel);
  engine::LocalNotification n;
  n.title = "Your till is full!";
  n.text = "Offline earnings have reached their limit. Come back to collect them.";
  // The record is in the clock's seconds; the notification wants UTC: the same delay from now.
  const double delay = awaySince + cap * 60.0 - TimeUtils::GetCurrentTimeSecond();
  // Away since 1000 with a cap of 240 minutes and a clock at 4600 leaves 1000 + 14400 - 4600 =
  // 10800 s. A cap already reached gives a negative delay, raised to 0.
  n.fireTimeUtc = engine::Clock::UtcNowSeconds() + std::max(0.0, delay);
  n.autoCancel = true;
  capNotificationId_ = notifications.SendNotification(n, kCapChannelId);
}

void OfflineCtrl::CancelCapNotification() {
  // An id of 0 stands for no notification scheduled.
  if (capNotificationId_ == 0) return;
  engine::NotificationService::Current().CancelNotification(capNotificationId_);
  capNotificationId_ = 0;
}

void OfflineCtrl::TutorialDoneHandle() { CheckTimeOffline(); }

void OfflineCtrl::SetupDoneHandler() {
  if (isSetupDone) return;
  isSetupDone = true;
  // Later raises have nothing to do, so the connection is dropped; the flag above also covers
  // direct calls.
  setupDoneConnection_.Disconnect();
  ShowOfflinePopup();
}

void OfflineCtrl::CheckTimeOffline() {
  const double t0 = Prefs::TimeOffline();
  engine::LogInfo("mivok - timeOffline: " + NumberText::Double(t0));
  // Without a record the fields keep their previous values and no offer is made.
  if (!(t0 > 0.0)) return;
  const VaultCtrl* vault = VaultCtrl::Instance();
  maxTimeOffline = MaxTimeOfflineFor(vault ? vault->GetMultiMaxOfflineTime() : 1.0f);
  // Clamped before the cast: a clock moved years either way still gives a sane count.
  const double minutes = std::trunc((TimeUtils::GetCurrentTimeSecond() - t0) / 60.0);
  // With a cap of 240, 600 minutes away store 240, and a clock set back 10 minutes stores -10,
  // which ShowOfflinePopup rejects as too short.
  minuteOffline = static_cast<int32_t>(std::clamp(minutes, -1.0e9, static_cast<double>(maxTimeOffline)));
  percent = maxTimeOffline > 0 ? static_cast<float>(minuteOffline) / static_cast<float>(maxTimeOffline) : 0.0f;
  // Before setup the measure is only stored; SetupDoneHandler makes the offer later.
  if (isSetupDone) ShowOfflinePopup();
}

void OfflineCtrl::ShowOfflinePopup() {
  const RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
  const MenuCtrl* menu = restaurant ? restaurant->MenuCtrl() : nullptr;
  const double profit = menu ? menu->GetAllProfit() : 0.0;
  // Too little to offer clears the record, so the next focus loss starts a fresh absence.
  if (profit == 0.0 || minuteOffline < Constant::MIN_TIME_OFFLINE || maxTimeOffline < 1) {
    Prefs::SetTimeOffline(0.0);
    return;
  }
  const VaultCtrl* vault = VaultCtrl::Instance();
  const double earn = vault ? vault->GetMultOfflineEarn() : 1.0;
  // A profit of 200 a minute, a share of 0.5, the multiplier 18 and an earnings factor of 1 give
  // 200 × 0.5 × 18 = 1800.
  goldClaim = Rounding::HalfEven(profit * static_cast<double>(percent) * Constant::MULTI_GOLD_OFFLINE * earn);
  GameScreens* screens = GameScreens::Current();
  // Returning here leaves the record in place, so TutorialDoneHandle can measure again and offer
  // the gold then.
  if (!(goldClaim > 0.0) || !screens || screens->IsShowTutorial()) return;
  screens->ShowOfflinePopup();
}

std::string OfflineCtrl::GetTime() const {
  return TimeUtils::ConvertTimeOffline(minuteOffline) + "/" + TimeUtils::ConvertTimeOffline(maxTimeOffline);
}
