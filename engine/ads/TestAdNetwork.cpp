/*
 * Simulates an ad SDK with countdowns and a queue of closures. Public calls check their
 * preconditions, change state and queue the resulting events; no handler runs inside them. Update
 * counts down initialization, then unit loads, banner loads and the shown ad, and last of all
 * delivers the queue. A full-screen ad therefore passes through initialize, load and show in that
 * order, with at least one Update after each of the first two. State changes at once while its
 * event waits, so IsAdReady can already be true before OnLoaded is heard.
 */
#include "engine/ads/TestAdNetwork.h"

#include "engine/core/Log.h"

namespace engine {

void TestAdNetwork::Trace(const std::string& line) const {
  if (verbose_) LogInfo("Ads: " + line);
}

void TestAdNetwork::InitializeSdk() {
  // Counted before the checks, so repeated and refused requests show up in the tally too.
  ++initializeRequests_;
  if (initialized_ || initializing_) return;
  if (sdkKey_.empty()) {
    // A real SDK refuses to start without its key; the game then sees "not initialized".
    LogWarning("Ads: no SDK key set; the ad SDK does not initialize");
    return;
  }
  initializing_ = true;
  initLeft_ = settings_.initDelay;
  Trace("initializing");
}

TestAdNetwork::Unit* TestAdNetwork::FindUnit(AdFormat format, const std::string& id) {
  for (Unit& u : units_)
    if (u.format == format && u.id == id) return &u;
  return nullptr;
}

const TestAdNetwork::Unit* TestAdNetwork::FindUnit(AdFormat format, const std::string& id) const {
  for (const Unit& u : units_)
    if (u.format == format && u.id == id) return &u;
  return nullptr;
}

TestAdNetwork::Banner* TestAdNetwork::FindBanner(const std::string& id) {
  for (Banner& b : banners_)
    if (b.id == id) return &b;
  return nullptr;
}

AdInfo TestAdNetwork::Info(AdFormat format, const std::string& id, const std::string& placement) const {
  AdInfo info;
  info.adUnitId = id;
  info.format = format;
  info.networkName = settings_.networkName;
  info.placement = placement;
  info.revenue = settings_.revenue;
  return info;
}

// Each finished load adds the fill rate to a running credit and fills when the credit reaches 1.
// At 0.4 the credit goes 0.4, 0.8, 1.2 (fills, 0.2 stays), 0.6, 1.0 (fills), so loads 3 and 5
// fill. All formats and banners share the credit, so the order in which loads finish decides which
// of them fill.
bool TestAdNetwork::DrawFill() {
  // An even spread instead of chance: tests can count on which loads fill, and the game's own random
  // numbers are never drawn by the ad layer.
  fillCredit_ += settings_.fillRate;
  if (fillCredit_ + 1e-9 >= 1.0) {
    fillCredit_ -= 1.0;
    return true;
  }
  return false;
}

void TestAdNetwork::FailLoad(AdFormat format, const std::string& id, int code, std::string message) {
  // Must come before the next line, which moves `message` away.
  Trace(std::string(EnumName(format)) + " load failed for \"" + id + "\": " + message);
  AdError error{code, std::move(message)};
  // The closure holds copies of the id and the error, because it runs in a later delivery, when
  // the caller's strings may be gone.
  Queue([this, format, id, error] { Events(format).OnLoadFailed.Raise(id, error); });
}

void TestAdNetwork::FailDisplay(const AdInfo& info, int code, std::string message) {
  Trace(std::string(EnumName(info.format)) + " display failed for \"" + info.adUnitId + "\": " + message);
  AdError error{code, std::move(message)};
  Queue([this, info, error] { Events(info.format).OnDisplayFailed.Raise(info, error); });
}

void TestAdNetwork::LoadAd(AdFormat format, const std::string& adUnitId) {
  ++loadRequests_[static_cast<size_t>(format)];
  if (adUnitId.empty()) return FailLoad(format, adUnitId, AdErrorCode::kInvalidAdUnit, "the ad-unit id is empty");
  if (!initialized_) return FailLoad(format, adUnitId, AdErrorCode::kNotInitialized, "the SDK is not initialized");
  Unit* unit = FindUnit(format, adUnitId);
  if (!unit) {
    Unit created;
    created.format = format;
    created.id = adUnitId;
    // Growing the vector can move every unit, so pointers from FindUnit must not be kept across
    // this call; `unit` is taken again from the new last element.
    units_.push_back(created);
    unit = &units_.back();
  }
  if (unit->loading || unit->ready) return;  // one ad per unit at a time, as real SDKs do
  unit->loading = true;
  unit->loadLeft = settings_.loadDelay;
  Trace(std::string(EnumName(format)) + " loading \"" + adUnitId + "\"");
}

bool TestAdNetwork::IsAdReady(AdFormat format, const std::string& adUnitId) const {
  const Unit* unit = FindUnit(format, adUnitId);
  return initialized_ && unit && unit->ready;
}

void TestAdNetwork::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) {
  ++showRequests_[static_cast<size_t>(format)];
  const AdInfo info = Info(format, adUnitId, placement);
  Unit* unit = FindUnit(format, adUnitId);
  if (!initialized_) return FailDisplay(info, AdErrorCode::kNotInitialized, "the SDK is not initialized");
  if (!unit || !unit->ready) return FailDisplay(info, AdErrorCode::kNotReady, "no ad is ready");
  if (shown_) return FailDisplay(info, AdErrorCode::kAlreadyShowing, "another ad is showing");
  // The ad is used up only past the checks above: a show refused because another ad is up keeps
  // its ad ready for later, while a failed display below spends it.
  unit->ready = false;
  if (settings_.failDisplay) return FailDisplay(info, AdErrorCode::kDisplayFailed, "the ad could not be displayed");
  shown_ = Shown{};
  shown_->info = info;
  Trace(std::string(EnumName(format)) + " showing \"" + adUnitId + "\"");
  Queue([this, info] { Events(info.format).OnDisplayed.Raise(info); });
  Queue([this, info] { Events(info.format).OnRevenuePaid.Raise(info); });
  // Called last, when `shown_` is already set, so the presenter can read or close the ad from
  // inside Begin.
  if (presenter_) presenter_->Begin(info, settings_.adLength);
}

void TestAdNetwork::CloseShownAd() {
  if (!shown_) return;
  // Copied first, because the reset below destroys the record that the event and the trace still
  // need.
  const AdInfo info = shown_->info;
  shown_.reset();
  Trace(std::string(EnumName(info.format)) + " closed \"" + info.adUnitId + "\"");
  Queue([this, info] { Events(info.format).OnHidden.Raise(info); });
  if (presenter_) presenter_->End();
}

void TestAdNetwork::ClickShownAd() {
  if (!shown_) return;
  // The flag only stops Update from clicking again by itself; each call made here directly still
  // raises its own OnClicked.
  shown_->clicked = true;
  const AdInfo info = shown_->info;
  Queue([this, info] { Events(info.format).OnClicked.Raise(info); });
}

void TestAdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  ++loadRequests_[static_cast<size_t>(AdFormat::Banner)];
  if (adUnitId.empty())
    return FailLoad(AdFormat::Banner, adUnitId, AdErrorCode::kInvalidAdUnit, "the ad-unit id is empty");
  if (!initialized_)
    return FailLoad(AdFormat::Banner, adUnitId, AdErrorCode::kNotInitialized, "the SDK is not initialized");
  Banner* banner = FindBanner(adUnitId);
  if (!banner) {
    Banner created;
    created.id = adUnitId;
    banners_.push_back(created);
    banner = &banners_.back();
  }
  banner->position = position;
  // Creating a banner that exists restarts its load and may move it, but keeps its background and
  // whether it is shown.
  banner->loading = true;
  banner->loadLeft = settings_.loadDelay;
}

void TestAdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
  if (Banner* b = FindBanner(adUnitId)) b->background = color;
}

void TestAdNetwork::ShowBanner(const std::string& adUnitId) {
  if (Banner* b = FindBanner(adUnitId)) b->shown = true;
}

void TestAdNetwork::HideBanner(const std::string& adUnitId) {
  if (Banner* b = FindBanner(adUnitId)) b->shown = false;
}

void TestAdNetwork::DestroyBanner(const std::string& adUnitId) {
  // A load still running ends with the banner and raises nothing, but an event already queued is
  // delivered, since it carries its own copy of the record.
  std::erase_if(banners_, [&](const Banner& b) { return b.id == adUnitId; });
}

bool TestAdNetwork::IsBannerCreated(const std::string& adUnitId) const {
  for (const Banner& b : banners_)
    if (b.id == adUnitId) return true;
  return false;
}

bool TestAdNetwork::IsBannerShown(const std::string& adUnitId) const {
  for (const Banner& b : banners_)
    if (b.id == adUnitId) return b.shown;
  return false;
}

void TestAdNetwork::Update(double realSeconds) {
  if (initializing_) {
    initLeft_ -= realSeconds;
    // The tolerance absorbs rounding: taking 0.1 from 1.0 ten times leaves about 1.4e-16 instead
    // of 0, and without it the tenth update would not finish the wait. A delay of 0 ends at the
    // next update.
    if (initLeft_ <= 1e-9) {
      initializing_ = false;
      initialized_ = true;
      Trace("initialized");
      Queue([this] { OnSdkInitialized.Raise(); });
    }
  }
  for (Unit& unit : units_) {
    if (!unit.loading) continue;
    unit.loadLeft -= realSeconds;
    if (unit.loadLeft > 1e-9) continue;
    unit.loading = false;
    if (!DrawFill()) {
      FailLoad(unit.format, unit.id, AdErrorCode::kNoFill, "no fill");
      continue;
    }
    unit.ready = true;
    Trace(std::string(EnumName(unit.format)) + " loaded \"" + unit.id + "\"");
    const AdInfo info = Info(unit.format, unit.id);
    Queue([this, info] { Events(info.format).OnLoaded.Raise(info); });
  }
  for (Banner& banner : banners_) {
    if (!banner.loading) continue;
    banner.loadLeft -= realSeconds;
    if (banner.loadLeft > 1e-9) continue;
    banner.loading = false;
    if (!DrawFill()) {
      FailLoad(AdFormat::Banner, banner.id, AdErrorCode::kNoFill, "no fill");
      continue;
    }
    const AdInfo info = Info(AdFormat::Banner, banner.id);
    Queue([this, info] { Events(AdFormat::Banner).OnLoaded.Raise(info); });
  }
  if (shown_) {
    Shown& s = *shown_;
    s.elapsed += realSeconds;
    const bool complete = s.elapsed + 1e-9 >= settings_.adLength;
    if (presenter_) {
      presenter_->Tick(s.elapsed);
    } else {
      if (settings_.click && !s.clicked) ClickShownAd();
      // Tested before the reward, so even one long step pays nothing: with a length of 10 and a
      // step of 12, the ad is complete but closed here first. `s` must not be used after this
      // line, as closing destroys what it refers to.
      if (settings_.closeEarly && s.elapsed + 1e-9 >= settings_.adLength / 2.0) CloseShownAd();
    }
    // `shown_` is tested again because the presenter's Tick or the early close may have ended the
    // ad. The `rewarded` flag limits the reward to one per ad, however long a presenter keeps it
    // up.
    if (shown_ && complete && !shown_->rewarded && shown_->info.format == AdFormat::Rewarded) {
      shown_->rewarded = true;
      const AdInfo info = shown_->info;
      Queue([this, info] { Events(AdFormat::Rewarded).OnRewardReceived.Raise(info); });
    }
    // After the reward, so that OnHidden is queued behind OnRewardReceived.
    if (shown_ && complete && !presenter_) CloseShownAd();
  }
  // Only what was due before this delivery began: answers to calls made by the handlers wait for
  // the next update, as they would from a real SDK.
  delivering_.swap(queue_);
  // Handlers may load, show or close ads here: new events go to `queue_`, not to the list being
  // walked, and the loops over units and banners are already finished.
  for (auto& event : delivering_) event();
  delivering_.clear();
}

}  // namespace engine
