/*
 * Counts lifetime totals straight into Prefs and measures earning pace in a ring of one-second
 * buckets. DishServed and TipCollected feed the current bucket through Pace, while GoldEarned only
 * raises the total. OnFrame drives AddPlayTime, which closes buckets through EndSecond and saves
 * the played time through Flush.
 */
#include "game/economy/StatisticsCtrl.h"

#include <cstdint>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "game/data/Prefs.h"

ENGINE_REGISTER_COMPONENT(StatisticsCtrl, BaseBehaviour) {}

engine::SceneSingleton<StatisticsCtrl> StatisticsCtrl::instance;

namespace {
// Stays at the largest 32-bit value, since adding one there would overflow a signed int.
int OneMore(int count) { return count < std::numeric_limits<int32_t>::max() ? count + 1 : count; }
}  // namespace

void StatisticsCtrl::OnCreated() {
  BaseBehaviour::OnCreated();
  instance = this;
}

void StatisticsCtrl::OnActivated() {
  BaseBehaviour::OnActivated();
  Listen(engine::Application::OnFocusChanged, [this](bool focused) {
    if (!focused) Flush();
  });
}

void StatisticsCtrl::OnFrame() {
  if (const engine::Scene* scene = Object()->GetScene()) AddPlayTime(scene->RealDeltaTime());
}

void StatisticsCtrl::GoldEarned(double gold) {
  // Written as a negated test so that NaN is turned away along with zero and negative amounts.
  if (!(gold > 0)) return;
  Prefs::SetStatGoldEarned(Prefs::StatGoldEarned() + gold);
}

void StatisticsCtrl::DishServed(double price) {
  Prefs::SetStatDishesServed(OneMore(Prefs::StatDishesServed()));
  Pace(price);
}

void StatisticsCtrl::TipCollected(double gold) { Pace(gold); }

void StatisticsCtrl::CustomerServed() { Prefs::SetStatCustomers(OneMore(Prefs::StatCustomers())); }

void StatisticsCtrl::Renovated() { Prefs::SetStatRenovations(OneMore(Prefs::StatRenovations())); }

void StatisticsCtrl::Pace(double gold) {
  if (gold > 0) buckets_[bucket_] += gold;
}

double StatisticsCtrl::WindowGold() const {
  double sum = 0.0;
  for (double g : buckets_) sum += g;
  return sum;
}

void StatisticsCtrl::EndSecond() {
  // The sum must be compared before the ring moves on, because the bucket cleared below holds the
  // oldest second of this window. After bucket 59 comes (59 + 1) % 60 = 0.
  const double window = WindowGold();
  if (window > Prefs::StatBestGoldPerMinute()) Prefs::SetStatBestGoldPerMinute(window);
  bucket_ = (bucket_ + 1) % buckets_.size();
  buckets_[bucket_] = 0.0;
}

void StatisticsCtrl::AddPlayTime(double seconds) {
  if (!(seconds > 0)) return;
  unsavedTime_ += seconds;
  secondClock_ += seconds;
  if (secondClock_ >= kWindowSeconds) {  // a long frame: the window it ends is the one it holds
    EndSecond();
    buckets_.fill(0.0);
    secondClock_ = 0.0;
  }
  // One frame may close several seconds: 0.4 on the clock plus 2.5 gives 2.9, so two buckets end
  // and 0.9 remains.
  while (secondClock_ >= 1.0) {
    secondClock_ -= 1.0;
    EndSecond();
  }
  if (unsavedTime_ >= 1.0) Flush();
}

void StatisticsCtrl::Flush() {
  if (unsavedTime_ <= 0) return;
  Prefs::SetStatTimePlayed(Prefs::StatTimePlayed() + unsavedTime_);
  // Zeroed once saved, so a focus loss right after a regular save adds nothing twice.
  unsavedTime_ = 0.0;
}
