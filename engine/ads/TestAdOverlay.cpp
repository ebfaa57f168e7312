/*
 * Builds a fresh canvas for each shown ad and turns presses on it into calls on the test network.
 * The network drives the screen through Begin, Tick and End; the buttons answer the other way,
 * through ClickShownAd and CloseShownAd. The root and the countdown label are kept as handles and
 * looked up at each use, so a scene object that has gone is skipped.
 */
#include "engine/ads/TestAdOverlay.h"

#include <cmath>

#include "engine/ads/AdNetwork.h"
#include "engine/ads/TestAdNetwork.h"
#include "engine/content/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr Color kBackdrop{0.13f, 0.11f, 0.2f, 0.96f};
constexpr Color kPanel{0.98f, 0.94f, 0.85f, 1.0f};
constexpr Color kAccent{0.95f, 0.55f, 0.2f, 1.0f};
constexpr Color kInk{0.24f, 0.14f, 0.09f, 1.0f};

RectTransform* Place(SceneObject* o, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
  RectTransform* r = o->AddComponent<RectTransform>();
  r->SetAnchors(anchorMin, anchorMax);
  r->SetAnchoredPosition(position);
  r->SetSizeDelta(size);
  return r;
}

Image* Fill(SceneObject* o, Color color) {
  Image* image = o->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

// Both anchors sit at the middle, so `position` is an offset from the parent's centre.
Text* Label(Scene& scene, SceneObject* parent, const char* name, Vec2 position, Vec2 size, float fontSize, Color color,
            const std::string& text) {
  SceneObject* o = scene.CreateObject(name, parent);
  Place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  Text* label = o->AddComponent<Text>();
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetText(text);
  return label;
}

}  // namespace

TestAdOverlay::TestAdOverlay(Scene& scene) : scene_(scene) {
  // The cast gives nullptr for any other kind of network, which is why each use of network_ checks
  // it first.
  network_ = dynamic_cast<TestAdNetwork*>(&AdNetwork::Current());
  if (network_) network_->SetPresenter(this);
}

TestAdOverlay::~TestAdOverlay() {
  if (network_) network_->SetPresenter(nullptr);
}

std::string TestAdOverlay::CountdownText() const {
  const Text* t = countdown_.Get();
  return t ? t->GetText() : std::string();
}

void TestAdOverlay::Begin(const AdInfo& ad, double length) {
  if (SceneObject* old = root_.Get()) scene_.Destroy(old);
  length_ = length;
  rewarded_ = false;
  SceneObject* root = scene_.CreateObject(kObjectName);
  root_ = ObjectRef(root);
  Canvas* canvas = root->AddComponent<Canvas>();
  canvas->SetSortingOrder(kSortingOrder);

  // The backdrop takes every press; a tap on it is a tap on the ad.
  SceneObject* body = scene_.CreateObject("Body", root);
  Place(body, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Fill(body, kBackdrop);
  body->AddComponent<Button>()->onClick.AddListener([this] {
    if (network_) network_->ClickShownAd();
  });

  SceneObject* panel = scene_.CreateObject("Panel", root);
  Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {860, 1000});
  Fill(panel, kPanel);
  // The picture is optional: without an "ad_tv" asset, or when it is not a Sprite, the panel is
  // built without it.
  if (auto* tv = dynamic_cast<Sprite*>(AssetDatabase::Current().FindAny("ad_tv"))) {
    SceneObject* picture = scene_.CreateObject("Picture", panel);
    Place(picture, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 110}, {360, 360});
    Fill(picture, Color::White())->SetSprite(tv);
  }
  Label(scene_, panel, "Title", {0, 390}, {800, 90}, 64, kInk, "Test ad");
  // A rewarded ad with placement "Shop" reads "Rewarded - Shop"; with an empty placement just
  // "Rewarded".
  Label(scene_, panel, "Format", {0, -150}, {800, 60}, 38, kInk,
        std::string(EnumName(ad.format)) + (ad.placement.empty() ? "" : " - " + ad.placement));
  countdown_ = Ref<Text>(Label(scene_, panel, "Countdown", {0, -260}, {800, 70}, 46, kAccent, ""));

  SceneObject* close = scene_.CreateObject("Close", root);
  Place(close, {1, 1}, {1, 1}, {-110, -150}, {150, 150});
  Fill(close, kAccent);
  Label(scene_, close, "X", {0, 0}, {150, 150}, 72, Color::White(), "X");
  close->AddComponent<Button>()->onClick.AddListener([this] {
    if (network_) network_->CloseShownAd();
  });
  // Fills the empty countdown at once instead of at the next network update; it needs length_,
  // rewarded_ and countdown_ set above.
  Tick(0.0);
  // If the game had already lost focus, neither focus nor time scale is touched, here or in End.
  tookFocus_ = Application::HasFocus();
  if (tookFocus_) {
    // The game under the ad stands still, as a phone's game does behind a full-screen ad: its time
    // away is paid when it comes back (offline earnings), not earned live as well.
    heldTimeScale_ = scene_.TimeScale();
    scene_.SetTimeScale(0.0);
    Application::SetFocus(false);
  }
}

void TestAdOverlay::Tick(double elapsed) {
  Text* t = countdown_.Get();
  if (!t) return;
  // The small tolerance absorbs rounding in the summed frame times, so an ad of 5 s is not held
  // back by an elapsed time of 4.9999999999.
  if (elapsed + 1e-9 >= length_) {
    if (!rewarded_) t->SetText("Reward earned - close the ad");
    rewarded_ = true;
    return;
  }
  // Rounds up, so 4.2 of 5 s shows 1; the tolerance keeps a hair over 1 s left from showing as 2.
  const int left = static_cast<int>(std::ceil(length_ - elapsed - 1e-9));
  t->SetText("Reward in " + std::to_string(left) + " s");
}

void TestAdOverlay::End() {
  // Hidden, not destroyed: the next ad replaces it (Begin destroys the old overlay then).
  if (SceneObject* root = root_.Get()) root->SetActive(false);
  // With the handle cleared, a later Tick does nothing and CountdownText returns an empty string.
  countdown_ = Ref<Text>();
  if (tookFocus_) {
    // Cleared first, so a second End cannot restore the scale or focus again.
    tookFocus_ = false;
    scene_.SetTimeScale(heldTimeScale_);
    Application::SetFocus(true);
  }
}

}  // namespace engine
