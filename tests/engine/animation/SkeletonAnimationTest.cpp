// Characters from part sprites: skins, the animation track, the procedural poses, copies and mirroring.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/CharacterClips.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawItem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

using engine::AssetDatabase;
using engine::Scene;
using engine::SceneObject;
using engine::SkeletonAnimation;
using engine::SkeletonData;
using engine::SkeletonView;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Vec3;

namespace {

// The shipped assembly's shape, with three skins of which only "beta" wears a hat.
constexpr const char* kAssembly = R"({
  "front": [
    {"part": "leg_l", "x": -9, "y": 36}, {"part": "leg_r", "x": 9, "y": 36}, {"part": "torso", "x": 0, "y": 32},
    {"part": "arm_l", "x": -23, "y": 66}, {"part": "arm_r", "x": 23, "y": 66}, {"part": "head", "x": 0, "y": 70},
    {"part": "hat", "x": 0, "y": 123, "optional": true, "follows": "head"}],
  "back": [
    {"part": "leg_l", "x": -9, "y": 36}, {"part": "leg_r", "x": 9, "y": 36}, {"part": "arm_l", "x": -23, "y": 66},
    {"part": "arm_r", "x": 23, "y": 66}, {"part": "torso", "x": 0, "y": 32}, {"part": "head", "x": 0, "y": 70},
    {"part": "hat", "x": 0, "y": 123, "optional": true, "follows": "head"}],
  "skins": ["zeta", "alpha", "beta"]
})";

// Gives each test its own asset database, holding the assembly and empty named sprites, and a
// scene to build characters in. Sprites are told apart by name and pointer, so no pictures are
// needed.
class SkeletonAnimationTest : public ::testing::Test {
 protected:
  // Makes the test's database the current one and remembers the one before it, which the
  // destructor puts back so that later tests are not left with a pointer to a destroyed database.
  SkeletonAnimationTest() : previous_(&AssetDatabase::Current()) {
    AssetDatabase::SetCurrent(&db);
    engine::ContentError error;
    auto data = SkeletonData::Parse(nlohmann::json::parse(kAssembly), error);
    EXPECT_TRUE(data) << error.message;
    data->SetName("assembly");
    // The database takes ownership; the member is a borrowed pointer that stays valid as long as
    // db does.
    skeleton = static_cast<SkeletonData*>(db.Add(std::move(data)));
    for (const char* skin : {"zeta", "alpha", "beta"})
      for (const char* part : {"leg_l", "leg_r", "torso", "arm_l", "arm_r", "head", "hat"})
        for (SkeletonView view : {SkeletonView::Front, SkeletonView::Back}) {
          // Leaves out the hats of "zeta" and "alpha": 3 skins with 7 parts in 2 views make 42
          // sprites, less 4 hats, so 38 are added. The part is marked optional in the assembly, so
          // the gaps are allowed.
          if (std::string(part) == "hat" && std::string(skin) != "beta") continue;
          auto sprite = std::make_unique<Sprite>();
          sprite->SetName(SkeletonData::SpriteName(skin, part, view));
          db.Add(std::move(sprite));
        }
  }
  ~SkeletonAnimationTest() override { AssetDatabase::SetCurrent(previous_); }

  // Puts the component on a "Body" child below the named root, as tests mirror or deactivate a
  // character through its parent. The scene owns the objects.
  SkeletonAnimation* Character(const char* name = "Customer") {
    SceneObject* root = scene.CreateObject(name);
    SceneObject* body = scene.CreateObject("Body", root);
    auto* s = body->AddComponent<SkeletonAnimation>();
    s->SetData(skeleton);
    return s;
  }
  Sprite* SpriteNamed(const std::string& n) const { return db.Find<Sprite>(n); }
  // One step is 1/60 s, so frame counts in the tests turn directly into clip times: 30 frames are
  // 0.5 s.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(1.0 / 60);
  }

  AssetDatabase* previous_;
  AssetDatabase db;
  SkeletonData* skeleton = nullptr;
  Scene scene;
};

TEST_F(SkeletonAnimationTest, SkinsAreListedInDataOrder) {
  SkeletonAnimation* c = Character();
  // The names are not in alphabetical order in the data, so a sorted list would fail here.
  EXPECT_EQ(c->SkinNames(), (std::vector<std::string>{"zeta", "alpha", "beta"}));
  EXPECT_EQ(c->Skin(), "zeta");  // the first, without a starting skin
}

TEST_F(SkeletonAnimationTest, SetSkinSwapsEveryPartSpriteAtOnce) {
  SkeletonAnimation* c = Character();
  ASSERT_TRUE(c->SetSkin("beta"));
  // No frame runs between SetSkin() and the checks: the sprites have to change inside the call.
  EXPECT_EQ(c->PartRenderer("head")->GetSprite(), SpriteNamed("char_beta_head_front"));
  EXPECT_EQ(c->PartRenderer("leg_r")->GetSprite(), SpriteNamed("char_beta_leg_r_front"));
  EXPECT_TRUE(c->PartRenderer("hat")->Enabled());
  ASSERT_TRUE(c->SetSkin("alpha"));
  EXPECT_EQ(c->PartRenderer("torso")->GetSprite(), SpriteNamed("char_alpha_torso_front"));
  // The renderer of a part the skin lacks stays in place but is disabled, so a later skin with a
  // hat can use it again.
  EXPECT_FALSE(c->PartRenderer("hat")->Enabled());  // alpha has no hat
  EXPECT_FALSE(c->SetSkin("nobody"));
  // A refused skin name leaves the current skin as it was.
  EXPECT_EQ(c->Skin(), "alpha");
}

TEST_F(SkeletonAnimationTest, PartsAreChildrenInTheCharactersLayerOrderedByTheView) {
  SkeletonAnimation* c = Character();
  EXPECT_NE(c->Object()->GetComponent<engine::SortingGroup>(), nullptr);
  EXPECT_EQ(c->PartRenderer("head")->Layer(), engine::SortingLayer::Characters);
  EXPECT_EQ(c->Part("head")->Parent(), c->Object());
  // Front: arms over the torso; back: under it.
  EXPECT_GT(c->PartRenderer("arm_l")->Order(), c->PartRenderer("torso")->Order());
  // Draw order follows the part list of the view. In the front list the torso is third and the
  // arms come after it; in the back list the arms are third and fourth and the torso fifth. The
  // head follows the torso in both.
  c->SetAnimation(0, "Idle_behind", true);
  EXPECT_LT(c->PartRenderer("arm_l")->Order(), c->PartRenderer("torso")->Order());
  EXPECT_GT(c->PartRenderer("head")->Order(), c->PartRenderer("torso")->Order());
}

TEST_F(SkeletonAnimationTest, SetAnimationReplacesTrackZeroAtOnce) {
  SkeletonAnimation* c = Character();
  EXPECT_EQ(c->AnimationName(), "Idle");  // the starting animation
  Run(30);
  ASSERT_TRUE(c->SetAnimation(0, "Walk_behind", true));
  EXPECT_EQ(c->AnimationName(), "Walk_behind");
  EXPECT_EQ(c->AnimationTime(), 0.0);
  EXPECT_EQ(c->View(), SkeletonView::Back);
  EXPECT_EQ(c->PartRenderer("head")->GetSprite(), SpriteNamed("char_zeta_head_back"));  // before any frame
  // An unknown clip and a track other than 0 are both refused, and the clip that is playing
  // carries on.
  EXPECT_FALSE(c->SetAnimation(0, "Dance", true));
  EXPECT_FALSE(c->SetAnimation(1, "Idle", true));
  EXPECT_EQ(c->AnimationName(), "Walk_behind");
  Run(1);
  EXPECT_GT(c->AnimationTime(), 0.0);
  ASSERT_TRUE(c->SetAnimation(0, "Walk_front", true));
  EXPECT_EQ(c->View(), SkeletonView::Front);
  EXPECT_EQ(c->AnimationTime(), 0.0);
}

// Extremes of a part's pose over `frames` frames.
struct Range {
  // Lows start far above and highs far below any real pose, so the first sample replaces both.
  float lowRotation = 1e9f, highRotation = -1e9f, lowY = 1e9f, highY = -1e9f, lowScaleY = 1e9f, highScaleY = -1e9f;
  float Swing() const { return highRotation - lowRotation; }
  float Bob() const { return highY - lowY; }
};

TEST_F(SkeletonAnimationTest, WalkMovesTheLegsIdleBreathesAndSleepIsSlumped) {
  SkeletonAnimation* c = Character();
  const auto sample = [&](const char* clip, const char* part, int frames) {
    c->SetAnimation(0, clip, true);
    Range r;
    for (int i = 0; i < frames; ++i) {
      Run(1);
      SceneObject* p = c->Part(part);
      r.lowRotation = std::min(r.lowRotation, p->LocalRotation());
      r.highRotation = std::max(r.highRotation, p->LocalRotation());
      r.lowY = std::min(r.lowY, p->LocalPosition().y);
      r.highY = std::max(r.highY, p->LocalPosition().y);
      r.lowScaleY = std::min(r.lowScaleY, p->LocalScale().y);
      r.highScaleY = std::max(r.highScaleY, p->LocalScale().y);
    }
    return r;
  };
  // One stride and one breath, at 60 fps.
  EXPECT_GT(sample("Walk_front", "leg_l", 30).Swing(), 30.0f);
  EXPECT_GT(sample("Walk_behind", "leg_r", 30).Swing(), 30.0f);
  EXPECT_GT(sample("Walk_front", "arm_l", 30).Swing(), 25.0f);
  EXPECT_GT(sample("Walk_front", "torso", 30).Bob(), 0.02f);  // 2 px and more
  const Range idleLeg = sample("Idle", "leg_l", 144);
  EXPECT_EQ(idleLeg.Swing(), 0.0f);
  EXPECT_EQ(idleLeg.Bob(), 0.0f);
  const Range idleTorso = sample("Idle", "torso", 144);
  EXPECT_GT(idleTorso.highScaleY - idleTorso.lowScaleY, 0.02f);  // breathing
  EXPECT_LT(idleTorso.highScaleY, 1.05f);

  const Range sleepHead = sample("Sleep", "head", 216);
  const Range sleepTorso = sample("Sleep", "torso", 216);
  const Range sleepLeg = sample("Sleep", "leg_l", 60);
  EXPECT_GT(std::abs(sleepHead.lowRotation), 10.0f);  // head tilted
  EXPECT_LT(sleepTorso.highY, 0.32f - 0.1f);          // seated: the body is lower than standing
  EXPECT_LT(sleepLeg.highScaleY, 0.8f);               // legs folded
  EXPECT_EQ(c->View(), SkeletonView::Front);
}

// Follows one clock through a pause and a speed change: 3 frames, then 10 inactive ones that do
// not count, then 1 more to 4/60. At double speed a single frame adds 2/60 and gives 6/60.
TEST_F(SkeletonAnimationTest, ClockRunsFromTheNextFrameAndOnlyWhileActive) {
  SkeletonAnimation* c = Character();
  c->SetAnimation(0, "Walk_front", true);
  Run(3);
  EXPECT_NEAR(c->AnimationTime(), 3.0 / 60, 1e-9);
  c->Object()->Parent()->SetActive(false);
  Run(10);
  EXPECT_NEAR(c->AnimationTime(), 3.0 / 60, 1e-9);
  c->Object()->Parent()->SetActive(true);
  Run(1);
  EXPECT_NEAR(c->AnimationTime(), 4.0 / 60, 1e-9);
  c->SetTimeScale(2.0f);
  Run(1);
  EXPECT_NEAR(c->AnimationTime(), 6.0 / 60, 1e-9);
}

TEST_F(SkeletonAnimationTest, WithoutPosingTheClockRunsAndThePartsStayUntilPosingReturns) {
  SkeletonAnimation* c = Character();
  c->SetAnimation(0, "Walk_front", true);
  Run(10);
  engine::AnimationSystem& system = scene.System<engine::AnimationSystem>();
  ASSERT_TRUE(system.Posing());
  // Switching posing off stops the placing of parts, not the clip time: 10 frames before and 17
  // after make 27/60.
  system.SetPosing(false);
  const Vec3 leg = c->Part("leg_l")->LocalPosition();
  const float arm = c->Part("arm_l")->LocalRotation();
  Run(17);  // a quarter of a stride and more: a posed leg would have moved
  EXPECT_NEAR(c->AnimationTime(), 27.0 / 60, 1e-9);
  EXPECT_EQ(c->Part("leg_l")->LocalPosition(), leg);
  EXPECT_EQ(c->Part("arm_l")->LocalRotation(), arm);

  // No frame runs between this call and the reads below, so the switch itself has to place the
  // parts.
  system.SetPosing(true);  // placed at once for the time the clip has reached
  const Vec3 placed = c->Part("leg_l")->LocalPosition();
  const float placedArm = c->Part("arm_l")->LocalRotation();
  // One of the two differing is enough, since a single part may happen to pass through the same
  // place again within a stride.
  EXPECT_FALSE(placed == leg && placedArm == arm);
  // Posing twice for the same time must give exactly the same values, so a pose may not build on
  // the one before it.
  c->ApplyPose();  // the pose of the time reached, as placing it now gives
  EXPECT_EQ(c->Part("leg_l")->LocalPosition(), placed);
  EXPECT_EQ(c->Part("arm_l")->LocalRotation(), placedArm);
}

// Posing keeps the parts it found between frames; new data, or a part destroyed by game code, must be
// seen by the next placing.
TEST_F(SkeletonAnimationTest, PosingFollowsNewDataAndDestroyedParts) {
  SkeletonAnimation* c = Character();
  c->SetAnimation(0, "Walk_front", true);
  Run(5);
  // The same parts in another order, the head lower: the parts already made are reused as they are.
  engine::ContentError error;
  auto reordered = SkeletonData::Parse(nlohmann::json::parse(R"({
    "front": [
      {"part": "head", "x": 0, "y": 60}, {"part": "torso", "x": 0, "y": 32}, {"part": "leg_l", "x": -9, "y": 36},
      {"part": "leg_r", "x": 9, "y": 36}, {"part": "arm_l", "x": -23, "y": 66}, {"part": "arm_r", "x": 23, "y": 66}],
    "back": [{"part": "head", "x": 0, "y": 60}],
    "skins": ["zeta"]
  })"),
                                       error);
  ASSERT_TRUE(reordered) << error.message;
  reordered->SetName("assembly2");
  auto* other = static_cast<SkeletonData*>(db.Add(std::move(reordered)));
  ASSERT_TRUE(other->ResolveSprites(db, error)) << error.message;
  c->SetData(other);
  c->SetToSetupPose();
  EXPECT_EQ(c->Part("head")->LocalPosition(), (Vec3{0, 60 / Sprite::kPixelsPerUnit, 0}));
  EXPECT_EQ(c->Part("leg_l")->LocalPosition(), (Vec3{-9 / Sprite::kPixelsPerUnit, 36 / Sprite::kPixelsPerUnit, 0}));

  c->SetAnimation(0, "Walk_front", true);
  Run(2);
  scene.Destroy(c->Part("arm_l"));
  const Vec3 leg = c->Part("leg_l")->LocalPosition();
  const float legTurn = c->Part("leg_l")->LocalRotation();
  Run(7);
  EXPECT_EQ(c->Part("arm_l"), nullptr);
  EXPECT_FALSE(c->Part("leg_l")->LocalPosition() == leg && c->Part("leg_l")->LocalRotation() == legTurn);
}

TEST_F(SkeletonAnimationTest, SetupPosePutsPartsAtTheAssemblyPlaces) {
  SkeletonAnimation* c = Character();
  c->SetAnimation(0, "Sleep", true);
  Run(20);
  c->SetToSetupPose();
  // Assembly places are in pixels at 100 to the unit: x -9, y 36 becomes -0.09, 0.36.
  EXPECT_EQ(c->Part("leg_l")->LocalPosition(), (Vec3{-0.09f, 0.36f, 0}));
  EXPECT_EQ(c->Part("head")->LocalRotation(), 0.0f);
  EXPECT_EQ(c->Part("leg_l")->LocalScale(), Vec3::One());
  // The setup pose does not stop the clip, so ApplyPose() can bring the sleeping pose back without
  // SetAnimation().
  c->ApplyPose();  // and back to the sleeping pose at its time
  EXPECT_NE(c->Part("head")->LocalRotation(), 0.0f);
}

TEST_F(SkeletonAnimationTest, HatStaysOnTheTiltedHead) {
  SkeletonAnimation* c = Character();
  c->SetSkin("beta");
  c->SetAnimation(0, "Sleep", true);
  Run(40);
  SceneObject* head = c->Part("head");
  SceneObject* hat = c->Part("hat");
  EXPECT_EQ(hat->LocalRotation(), head->LocalRotation());
  EXPECT_NEAR(Vec3::Distance(hat->LocalPosition(), head->LocalPosition()), 0.53f, 1e-4f);  // 123 - 70 px
  const float angle = std::atan2(-(hat->LocalPosition().x - head->LocalPosition().x),
                                 hat->LocalPosition().y - head->LocalPosition().y) *
                      180.0f / 3.14159265f;
  EXPECT_NEAR(angle, head->LocalRotation(), 1e-3f);
}

TEST_F(SkeletonAnimationTest, MirroredParentMirrorsEveryPart) {
  SkeletonAnimation* c = Character();
  c->SetAnimation(0, "Walk_front", true);
  Run(7);
  const float leftLeg = c->Part("leg_l")->Position().x;
  // The flip is set on the parent and no frame runs afterwards, so world positions and scales have
  // to reflect it straight away.
  c->Object()->Parent()->SetLocalScale({-1, 1, 1});
  EXPECT_NEAR(c->Part("leg_l")->Position().x, -leftLeg, 1e-6f);
  EXPECT_LT(c->Part("leg_l")->LossyScale().x, 0.0f);  // drawn flipped too
}

// Checks the draw list and not just the transforms, once for each facing, because rotation and
// flip have to be combined correctly on the way there.
TEST_F(SkeletonAnimationTest, MirroredTiltedHeadIsDrawnWithItsHatOnTop) {
  // What the renderer draws, facing both ways: the hat's pivot sits on the head's drawn up-axis, 53 px
  // (0.53 units) from the head's pivot, and both pictures turn alike — the mirror image of each other.
  SceneObject* cam = scene.CreateObject("Camera");
  cam->SetTag("MainCamera");
  cam->SetPosition({0, 0, -10});
  cam->AddComponent<engine::Camera>();
  SkeletonAnimation* c = Character();
  c->SetSkin("beta");
  c->SetAnimation(0, "Sleep", true);
  Run(30);
  float drawnTurn[2] = {0, 0};
  for (int facing = 0; facing < 2; ++facing) {
    SCOPED_TRACE(facing ? "mirrored" : "facing right");
    c->Object()->Parent()->SetLocalScale({facing ? -1.0f : 1.0f, 1, 1});
    // Poses again without advancing time, so both facings show the same moment of the clip and
    // their turns can be compared.
    c->ApplyPose();
    const auto& list = scene.System<engine::RenderSystem>().BuildDrawList();
    const engine::DrawItem *head = nullptr, *hat = nullptr;
    for (const engine::DrawItem& item : list) {
      // Draw items carry the id of the renderer they came from, which is how the two parts are
      // found in the list.
      if (item.source == c->PartRenderer("head")->Id()) head = &item;
      if (item.source == c->PartRenderer("hat")->Id()) hat = &item;
    }
    ASSERT_TRUE(head && hat);
    // The pivot is a fraction of the rectangle: with x 10, width 40 and pivot 0.5 the anchor lies
    // at 30.
    const auto anchor = [](const engine::DrawItem* i) {
      return engine::Vec2{i->rect.x + i->pivot.x * i->rect.width, i->rect.y + i->pivot.y * i->rect.height};
    };
    const engine::Vec2 d = anchor(hat) - anchor(head);
    const float up = head->rotation * 3.14159265f / 180.0f;
    // The scale is taken from the drawn distance itself, so the two offset checks test direction
    // alone and do not depend on the camera's size. With no tilt the expected offset would be (0,
    // 0.53).
    const float unitsToPixels = d.Length() / 0.53f;
    EXPECT_NEAR(hat->rotation, head->rotation, 1e-3f);
    EXPECT_NEAR(d.x / unitsToPixels, -0.53f * std::sin(up), 1e-3f);
    EXPECT_NEAR(d.y / unitsToPixels, 0.53f * std::cos(up), 1e-3f);
    drawnTurn[facing] = head->rotation;
  }
  EXPECT_NEAR(drawnTurn[1], -drawnTurn[0], 1e-3f);
  // Without this, two upright heads would satisfy the mirror check above, as 0 equals -0.
  EXPECT_GT(std::abs(drawnTurn[0]), 10.0f);
}

TEST_F(SkeletonAnimationTest, CopyOfABuiltCharacterKeepsOnePartEach) {
  SkeletonAnimation* c = Character();
  c->SetSkin("beta");
  SceneObject* copy = scene.Instantiate(*c->Object()->Parent());
  auto* cs = copy->GetComponentInChildren<SkeletonAnimation>();
  ASSERT_NE(cs, nullptr);
  // The copy already brings the part objects of the original as children. It has to take those
  // over; building its own set as well would give 14 children in place of 7.
  EXPECT_EQ(cs->Object()->ChildCount(), skeleton->Parts().size());
  // Looking up a part in the copy must lead to the copy's own child, not back to the original
  // character.
  EXPECT_NE(cs->Part("head"), c->Part("head"));
  EXPECT_EQ(cs->Part("head")->Parent(), cs->Object());
}

// A component without data must take every call made here: lists come back empty, changes are
// refused and part lookups give null, also after frames have run.
TEST_F(SkeletonAnimationTest, MissingDataDrawsNothingAndDoesNotCrash) {
  SceneObject* o = scene.CreateObject("Broken");
  auto* s = o->AddComponent<SkeletonAnimation>();
  EXPECT_TRUE(s->SkinNames().empty());
  EXPECT_FALSE(s->SetSkin("alpha"));
  s->ApplyPose();
  s->SetToSetupPose();
  Run(2);
  EXPECT_EQ(s->Part("head"), nullptr);
}

// Which way a character faces comes from the signs of every scale above it. Zeros (a scale that
// counts as no mirror on its axis), products too small or too large for a float, and nonsense scales
// must all read as the signs themselves say.
TEST_F(SkeletonAnimationTest, MirrorFollowsTheSignsOfEveryScaleAbove) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    Vec3 root, body;
    bool mirrored;
  } cases[] = {
      {{1, 1, 1}, {1, 1, 1}, false},
      {{-1, 1, 1}, {1, 1, 1}, true},
      {{-1, 1, 1}, {1, -1, 1}, false},  // turned upside down as well: a half turn, no mirror
      {{-1, 1, 1}, {-1, 1, 1}, false},
      {{1, 1, 1}, {-2.5f, 0.5f, 1}, true},
      {{0, 1, 1}, {-1, 1, 1}, false},  // squashed flat on x: no mirror on it
      {{-1, 1, 1}, {0, -1, 1}, true},  // the same, upside down
      {{-0.0f, -1, 1}, {1, 1, 1}, true},
      {{1e-30f, 1, 1}, {-1e-30f, 1, 1}, true},  // the product is below the smallest float
      {{-1e30f, 1, 1}, {1e30f, 1, 1}, true},    // and above the largest
      {{nan, 1, 1}, {-1, 1, 1}, true},
  };
  for (const Case& k : cases) {
    SkeletonAnimation* c = Character();
    c->Object()->Parent()->SetLocalScale(k.root);
    c->Object()->SetLocalScale(k.body);
    c->SetAnimation(0, "Sleep", true);  // the head dropped to one side: -18° unless mirrored
    EXPECT_EQ(c->Part("head")->LocalRotation(), k.mirrored ? 18.0f : -18.0f)
        << "root " << k.root.x << "," << k.root.y << " body " << k.body.x << "," << k.body.y;
  }
}

// A clip's place in its cycle is computed every frame for every character: it must be the exact
// remainder (as std::fmod gives it) for the times a game reaches, at the edges of a cycle too.
TEST(CharacterClipsTest, CycleTimeIsTheExactRemainderOfThePeriod) {
  using engine::CharacterClips;
  auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); };
  for (const float period : {0.5f, 2.4f, 3.6f, 0.1f, 1e-7f}) {
    const double p = period;
    double t = 0.0;
    for (int frame = 0; frame < 200000; ++frame, t += 1.0 / 60) {
      ASSERT_TRUE(same(CharacterClips::CycleTime(t, period, true), std::fmod(t, p))) << t << " " << period;
    }
    for (const double edge : {0.0, p, 2 * p, 1000 * p, 1e6 * p, 12345.0, 1e9, 1e15, 1e300, -0.0, -p, -1.3,
                              std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
      for (const double x : {edge, std::nextafter(edge, -1e308), std::nextafter(edge, 1e308)}) {
        EXPECT_TRUE(same(CharacterClips::CycleTime(x, period, true), std::fmod(x, p))) << x << " " << period;
      }
    }
  }
  // Times just below a whole number of periods whose quotient rounds up to that number.
  for (const double x : {0x1.565e4f68b4b23p+41, 0x1.89cad6e418761p+41, 0x1.cd2933e245571p+35}) {
    const float period = 0x1.31f49cp-3f;
    EXPECT_TRUE(same(CharacterClips::CycleTime(x, period, true), std::fmod(x, static_cast<double>(period)))) << x;
  }
  // Played once: the time itself, up to one period.
  EXPECT_EQ(CharacterClips::CycleTime(0.2, 0.5f, false), 0.2);
  EXPECT_EQ(CharacterClips::CycleTime(7.0, 0.5f, false), 0.5);
}

}  // namespace
