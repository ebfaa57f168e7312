// Moving a save and going back to a backup, end to end: the real game in the headless host on a real
// data folder (the SQLite save and its backups), the real settings popup, touched through the same
// input path a finger takes. After the player confirms, the game starts again on the new save as at a
// launch: the restaurant, gold and gems of the new save are on screen and in the save file, and
// nothing of the replaced game is written over it. A code that cannot be used is explained and
// changes nothing. After a launch whose save was set aside as damaged, the newest backup is offered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Text.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreBackup.h"
#include "engine/ui/RectTransform.h"
#include "game/app/GameHost.h"
#include "game/core/GameManager.h"
#include "game/core/GameReload.h"
#include "game/data/NumberFormat.h"
#include "game/data/RestaurantSO.h"
#include "game/data/SaveCode.h"
#include "game/economy/GemCtrl.h"
#include "game/economy/GoldCtrl.h"
#include "game/ui/ConfirmSavePopup.h"
#include "tests/engine/store/TempDir.h"

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr double kStartClock = 1798027200.0;  // 2026-12-23 12:00 UTC

engine::SceneObject* ActiveNamed(engine::SceneObject& o, std::string_view name) {
  if (!o.ActiveInScene()) return nullptr;
  if (o.Name() == name) return &o;
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (engine::SceneObject* f = ActiveNamed(*o.Child(i), name)) return f;
  return nullptr;
}
engine::SceneObject* ActiveNamed(engine::Scene& scene, std::string_view name) {
  for (size_t i = 0; i < scene.RootCount(); ++i)
    if (engine::SceneObject* f = ActiveNamed(*scene.Root(i), name)) return f;
  return nullptr;
}
std::string TextOf(engine::Scene& scene, std::string_view name) {
  engine::SceneObject* o = ActiveNamed(scene, name);
  const engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
  // Appended: GCC 12 at -O3 falsely warns (-Wrestrict) on "literal" + std::string&&.
  return t ? std::string(t->GetText()) : std::string("<").append(name) + " not on screen>";
}

// What a player does, one step after another, run from the host's per-frame callback: each step
// returns true when it is done. A step that is not done within 20 s of game time fails the test.
class Player {
 public:
  using Step = std::function<bool(engine::Scene&)>;
  void Then(std::string what, Step step) { steps_.push_back({std::move(what), std::move(step)}); }
  void Wait(double seconds) {
    auto end = std::make_shared<double>(-1);
    Then("wait", [end, seconds](engine::Scene& s) {
      if (*end < 0) *end = s.Time() + seconds;
      return s.Time() >= *end - 1e-9;
    });
  }
  void Do(std::string what, std::function<void(engine::Scene&)> f) {
    Then(std::move(what), [f](engine::Scene& s) {
      f(s);
      return true;
    });
  }
  // The headless host runs far faster than the game's 60 frames a second: the launch backup's worker
  // is waited for where a step needs its copy.
  void WaitForBackups() {
    Do("the backup worker is done", [](engine::Scene&) { engine::StoreBackup::Current()->WaitIdle(); });
  }
  // Press on the first frame the control is on screen, release on the next one.
  void Tap(std::string name) {
    auto pressed = std::make_shared<engine::Vec2>(-1, -1);
    Then("tap " + name, [name, pressed](engine::Scene& s) {
      if (pressed->x >= 0) {
        engine::Input::TouchMove(0, *pressed);
        engine::Input::TouchUp(0, *pressed);
        return true;
      }
      engine::SceneObject* o = ActiveNamed(s, name);
      const engine::RectTransform* rt = o ? engine::RectTransform::Of(o) : nullptr;
      if (!rt) return false;
      const engine::Rect r = rt->ScreenRect();
      *pressed = {r.x + r.width / 2, r.y + r.height / 2};
      engine::Input::TouchDown(0, *pressed);
      return false;
    });
  }
  // The loading bar, the tap on the screen and (unless told not to) the opening button of a restaurant
  // never opened.
  void PassLoading(bool answerOpening = true) {
    Wait(3.3);
    Then("tap to play", [pressed = std::make_shared<bool>(false)](engine::Scene&) {
      if (*pressed) {
        engine::Input::TouchUp(0, {540, 960});
        return true;
      }
      engine::Input::TouchDown(0, {540, 960});
      *pressed = true;
      return false;
    });
    Wait(1.0);
    if (!answerOpening) return;
    Then("open the restaurant if asked", [inner = std::make_shared<Player>()](engine::Scene& s) {
      if (inner->steps_.empty()) {
        if (!ActiveNamed(s, "OpenButton")) return true;
        inner->Tap("OpenButton");
        inner->Wait(1.5);
      }
      return !(*inner)(s);
    });
  }

  // The host's callback: false once every step is done (or one failed).
  bool operator()(engine::Scene& scene) {
    while (next_ < steps_.size()) {
      if (stepStart_ < 0) stepStart_ = scene.Time();
      if (!steps_[next_].step(scene)) {
        if (scene.Time() - stepStart_ > 20) {
          ADD_FAILURE() << "never done: " << steps_[next_].what;
          return false;
        }
        return true;
      }
      ++next_;
      stepStart_ = -1;
      // A tap's press and release belong to different frames: one touch step per frame.
      return true;
    }
    return false;
  }

 private:
  struct Named {
    std::string what;
    Step step;
  };
  std::vector<Named> steps_;
  size_t next_ = 0;
  double stepStart_ = -1;
};

class SaveTransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetLogThreshold(engine::LogLevel::Error);
    engine::Screen::Set(1080, 1920);
    engine::Screen::SetSafeArea({0, 0, 1080, 1920});
    engine::Clock::Set(kStartClock);
  }

  int Launch(Player& player) {
    HostOptions host;
    host.headless = true;
    host.seed = 5;
    host.dataDir = dir.Path().string();
    host.contentDir = std::string(SNACK_SOURCE_DIR) + "/content";
    host.frames = 60 * 60 * 5;
    return GameHost::Run(host, [&](engine::Scene& scene) {
      engine::Clock::Advance(kStep);
      return player(scene);
    });
  }
  // The save file as the next launch reads it.
  engine::StoreMap SavedEntries() {
    engine::SqliteStore store(dir / "save.db");
    return store.Entries();
  }
  static std::string Saved(const engine::StoreMap& m, const std::string& key) {
    const auto it = m.find(key);
    if (it == m.end()) return "<absent>";
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    if (auto* i = std::get_if<int32_t>(&it->second)) return std::to_string(*i);
    return std::to_string(std::get<float>(it->second));
  }
  // A launch on a fresh folder that ends with `gold` saved.
  void FirstLaunchEndingWith(double gold) {
    Player p;
    p.PassLoading();
    p.Do("earn", [gold](engine::Scene&) { GoldCtrl::Instance()->SetGoldValue(gold); });
    ASSERT_EQ(Launch(p), 0);
  }

  store_test::TempDir dir;
};

TEST_F(SaveTransferTest, ImportThroughSettingsStartsTheGameOnTheCodeAndNothingOldComesBack) {
  const engine::StoreMap imported = {{"CITY", 0},
                                     {"RESTAURANT", 1},
                                     {"RESTAURANT_NAME", std::string("Diner")},
                                     {"GOLD", std::string("123456")},
                                     {"GEM", std::string("42")},
                                     {"OPEN_RESTAURANT_Diner", 1},
                                     {"LEVEL_DISH_Soda", 3},
                                     {"TUTORIAL_UPGRADE", 1},
                                     {"TUTORIAL_VAULT", 1}};
  std::string before, messageOfBadCode, question;
  engine::StoreMap savedBeforeConfirm;
  bool confirmOfferedForBadCode = true;

  Player p;
  p.PassLoading();
  p.Do("a damaged code on the clipboard", [](engine::Scene&) {
    std::string code = SaveCode::Encode({{"GOLD", std::string("99")}});
    code[5] = code[5] == 'A' ? 'B' : 'A';
    engine::Application::GetPlatform().SetClipboardText(code);
  });
  p.Tap("SettingButton");
  p.Wait(0.5);
  p.Tap("ImportSaveButton");
  p.Wait(0.5);
  p.Do("read the refusal", [&](engine::Scene& s) {
    messageOfBadCode = TextOf(s, "MessageText");
    confirmOfferedForBadCode = ActiveNamed(s, "ConfirmButton") != nullptr;
    before = Saved(SavedEntries(), "GOLD");
  });
  p.Tap("CancelButton");
  p.Wait(0.5);
  p.Do("the code on the clipboard",
       [&](engine::Scene&) { engine::Application::GetPlatform().SetClipboardText(SaveCode::Encode(imported)); });
  p.Tap("ImportSaveButton");
  p.Wait(0.5);
  p.Do("read the question", [&](engine::Scene& s) {
    question = TextOf(s, "MessageText");
    savedBeforeConfirm = SavedEntries();
  });
  p.Tap("ConfirmButton");
  p.PassLoading();
  p.Wait(5);
  std::string restaurant, goldOnScreen, gemOnScreen;
  double gold = -1, gem = -1;
  p.Do("look at the game", [&](engine::Scene& s) {
    restaurant = GameManager::Instance()->RestaurantSO()->RestaurantName();
    gold = GoldCtrl::Instance()->Value();
    gem = GemCtrl::Instance()->Value();
    goldOnScreen = TextOf(s, "GoldText");
    gemOnScreen = TextOf(s, "GemText");
  });
  ASSERT_EQ(Launch(p), 0);

  EXPECT_NE(messageOfBadCode.find("check digits do not match"), std::string::npos) << messageOfBadCode;
  EXPECT_FALSE(confirmOfferedForBadCode);
  EXPECT_NE(question.find("Diner, 123K gold, 42 gems"), std::string::npos) << question;
  EXPECT_EQ(Saved(savedBeforeConfirm, "RESTAURANT_NAME"), "Snack Bar") << "nothing replaced before the confirmation";
  EXPECT_EQ(Saved(savedBeforeConfirm, "GOLD"), before) << "the damaged code changed nothing";

  EXPECT_EQ(restaurant, "Diner");
  EXPECT_GE(gold, 123456.0);  // the Diner serves its Soda meanwhile
  EXPECT_EQ(gem, 42.0);
  EXPECT_EQ(goldOnScreen, NumberFormat::Format(gold));
  EXPECT_EQ(gemOnScreen, NumberFormat::Format(42));

  const engine::StoreMap saved = SavedEntries();
  EXPECT_EQ(Saved(saved, "RESTAURANT_NAME"), "Diner");
  EXPECT_EQ(Saved(saved, "RESTAURANT"), "1");
  EXPECT_EQ(Saved(saved, "GEM"), "42");
  EXPECT_EQ(Saved(saved, "LEVEL_DISH_Soda"), "3");
  EXPECT_GE(std::stod(Saved(saved, "GOLD")), 123456.0);
  EXPECT_EQ(Saved(saved, "OPEN_RESTAURANT_SnackBar"), "<absent>") << "the replaced game's flag came back";
  EXPECT_EQ(Saved(saved, "LEVEL_DISH_Orange_Juice"), "<absent>") << "the replaced game's dish came back";
}

TEST_F(SaveTransferTest, RestoreBackupThroughSettingsGoesBackAndKeepsTheReplacedGame) {
  FirstLaunchEndingWith(777);
  std::string row, question;
  size_t copiesBefore = 0;
  Player p;
  p.PassLoading();
  p.WaitForBackups();
  p.Do("play on", [](engine::Scene&) { GoldCtrl::Instance()->SetGoldValue(5000); });
  p.Wait(0.5);
  p.Tap("SettingButton");
  p.Wait(0.5);
  p.Tap("RestoreBackupButton");
  p.Wait(0.5);
  p.Do("read the list", [&](engine::Scene& s) {
    row = TextOf(s, "WhenText") + " | " + TextOf(s, "WhatText");
    copiesBefore = engine::StoreBackup::Current()->Copies().size();
  });
  p.Tap("Row0");
  p.Wait(0.5);
  p.Do("read the question", [&](engine::Scene& s) { question = TextOf(s, "MessageText"); });
  p.Tap("ConfirmButton");
  p.PassLoading();
  double gold = -1;
  std::string goldOnScreen;
  std::vector<std::string> copies;
  p.Do("look at the game", [&](engine::Scene& s) {
    gold = GoldCtrl::Instance()->Value();
    goldOnScreen = TextOf(s, "GoldText");
    engine::StoreBackup::Current()->WaitIdle();
    for (const auto& c : engine::StoreBackup::Current()->Copies()) copies.push_back(Saved(c.entries, "GOLD"));
  });
  ASSERT_EQ(Launch(p), 0);

  EXPECT_EQ(copiesBefore, 1u) << "the launch took one";
  EXPECT_EQ(row, "just now | Snack Bar, 777 gold, 0 gems");
  EXPECT_NE(question.find("Go back to the backup from just now?"), std::string::npos) << question;
  EXPECT_NE(question.find("Snack Bar, 777 gold, 0 gems"), std::string::npos) << question;
  EXPECT_GE(gold, 777.0);
  EXPECT_LT(gold, 5000.0);
  EXPECT_EQ(goldOnScreen, NumberFormat::Format(gold));
  EXPECT_EQ(copies, (std::vector<std::string>{"5000", "777"})) << "the game it replaced is a backup now";
}

TEST_F(SaveTransferTest, AfterTheSaveIsSetAsideTheNewestBackupIsOfferedAtLaunch) {
  FirstLaunchEndingWith(777);
  {
    Player p;  // the second launch takes the backup
    p.WaitForBackups();
    ASSERT_EQ(Launch(p), 0);
  }
  store_test::WriteFile(dir / "save.db", std::string(8192, 'Z'));  // the file is destroyed
  std::filesystem::remove(dir / "save.db-wal");

  std::string question;
  double gold = -1;
  Player p;
  p.WaitForBackups();    // the list of backups
  p.PassLoading(false);  // the offer comes over the fresh save's opening popup
  p.Do("read the offer", [&](engine::Scene& s) { question = TextOf(s, "MessageText"); });
  p.Tap("ConfirmButton");
  p.PassLoading();
  p.Do("look at the game", [&](engine::Scene&) { gold = GoldCtrl::Instance()->Value(); });
  ASSERT_EQ(Launch(p), 0);

  EXPECT_NE(question.find("Your save could not be read, so it was set aside."), std::string::npos) << question;
  EXPECT_NE(question.find("Snack Bar, 777 gold"), std::string::npos) << question;
  EXPECT_GE(gold, 777.0);
  EXPECT_EQ(Saved(SavedEntries(), "RESTAURANT_NAME"), "Snack Bar");
}

}  // namespace
