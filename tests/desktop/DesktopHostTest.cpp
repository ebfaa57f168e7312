// The desktop window host running the real game: a window sent to the background suspends the game
// (nothing is earned live, the time away is paid once as offline gold and uses up the boost), and the
// camera is fitted to the window it really got, at start and after every resize.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/BoostCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/OfflineCtrl.h"
#include "game/presentation/TouchCameraCtrl.h"
#include "game/ui/BasePopup.h"
#include "game/ui/PopupManager.h"
#include "tests/desktop/DesktopGame.h"
#include "tests/game/NotificationServiceScope.h"

namespace {

struct AwayCase {
  const char* name;
  Uint8 leave;
  Uint8 back;
};

void PrintTo(const AwayCase& c, std::ostream* os) { *os << c.name; }

class DesktopBackgroundTest : public ::testing::TestWithParam<AwayCase> {};

TEST_P(DesktopBackgroundTest, TenMinutesAwayArePaidOnceAsOfflineGoldAndUseUpTheBoost) {
  DesktopGame game;
  game.restaurant = 1;    // the Diner
  game.savedBoost = 400;  // resumed by the loading tap
  struct Moment {
    int64_t frame = -1;
    double gold = 0;
  } left, back;
  bool loadingDone = false;
  engine::Scene* live = nullptr;
  engine::ScopedConnection focus = engine::Application::OnFocusChanged.Subscribe([&](bool focused) {
    if (!loadingDone || !live) return;
    Moment& m = focused ? back : left;
    if (m.frame >= 0) return;  // the first absence only (closing the game is a focus loss too)
    m.frame = live->FrameCount();
    m.gold = GoldCtrl::Instance()->Value();
  });
  constexpr int kLeaveAt = 600;
  float boostBefore = 0;
  // Seen two seconds after the return, when the offer is up.
  float boostAfter = -1;
  float boostFactorAfter = 0;
  int32_t minutesOffered = -1;
  double claim = 0;
  bool offerShown = false;
  const int code = game.Run([&](engine::Scene& scene, int frame) {
    live = &scene;
    loadingDone = frame > 2;
    if (frame == kLeaveAt) {
      boostBefore = BoostCtrl::Instance()->CurrentTimeBoost();
      game.PushWindowEvent(GetParam().leave);
      // Ten minutes pass on the clock while the window is away; it comes back a moment later.
      game.PushWindowEventLater(GetParam().back, 150, [] { engine::Clock::Advance(600); });
    }
    if (frame == kLeaveAt + 120) {
      boostAfter = BoostCtrl::Instance()->CurrentTimeBoost();
      boostFactorAfter = BoostCtrl::Instance()->Boost();
      const OfflineCtrl* offline = scene.FindObjectOfType<OfflineCtrl>(true);
      minutesOffered = offline ? offline->MinuteOffline() : -1;
      claim = offline ? offline->GoldClaim() : 0;
      for (const auto& ref : PopupManager::Instance()->ListPopupOnScene())
        if (const BasePopup* popup = ref.Get(); popup && popup->GetName() == PopupName::OFFLINE)
          offerShown = popup->Object()->ActiveInScene();
      return false;
    }
    return true;
  });
  ASSERT_EQ(code, 0);
  ASSERT_GT(boostBefore, 350.0f) << "the saved boost runs once the loading screen is passed";
  ASSERT_GE(left.frame, 0) << "the game was not told it lost focus";
  ASSERT_GE(back.frame, 0) << "the game was not told it came back";
  EXPECT_EQ(back.frame, left.frame) << "frames were stepped while the window was in the background";
  EXPECT_EQ(back.gold, left.gold) << "gold was earned live while the window was in the background";
  // The ten minutes are paid as offline gold, and they used up the boost's 400 s.
  EXPECT_TRUE(offerShown);
  EXPECT_EQ(minutesOffered, 10);
  EXPECT_GT(claim, 0.0);
  EXPECT_EQ(boostAfter, 0.0f);
  EXPECT_EQ(boostFactorAfter, 1.0f);
}

// The full offline pile is announced through the notification service at the window's focus loss and
// withdrawn when the window is back in front.
TEST(DesktopNotificationTest, TheCapNotificationIsSentWhileAwayAndWithdrawnOnReturn) {
  NotificationServiceScope scope;
  engine::LocalNotificationService& notifications = scope.service;
  DesktopGame game;
  game.restaurant = 1;
  size_t sentWhileAway = 0;
  double fireTime = 0, leftAt = 0;
  engine::ScopedConnection focus = engine::Application::OnFocusChanged.Subscribe([&](bool focused) {
    if (focused && leftAt > 0 && sentWhileAway == 0) sentWhileAway = notifications.Scheduled().size();
  });
  constexpr int kLeaveAt = 300;
  ASSERT_EQ(game.Run([&](engine::Scene&, int frame) {
    if (frame == kLeaveAt) {
      leftAt = engine::Clock::UtcNowSeconds();
      game.PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
      game.PushWindowEventLater(SDL_WINDOWEVENT_FOCUS_GAINED, 150, [] { engine::Clock::Advance(600); });
    }
    if (frame == kLeaveAt + 1 && !notifications.SentNotifications().empty())
      fireTime = notifications.SentNotifications()[0].notification.fireTimeUtc;
    return frame < kLeaveAt + 30;
  }),
            0);
  ASSERT_GE(notifications.SentNotifications().size(), 1u);
  EXPECT_EQ(sentWhileAway, 1u) << "out while the window was away";
  EXPECT_NEAR(fireTime, leftAt + 240 * 60.0, 1.0) << "when the four hours are full";
  EXPECT_EQ(notifications.CancelledIds().front(), notifications.SentNotifications()[0].id) << "withdrawn on return";
}

// A store that passes everything to the game's memory store and notes, at each Flush, how many saves
// had been made: all of them are on disk then, with a store that writes on a thread of its own.
class FlushWatch final : public engine::KeyValueStore {
 public:
  explicit FlushWatch(engine::MemoryStore& inner) : inner_(inner) {}
  int32_t GetInt(std::string_view k, int32_t d) const override { return inner_.GetInt(k, d); }
  float GetFloat(std::string_view k, float d) const override { return inner_.GetFloat(k, d); }
  std::string GetString(std::string_view k, std::string_view d) const override { return inner_.GetString(k, d); }
  bool HasKey(std::string_view k) const override { return inner_.HasKey(k); }
  const engine::StoreMap& Entries() const override { return inner_.Entries(); }
  void SetInt(std::string_view k, int32_t v) override { inner_.SetInt(k, v); }
  void SetFloat(std::string_view k, float v) override { inner_.SetFloat(k, v); }
  void SetString(std::string_view k, std::string_view v) override { inner_.SetString(k, v); }
  void DeleteKey(std::string_view k) override { inner_.DeleteKey(k); }
  void DeleteAll() override { inner_.DeleteAll(); }
  void Save() override { inner_.Save(); }
  bool Flush() override {
    flushedAt.push_back(inner_.SaveCount());
    return true;
  }
  void HoldChanges(bool on) override { inner_.HoldChanges(on); }
  void HoldKey(std::string_view k) override { inner_.HoldKey(k); }
  void ReleaseHeld() override { inner_.ReleaseHeld(); }

  std::vector<int> flushedAt;

 private:
  engine::MemoryStore& inner_;
};

// What the game saves as its window goes to the background (the offline moment) is flushed to disk
// before the window comes back: the system may end a background process without a word.
TEST(DesktopBackgroundSaveTest, TheSavesOfAFocusLossAreFlushedBeforeTheWindowIsBack) {
  DesktopGame game;
  game.restaurant = 1;
  FlushWatch watch(game.store);
  game.runOn = &watch;
  int savesBeforeLeaving = -1, savesAtReturn = -1;
  std::vector<int> flushedWhileAway;
  bool loadingDone = false;
  // Subscribed before the game's own handlers, so it runs before them.
  engine::ScopedConnection focus = engine::Application::OnFocusChanged.Subscribe([&](bool focused) {
    if (!loadingDone) return;
    if (!focused && savesBeforeLeaving < 0) {
      savesBeforeLeaving = game.store.SaveCount();
      watch.flushedAt.clear();
    } else if (focused && savesAtReturn < 0) {
      savesAtReturn = game.store.SaveCount();
      flushedWhileAway = watch.flushedAt;
    }
  });
  constexpr int kLeaveAt = 300;
  ASSERT_EQ(game.Run([&](engine::Scene&, int frame) {
    loadingDone = frame > 2;
    if (frame == kLeaveAt) {
      game.PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
      game.PushWindowEventLater(SDL_WINDOWEVENT_FOCUS_GAINED, 150, [] { engine::Clock::Advance(600); });
    }
    return frame < kLeaveAt + 30;
  }),
            0);
  ASSERT_GE(savesBeforeLeaving, 0) << "the game was not told it lost focus";
  ASSERT_GT(savesAtReturn, savesBeforeLeaving) << "the focus loss saved nothing; the test shows nothing";
  ASSERT_FALSE(flushedWhileAway.empty()) << "nothing was flushed while the window was away";
  EXPECT_EQ(flushedWhileAway.back(), savesAtReturn) << "a save of the focus loss was not flushed";
}

// Escape closes the popup on top; on the bare home screen it asks before leaving, and "LEAVE" ends
// the game as the window's close button does. Before, Escape did nothing on the desktop.
TEST(DesktopBackTest, EscapeClosesTheTopPopupThenAsksAndLeaveEndsTheGame) {
  DesktopGame game;
  bool settingsClosed = false, questionUp = false, lostFocus = false;
  int lastFrame = 0;
  engine::ScopedConnection focus = engine::Application::OnFocusChanged.Subscribe([&](bool focused) {
    if (!focused) lostFocus = true;
  });
  auto up = [](PopupName name) {
    for (const auto& p : PopupManager::Instance()->ListPopupOnScene())
      if (p && p->GetName() == name) return p->Object()->ActiveInScene();
    return false;
  };
  const int code = game.Run([&](engine::Scene& scene, int frame) {
    lastFrame = frame;
    if (frame == 200) PopupManager::Instance()->ShowPopup(PopupName::SETTING);
    if (frame == 240) game.PushKey(SDLK_ESCAPE);
    if (frame == 280) settingsClosed = !up(PopupName::SETTING) && !up(PopupName::QUIT);
    if (frame == 300) game.PushKey(SDLK_ESCAPE);
    if (frame == 340) {
      questionUp = up(PopupName::QUIT);
      if (engine::SceneObject* leave = scene.Find("LeaveButton"))
        if (const engine::RectTransform* rect = engine::RectTransform::Of(leave)) {
          const engine::Vec2 at = rect->ScreenRect().Center();
          game.PushClick(at.x, at.y);
        }
    }
    return frame < 600;
  });
  ASSERT_EQ(code, 0);
  EXPECT_TRUE(settingsClosed);
  EXPECT_TRUE(questionUp);
  EXPECT_LT(lastFrame, 400) << "LEAVE did not end the game";
  EXPECT_TRUE(lostFocus) << "the game is told it is closing";
}

INSTANTIATE_TEST_SUITE_P(Window, DesktopBackgroundTest,
                         ::testing::Values(AwayCase{"Unfocused", SDL_WINDOWEVENT_FOCUS_LOST,
                                                    SDL_WINDOWEVENT_FOCUS_GAINED},
                                           AwayCase{"Minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}),
                         [](const ::testing::TestParamInfo<AwayCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Window sizes and the view size they get, as a factor of the authored 9.6 (9:16 keeps it; the view
// is as wide as the restaurant on every shape).
struct WindowShape {
  const char* name;
  int width, height;
  float factor;
};

void PrintTo(const WindowShape& s, std::ostream* os) { *os << s.name; }

const WindowShape kNineBySixteen{"9x16", 540, 960, 1.0f};
const WindowShape kWindowShapes[] = {kNineBySixteen,
                                     {"9x19_5", 480, 1040, 1.21875f},
                                     {"9x21", 450, 1050, 1.3125f},
                                     {"20x9", 432, 960, 1.25f},
                                     {"3x4", 768, 1024, 0.75f}};

float ViewSize(engine::Scene& scene) {
  const TouchCameraCtrl* ctrl = scene.FindObjectOfType<TouchCameraCtrl>();
  return ctrl && ctrl->Cam() ? ctrl->Cam()->OrthographicSize() : 0.0f;
}

class DesktopShapeTest : public ::testing::TestWithParam<WindowShape> {};

TEST_P(DesktopShapeTest, TheCameraIsFittedToTheWindowTheGameOpensIn) {
  DesktopGame game;
  game.width = GetParam().width;
  game.height = GetParam().height;
  float size = 0;
  int screenWidth = 0, screenHeight = 0;
  ASSERT_EQ(game.Run([&](engine::Scene& scene, int frame) {
    if (frame == 1) size = ViewSize(scene);  // the first frame already shows the right view
    screenWidth = engine::Screen::Width();
    screenHeight = engine::Screen::Height();
    return frame < 5;
  }),
            0);
  EXPECT_EQ(screenWidth * GetParam().height, screenHeight * GetParam().width) << "the screen is the window's shape";
  EXPECT_NEAR(size, 9.6f * GetParam().factor, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Window, DesktopShapeTest, ::testing::ValuesIn(kWindowShapes),
                         [](const ::testing::TestParamInfo<WindowShape>& info) {
                           return std::string(info.param.name);
                         });

TEST(DesktopResizeTest, TheCameraFollowsEveryResizeOfTheWindow) {
  DesktopGame game;
  const WindowShape steps[] = {kWindowShapes[2], kWindowShapes[4], kWindowShapes[3], kNineBySixteen};
  std::vector<float> seen;
  ASSERT_EQ(game.Run([&](engine::Scene& scene, int frame) {
    // A resize every 20 frames; what the view is 10 frames after each.
    const int step = frame / 20, phase = frame % 20;
    if (phase == 0 && step >= 1 && step <= 4) game.Resize(steps[step - 1].width, steps[step - 1].height);
    if (phase == 10 && step >= 1 && step <= 4) seen.push_back(ViewSize(scene));
    return frame < 100;
  }),
            0);
  ASSERT_EQ(seen.size(), 4u);
  for (size_t i = 0; i < seen.size(); ++i)
    EXPECT_NEAR(seen[i], 9.6f * steps[i].factor, 1e-3f) << "after the resize to " << steps[i].name;
}

// The window goes to SDL's offscreen driver in every build of these tests (the sanitized one too, whose
// CTest entries set only the leak check): no window ever opens on the desktop of whoever runs them.
TEST(DesktopDriversTest, TheGameRunsInAnOffscreenWindow) {
  DesktopGame game;
  std::string video;
  ASSERT_EQ(game.Run([&](engine::Scene&, int frame) {
    if (const char* v = SDL_GetCurrentVideoDriver()) video = v;
    return frame < 2;
  }),
            0);
  EXPECT_EQ(video, "offscreen");
}

}  // namespace
