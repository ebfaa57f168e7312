// What the render system would put on screen: sorting, camera mapping, fills, texts, what is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"

namespace rendertest {
// Stands in for a UI canvas: the world pass must skip what is under it.
class OverlayRootProbe : public engine::Component {
  ENGINE_REFLECT(OverlayRootProbe)
};
}  // namespace rendertest
// Registered without any fields. The test for left-out renderers refers to it by its class name
// without the namespace.
ENGINE_REGISTER_COMPONENT(rendertest::OverlayRootProbe, void) {}

namespace {

using engine::Camera;
using engine::DrawItem;
using engine::DrawKind;
using engine::FillMethod;
using engine::Image;
using engine::NullRenderer;
using engine::RenderSystem;
using engine::SceneObject;
using engine::Screen;
using engine::SortingLayer;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Text;
using engine::Vec2;
using engine::Vec3;

// Tests build objects in the scene, call Render() and then inspect the draw items the NullRenderer
// recorded. With the camera left alone, one world unit is 100 pixels: 1920 / (2 × 9.6). The world
// origin lands at (540, 960), and y grows upwards.
class RenderSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The screen size is global to the process, not part of the scene, so it is set before each
    // test and put back after it.
    Screen::Set(1080, 1920);
    cameraObject = scene.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->SetLocalPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Camera>();
    square = MakeSprite("square", {100, 100}, {0.5f, 0.5f});
    feet = MakeSprite("feet", {64, 140}, {0.5f, 0.0f});
  }
  void TearDown() override { Screen::Set(1080, 1920); }

  // The fixture owns the sprites and the renderers get plain pointers. Those stay valid as the
  // vector grows, because only the unique_ptrs move.
  Sprite* MakeSprite(const std::string& name, Vec2 px, Vec2 pivot) {
    auto s = std::make_unique<Sprite>();
    s->SetName(name);
    s->SetPixelSize(px);
    s->SetPivot(pivot);
    sprites.push_back(std::move(s));
    return sprites.back().get();
  }

  // A null `sprite` means the default square, so a renderer without a sprite has to be made by
  // calling SetSprite(nullptr) afterwards. A null `parent` puts the object at the top of the
  // hierarchy, and `position` is local to the parent.
  SpriteRenderer* AddSprite(const std::string& name, Vec3 position, SortingLayer layer = SortingLayer::Furniture,
                            int order = 0, SceneObject* parent = nullptr, Sprite* sprite = nullptr) {
    SceneObject* o = scene.CreateObject(name, parent);
    o->SetLocalPosition(position);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite ? sprite : square);
    r->SetLayer(layer);
    r->SetOrder(order);
    return r;
  }

  void Render() { scene.System<RenderSystem>().Render(renderer); }

  // Object names in draw order (world and overlay items that came from components).
  std::vector<std::string> DrawnNames() const {
    std::vector<std::string> names;
    // Items whose source is no live component are skipped, such as those the overlay providers in
    // these tests push. Tests that want to see these count the items instead.
    for (const DrawItem& item : renderer.Items())
      if (auto* c = engine::ComponentTable().Get(item.source)) names.push_back(c->Object()->Name());
    return names;
  }

  // Null means that the component drew nothing, which some tests expect. Look the item up again
  // after each Render(), since the renderer's items are replaced.
  const DrawItem* ItemOf(const engine::Component* c) const {
    auto items = renderer.ItemsFrom(c->Id());
    return items.empty() ? nullptr : items.front();
  }

  engine::Scene scene;
  NullRenderer renderer;
  SceneObject* cameraObject = nullptr;
  Camera* camera = nullptr;
  std::vector<std::unique_ptr<Sprite>> sprites;
  Sprite* square = nullptr;
  Sprite* feet = nullptr;
};

// --- sorting -------------------------------------------------------------------------------------------

struct SortCase {
  const char* what;
  struct Entry {
    const char* name;
    SortingLayer layer;
    int order;
    float y;
  };
  std::vector<Entry> entries;  // created in this order
  std::vector<std::string> expected;
};

TEST_F(RenderSystemTest, DrawOrderFollowsLayerThenOrderThenYInsideCharactersThenHierarchy) {
  using L = SortingLayer;
  const std::vector<SortCase> cases = {
      {"layer before order", {{"chair", L::Furniture, -5, 0}, {"floor", L::Floor, 10, 0}}, {"floor", "chair"}},
      {"order inside a layer", {{"b", L::Furniture, 2, 0}, {"a", L::Furniture, 1, 0}}, {"a", "b"}},
      {"lower y in front among characters",
       {{"near", L::Characters, 0, -2}, {"far", L::Characters, 0, 3}, {"mid", L::Characters, 0, 1}},
       {"far", "mid", "near"}},
      {"order beats y among characters",
       {{"low", L::Characters, 1, -3}, {"high", L::Characters, 0, -5}},
       {"high", "low"}},
      {"y does not sort other layers", {{"up", L::Furniture, 0, -2}, {"down", L::Furniture, 0, 3}}, {"up", "down"}},
      {"ties keep hierarchy order", {{"first", L::Effects, 0, 0}, {"second", L::Effects, 0, 0}}, {"first", "second"}},
      {"every layer in its place",
       {{"label", L::WorldLabels, 0, 0},
        {"fx", L::Effects, 0, 0},
        {"guy", L::Characters, 0, 0},
        {"table", L::Furniture, 0, 0},
        {"tiles", L::Floor, 0, 0},
        {"sky", L::Background, 0, 0}},
       {"sky", "tiles", "table", "guy", "fx", "label"}},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<SceneObject*> made;
    for (const auto& e : c.entries) made.push_back(AddSprite(e.name, {0, e.y, 0}, e.layer, e.order)->Object());
    Render();
    EXPECT_EQ(DrawnNames(), c.expected);
    for (SceneObject* o : made) scene.Destroy(o);
  }
}

TEST_F(RenderSystemTest, CharactersPassingEachOtherAreSortedAgainEveryFrame) {
  // Each frame starts from the last frame's order: a few places swapped, the whole crowd turned
  // round, one walking off the screen and back, ties at the same height (hierarchy order).
  constexpr int kCount = 40;
  std::vector<SceneObject*> crowd;
  for (int i = 0; i < kCount; ++i)
    crowd.push_back(AddSprite("c" + std::to_string(i), {0, 0, 0}, SortingLayer::Characters)->Object());
  const auto heights = [](int frame, int i) -> float {
    switch (frame % 4) {
      case 0: return static_cast<float>(i % 7);                                         // ties
      case 1: return static_cast<float>(i) * 0.1f + (i % 5 == 0 ? 0.35f : 0.0f);        // a few swaps
      case 2: return -static_cast<float>(i) * 0.1f;                                     // turned round
      default: return i == 3 ? 500.0f : static_cast<float>((i * 13) % kCount) * 0.05f;  // one away
    }
  };
  for (int frame = 0; frame < 12; ++frame) {
    SCOPED_TRACE(frame);
    std::vector<std::pair<float, int>> expected;
    for (int i = 0; i < kCount; ++i) {
      const float y = heights(frame, i);
      crowd[static_cast<size_t>(i)]->SetLocalPosition({0, y, 0});
      if (y < 100.0f) expected.push_back({-y, i});  // higher first; ties in hierarchy order
    }
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> names;
    for (const auto& e : expected) names.push_back("c" + std::to_string(e.second));
    Render();
    EXPECT_EQ(DrawnNames(), names);
  }
}

TEST_F(RenderSystemTest, SortingGroupKeepsACharactersPartsTogetherAtItsFeet) {
  // Two customers in the Characters layer; the one lower on screen is in front. Each is built from
  // parts whose own y would interleave them; the group sorts each as one, by its root's y.
  auto makeCharacter = [&](const std::string& who, float y) {
    SceneObject* root = scene.CreateObject(who);
    root->SetLocalPosition({0, y, 0});
    // Without the group, order would beat y, and the legs of both customers would be drawn before
    // either torso. With it, order only sorts the parts inside one customer.
    root->AddComponent<engine::SortingGroup>();
    AddSprite(who + ".head", {0, 1.2f, 0}, SortingLayer::Characters, 2, root);
    AddSprite(who + ".legs", {0, 0.2f, 0}, SortingLayer::Characters, 0, root);
    AddSprite(who + ".torso", {0, 0.7f, 0}, SortingLayer::Characters, 1, root);
  };
  makeCharacter("front", 0.0f);
  makeCharacter("back", 0.9f);
  // Has no group and sorts by its own y. At 0.5 it falls between the roots at 0.9 and 0, so it is
  // drawn after all of "back" and before all of "front".
  AddSprite("table", {0, 0.5f, 0}, SortingLayer::Characters, 0);
  Render();
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"back.legs", "back.torso", "back.head", "table", "front.legs",
                                                    "front.torso", "front.head"}));
}

// --- camera mapping ------------------------------------------------------------------------------------

struct MapCase {
  const char* what;
  int screenW, screenH;
  float orthoSize;
  Vec3 cameraAt;
  Vec3 objectAt;
  float scale;
  // In pixels from the bottom left of the screen; x and y are the rectangle's lower left corner,
  // not the pivot.
  engine::Rect expected;  // the 100 × 100 px square sprite, pivot centre
};

TEST_F(RenderSystemTest, WorldPositionsAndSizesMapToScreenPixelsThroughTheMainCamera) {
  const std::vector<MapCase> cases = {
      {"reference screen, origin", 1080, 1920, 9.6f, {0, 0, -10}, {0, 0, 0}, 1, {490, 910, 100, 100}},
      {"one unit right and up", 1080, 1920, 9.6f, {0, 0, -10}, {1, 2, 0}, 1, {590, 1110, 100, 100}},
      {"camera scrolled up", 1080, 1920, 9.6f, {0, 5, -10}, {0, 5, 0}, 1, {490, 910, 100, 100}},
      {"half-size window", 540, 960, 9.6f, {0, 0, -10}, {-2, 0, 0}, 1, {145, 455, 50, 50}},
      {"zoomed in", 1080, 1920, 4.8f, {0, 0, -10}, {1, 0, 0}, 1, {640, 860, 200, 200}},
      {"scaled object", 1080, 1920, 9.6f, {0, 0, -10}, {0, 0, 0}, 3, {390, 810, 300, 300}},
      {"tall phone keeps the height",
       1080,
       2340,
       9.6f,
       {0, 0, -10},
       {0, 0, 0},
       1,
       {540 - 60.9375f, 1170 - 60.9375f, 121.875f, 121.875f}},
  };
  SpriteRenderer* r = AddSprite("box", {});
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.what);
    Screen::Set(c.screenW, c.screenH);
    camera->SetOrthographicSize(c.orthoSize);
    cameraObject->SetLocalPosition(c.cameraAt);
    r->Object()->SetLocalPosition(c.objectAt);
    r->Object()->SetLocalScale({c.scale, c.scale, 1});
    Render();
    const DrawItem* item = ItemOf(r);
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(item->rect.x, c.expected.x, 1e-2f);
    EXPECT_NEAR(item->rect.y, c.expected.y, 1e-2f);
    EXPECT_NEAR(item->rect.width, c.expected.width, 1e-2f);
    EXPECT_NEAR(item->rect.height, c.expected.height, 1e-2f);
  }
}

TEST_F(RenderSystemTest, NestedTransformsPlaceThePivotWhereTheCameraSeesTheObject) {
  SceneObject* table = scene.CreateObject("table");
  table->SetLocalPosition({1.5f, -2.0f, 0});
  table->SetLocalRotation(30.0f);
  table->SetLocalScale({2.0f, 0.5f, 1});
  SceneObject* tray = scene.CreateObject("tray", table);
  tray->SetLocalPosition({0.4f, 1.0f, 0});
  tray->SetLocalRotation(-75.0f);
  // Uses the sprite with its pivot at the feet, so mistaking the rectangle's centre for the pivot
  // would fail the check on y.
  SpriteRenderer* cup = AddSprite("cup", {0.3f, -0.2f, 0}, SortingLayer::Furniture, 0, tray, feet);
  Render();
  const DrawItem* item = ItemOf(cup);
  ASSERT_NE(item, nullptr);
  const Vec2 expected = camera->WorldToScreen(cup->Object()->Position());
  // The rectangle is stored unrotated with the angle beside it, so the pivot's place on screen is
  // the corner plus the pivot fraction of the size.
  EXPECT_NEAR(item->rect.x + item->pivot.x * item->rect.width, expected.x, 1e-2f);
  EXPECT_NEAR(item->rect.y + item->pivot.y * item->rect.height, expected.y, 1e-2f);
  EXPECT_NEAR(item->rotation, cup->Object()->Rotation(), 1e-4f);
  // Only the table is scaled, so its 2 and 0.5 apply to the cup's own width and height, despite
  // the rotations in between.
  EXPECT_NEAR(item->rect.width, 64.0f * 2.0f, 1e-2f);
  EXPECT_NEAR(item->rect.height, 140.0f * 0.5f, 1e-2f);
}

TEST_F(RenderSystemTest, FlippingMirrorsAboutThePivotAndPicksTheFlipFlag) {
  // The pivot is off centre on purpose: mirroring a centred sprite would leave its rectangle where
  // it was. Mirrored, the pivot 0.2 becomes 0.8, and the left edge lies 80 pixels left of the
  // object instead of 20.
  Sprite* offCentre = MakeSprite("arm", {100, 100}, {0.2f, 0.0f});
  SpriteRenderer* byFlag = AddSprite("byFlag", {}, SortingLayer::Furniture, 0, nullptr, offCentre);
  byFlag->SetFlipX(true);
  SpriteRenderer* byScale = AddSprite("byScale", {}, SortingLayer::Furniture, 0, nullptr, offCentre);
  byScale->Object()->SetLocalScale({-1, 1, 1});
  SpriteRenderer* both = AddSprite("both", {}, SortingLayer::Furniture, 0, nullptr, offCentre);
  both->SetFlipX(true);
  both->Object()->SetLocalScale({-1, 1, 1});
  Render();
  for (SpriteRenderer* r : {byFlag, byScale}) {
    const DrawItem* item = ItemOf(r);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->flipX);
    EXPECT_FLOAT_EQ(item->pivot.x, 0.8f);
    EXPECT_FLOAT_EQ(item->rect.x, 540.0f - 80.0f);  // the pivot stays on the object
  }
  // The flag and the negative scale cancel out, so the item is as if neither were set.
  EXPECT_FALSE(ItemOf(both)->flipX);
  EXPECT_FLOAT_EQ(ItemOf(both)->rect.x, 540.0f - 20.0f);
}

// --- images and fills ----------------------------------------------------------------------------------

TEST_F(RenderSystemTest, FillMethodAndAmountReachTheRenderer) {
  SceneObject* ringObject = scene.CreateObject("ring");
  auto* ring = ringObject->AddComponent<Image>();
  ring->SetSprite(square);
  ring->SetFill(FillMethod::Radial360);
  ring->SetFillAmount(0.5f);
  Render();
  ASSERT_NE(ItemOf(ring), nullptr);
  EXPECT_EQ(ItemOf(ring)->fillMethod, FillMethod::Radial360);
  EXPECT_FLOAT_EQ(ItemOf(ring)->fillAmount, 0.5f);

  // Changed between two renders without any other call: the next Render() has to read the
  // component's current state.
  ring->SetFillAmount(0.6f);
  ring->SetFill(FillMethod::Horizontal);
  Render();
  EXPECT_EQ(ItemOf(ring)->fillMethod, FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(ItemOf(ring)->fillAmount, 0.6f);

  ring->SetFillAmount(1.7f);  // kept within 0..1 by the image
  Render();
  EXPECT_FLOAT_EQ(ItemOf(ring)->fillAmount, 1.0f);
}

TEST_F(RenderSystemTest, ImageSizeIsInWorldUnitsWithTheSpriteSizeAsDefault) {
  auto* own = scene.CreateObject("own")->AddComponent<Image>();
  own->SetSprite(feet);
  auto* sized = scene.CreateObject("sized")->AddComponent<Image>();
  sized->SetSprite(feet);
  sized->SetSize({2.0f, 2.0f});
  auto* fitted = scene.CreateObject("fitted")->AddComponent<Image>();
  fitted->SetSprite(feet);
  fitted->SetSize({2.0f, 2.0f});
  fitted->SetPreserveAspect(true);
  auto* plain = scene.CreateObject("plain")->AddComponent<Image>();
  plain->SetSize({1.0f, 0.5f});
  auto* nothing = scene.CreateObject("nothing")->AddComponent<Image>();  // no sprite, no size
  Render();
  EXPECT_FLOAT_EQ(ItemOf(own)->rect.width, 64.0f);
  EXPECT_FLOAT_EQ(ItemOf(own)->rect.height, 140.0f);
  // With the pivot at the bottom, the rectangle starts at the object's own height, the middle of
  // the screen.
  EXPECT_FLOAT_EQ(ItemOf(own)->rect.y, 960.0f);  // pivot at the feet
  EXPECT_FLOAT_EQ(ItemOf(sized)->rect.width, 200.0f);
  EXPECT_FLOAT_EQ(ItemOf(sized)->rect.height, 200.0f);
  // The box is 200 × 200 pixels and the sprite 64 × 140, so height is the limit: the scale is 200
  // / 140, and the width shrinks to about 91.4.
  EXPECT_NEAR(ItemOf(fitted)->rect.width, 200.0f * 64.0f / 140.0f, 1e-3f);
  EXPECT_FLOAT_EQ(ItemOf(fitted)->rect.height, 200.0f);
  ASSERT_NE(ItemOf(plain), nullptr);
  // An Image with a size but no sprite is still drawn, and its item carries a null sprite.
  EXPECT_EQ(ItemOf(plain)->sprite, nullptr);
  EXPECT_FLOAT_EQ(ItemOf(plain)->rect.width, 100.0f);
  EXPECT_EQ(ItemOf(nothing), nullptr);
}

// --- texts -------------------------------------------------------------------------------------------

TEST_F(RenderSystemTest, WorldTextSizesAreWorldUnitsAndTheBoxFollowsAlignment) {
  struct Case {
    engine::TextAlign align;
    float wrap;
    float expectedX, expectedWidth, expectedPivotX;
  };
  const std::vector<Case> cases = {
      {engine::TextAlign::Center, 0.0f, 640.0f, 0.0f, 0.5f},  {engine::TextAlign::Left, 0.0f, 640.0f, 0.0f, 0.0f},
      {engine::TextAlign::Right, 0.0f, 640.0f, 0.0f, 1.0f},   {engine::TextAlign::Center, 2.0f, 540.0f, 200.0f, 0.5f},
      {engine::TextAlign::Right, 2.0f, 440.0f, 200.0f, 1.0f},
  };
  SceneObject* o = scene.CreateObject("price");
  o->SetLocalPosition({1.0f, -1.0f, 0});
  auto* text = o->AddComponent<Text>();
  text->SetText("$1.5K");
  text->SetFontSize(0.3f);
  text->SetOutlineWidth(0.04f);
  for (const Case& c : cases) {
    text->SetAlign(c.align);
    text->SetWrapWidth(c.wrap);
    Render();
    const DrawItem* item = renderer.FindText("$1.5K");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, DrawKind::Text);
    EXPECT_FLOAT_EQ(item->fontSize, 30.0f);
    EXPECT_FLOAT_EQ(item->outlineWidth, 4.0f);
    EXPECT_FLOAT_EQ(item->rect.x, c.expectedX);
    EXPECT_FLOAT_EQ(item->rect.width, c.expectedWidth);
    EXPECT_FLOAT_EQ(item->rect.y, 860.0f);
    EXPECT_FLOAT_EQ(item->pivot.x, c.expectedPivotX);
  }
  text->SetText("$2K");
  text->SetColor({1, 1, 1, 0.5f});  // fading: the outline fades with the text
  text->SetOutlineColor({0, 0, 0, 0.8f});
  Render();
  EXPECT_EQ(renderer.FindText("$1.5K"), nullptr);
  ASSERT_NE(renderer.FindText("$2K"), nullptr);
  EXPECT_FLOAT_EQ(renderer.FindText("$2K")->outlineColor.a, 0.4f);
}

// --- what is left out -----------------------------------------------------------------------------------

TEST_F(RenderSystemTest, OnlyActiveEnabledRenderersWithSomethingToShowAreDrawn) {
  AddSprite("shown", {});
  SceneObject* inactive = AddSprite("inactive", {})->Object();
  inactive->SetActive(false);
  SceneObject* closedParent = scene.CreateObject("closedParent");
  AddSprite("underInactive", {}, SortingLayer::Furniture, 0, closedParent);
  // The child stays active itself; the inactive parent is what hides it.
  closedParent->SetActive(false);
  AddSprite("disabled", {})->SetEnabled(false);
  AddSprite("noSprite", {})->SetSprite(nullptr);
  scene.CreateObject("emptyText")->AddComponent<Text>();
  // The camera sees up to y = 9.6, so this one is far above the screen.
  AddSprite("farAway", {0, 30, 0});
  // The left edge of the screen is at x = -5.4 and the sprite reaches from -6.35 to -5.35, so 0.05
  // units of it, or 5 pixels, are visible. A test on the object's position alone would drop it.
  AddSprite("edge", {-5.85f, 0, 0});  // a sliver of it on screen
  SceneObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<rendertest::OverlayRootProbe>();
  // Called on the class and not on this scene's system, and needed before Render() for the canvas
  // to be left out.
  RenderSystem::AddOverlayRootClass("OverlayRootProbe");
  AddSprite("underCanvas", {}, SortingLayer::Furniture, 0, canvas);
  Render();
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"shown", "edge"}));

  closedParent->SetActive(true);
  inactive->SetActive(true);
  Render();
  // Objects shown again return to their place in the hierarchy, not to the end. "underCanvas"
  // stays out, although it is active.
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"shown", "inactive", "underInactive", "edge"}));
}

// The world pass keeps a flat copy of what draws; every change of the tree between two frames shows in
// the next one, subtrees that drew nothing before included.
TEST_F(RenderSystemTest, EachChangeOfTheTreeShowsInTheNextFrame) {
  SceneObject* holder = scene.CreateObject("holder");  // nothing to draw below it yet
  SceneObject* shelf = scene.CreateObject("shelf");
  SceneObject* box = AddSprite("box", {}, SortingLayer::Furniture, 0, shelf)->Object();
  AddSprite("lamp", {});
  Render();
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"box", "lamp"}));

  const struct {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> expected;
  } steps[] = {
      {"a renderer added to an object that drew nothing",
       [&] { holder->AddComponent<SpriteRenderer>()->SetSprite(square); },
       {"holder", "box", "lamp"}},
      {"a drawn child made under a plain object",
       [&] { AddSprite("cup", {}, SortingLayer::Furniture, 0, scene.CreateObject("tray", holder)); },
       {"holder", "cup", "box", "lamp"}},
      {"a drawn object moved to the end", [&] { box->SetParent(nullptr); }, {"holder", "cup", "lamp", "box"}},
      {"siblings reordered", [&] { box->SetAsFirstSibling(); }, {"box", "holder", "cup", "lamp"}},
      {"moved under an inactive parent",
       [&] {
         shelf->SetActive(false);
         box->SetParent(shelf);
       },
       {"holder", "cup", "lamp"}},
      {"a drawing subtree destroyed", [&] { scene.Destroy(holder); }, {"lamp"}},
      {"an object turned into an overlay root",
       [&] {
         shelf->SetActive(true);
         shelf->AddComponent<rendertest::OverlayRootProbe>();
         RenderSystem::AddOverlayRootClass("OverlayRootProbe");
       },
       {"lamp"}},
  };
  for (const auto& step : steps) {
    step.change();
    Render();
    EXPECT_EQ(DrawnNames(), step.expected) << step.what;
  }
}

// The main camera is the first active object tagged "MainCamera", also when that changes between frames.
TEST_F(RenderSystemTest, TheMainCameraFollowsTagsAndActivation) {
  AddSprite("box", {});
  SceneObject* other = scene.CreateObject("Other Camera");
  other->SetLocalPosition({2, 0, -10});
  other->AddComponent<Camera>();
  Render();
  const float atMain = ItemOf(scene.Find("box")->GetComponent<SpriteRenderer>())->rect.x;
  cameraObject->SetTag("Untagged");
  other->SetTag("MainCamera");
  Render();
  const float atOther = ItemOf(scene.Find("box")->GetComponent<SpriteRenderer>())->rect.x;
  EXPECT_LT(atOther, atMain);  // the other camera stands to the right: the box is drawn further left
  cameraObject->SetTag("MainCamera");
  other->SetActive(false);
  Render();
  EXPECT_EQ(ItemOf(scene.Find("box")->GetComponent<SpriteRenderer>())->rect.x, atMain);
}

TEST_F(RenderSystemTest, WithoutACameraNoWorldItemIsDrawnButOverlaysAre) {
  AddSprite("box", {});
  camera->Object()->SetActive(false);
  // The panel has no source component, so this test counts items and does not use DrawnNames().
  scene.System<RenderSystem>().AddOverlayProvider([](std::vector<DrawItem>& out) {
    DrawItem panel;
    panel.rect = {0, 0, 1080, 200};
    out.push_back(panel);
  });
  Render();
  EXPECT_EQ(renderer.ItemCount(), 1u);
  // With no camera to supply a background, the screen is cleared to black.
  EXPECT_EQ(renderer.LastClear(), engine::Color::Black());
  camera->Object()->SetActive(true);
  Render();
  EXPECT_EQ(renderer.ItemCount(), 2u);
  EXPECT_EQ(renderer.LastClear(), camera->Background());
}

// --- overlay providers -----------------------------------------------------------------------------------

TEST_F(RenderSystemTest, OverlayItemsComeAfterTheWorldInProviderOrder) {
  // In front of everything else the world could hold here, by layer and by order, so the items
  // after it show that overlays do not take part in world sorting.
  AddSprite("label", {}, SortingLayer::WorldLabels, 1000);
  RenderSystem& rs = scene.System<RenderSystem>();
  std::vector<std::string> ran;
  auto makeProvider = [&](std::string name, float x) {
    // `name` and `x` are copied because the provider outlives the call that makes it; `ran` is
    // shared by reference to record the order of the runs.
    return [&ran, name, x](std::vector<DrawItem>& out) {
      ran.push_back(name);
      DrawItem item;
      item.rect = {x, 0, 10, 10};
      out.push_back(item);
    };
  };
  const int first = rs.AddOverlayProvider(makeProvider("first", 1));
  rs.AddOverlayProvider(makeProvider("second", 2));
  Render();
  ASSERT_EQ(renderer.ItemCount(), 3u);
  EXPECT_EQ(renderer.Items()[0].sprite, square);
  EXPECT_FLOAT_EQ(renderer.Items()[1].rect.x, 1.0f);
  EXPECT_FLOAT_EQ(renderer.Items()[2].rect.x, 2.0f);
  EXPECT_EQ(rs.WorldItemCount(), 1u);

  // Providers are removed by the number that adding them returned.
  rs.RemoveOverlayProvider(first);
  ran.clear();
  Render();
  EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
}

TEST_F(RenderSystemTest, AProviderMayRemoveItselfOrAddAnotherWhileRunning) {
  RenderSystem& rs = scene.System<RenderSystem>();
  int selfRuns = 0, addedRuns = 0;
  // Declared ahead of the provider, which captures it by reference: the number is known only when
  // AddOverlayProvider() returns, and the provider first runs in Render().
  int self = 0;
  self = rs.AddOverlayProvider([&](std::vector<DrawItem>&) {
    ++selfRuns;
    // The provider goes on to use its captures after this call, so the render system has to keep
    // the running function alive until it returns.
    rs.RemoveOverlayProvider(self);
    rs.AddOverlayProvider([&](std::vector<DrawItem>&) { ++addedRuns; });
  });
  Render();
  EXPECT_EQ(selfRuns, 1);
  EXPECT_EQ(addedRuns, 0);  // added during the run: waits for the next frame
  Render();
  // The removal also holds for later frames, while the provider added during the first run now
  // gets its turn.
  EXPECT_EQ(selfRuns, 1);
  EXPECT_EQ(addedRuns, 1);
}

// --- what a frame keeps from the last ----------------------------------------------------------------

// Every field of an item, floats bit for bit.
std::string Describe(const DrawItem& d) {
  char buf[512];
  const auto* c = engine::ComponentTable().Get(d.source);
  std::snprintf(buf, sizeof buf,
                "%s kind=%d sprite=%p text='%.*s' rect=(%a %a %a %a) pivot=(%a %a) rot=%a color=(%a %a %a %a) "
                "flip=%d%d fill=%d %a clip=%d font=%a outline=%a (%a %a %a %a) align=%d %d bold=%d wrap=%a",
                c ? c->Object()->Name().c_str() : "?", static_cast<int>(d.kind), static_cast<const void*>(d.sprite),
                static_cast<int>(d.text.size()), d.text.data(), d.rect.x, d.rect.y, d.rect.width, d.rect.height,
                d.pivot.x, d.pivot.y, d.rotation, d.color.r, d.color.g, d.color.b, d.color.a, d.flipX, d.flipY,
                static_cast<int>(d.fillMethod), d.fillAmount, d.clipped, d.fontSize, d.outlineWidth, d.outlineColor.r,
                d.outlineColor.g, d.outlineColor.b, d.outlineColor.a, static_cast<int>(d.align),
                static_cast<int>(d.verticalAlign), d.bold, d.wrapWidth);
  return buf;
}

std::vector<std::string> WorldList(RenderSystem& system) {
  const std::vector<DrawItem>& list = system.BuildDrawList();
  std::vector<std::string> out;
  for (size_t i = 0; i < system.WorldItemCount(); ++i) out.push_back(Describe(list[i]));
  return out;
}

// The render system keeps, from one frame to the next, what it placed and made for whatever stands.
// The fault that can bring is a stale item: a change that leaves the list as it was. Each step below
// changes the scene through the real objects and components, runs a frame, and compares the world
// list with the one a system that has seen nothing before builds; every step must change the list,
// so a kept item that should not have been kept shows.
TEST_F(RenderSystemTest, WhatAFrameKeepsIsWhatAListBuiltFromScratchHolds) {
  SceneObject* shelf = scene.CreateObject("shelf");
  shelf->SetLocalPosition({-2, 1, 0});
  SpriteRenderer* box = AddSprite("box", {0.5f, 0, 0}, SortingLayer::Furniture, 0, shelf);
  SpriteRenderer* jar = AddSprite("jar", {-0.5f, 0, 0}, SortingLayer::Furniture, 0, shelf);
  SceneObject* corner = scene.CreateObject("corner");
  corner->SetLocalPosition({3, -4, 0});
  SpriteRenderer* lamp = AddSprite("lamp", {0, 1, 0}, SortingLayer::Furniture, 0, corner);
  AddSprite("table", {0, 0.5f, 0}, SortingLayer::Characters, 0);
  SceneObject* guy = scene.CreateObject("guy");
  guy->SetLocalPosition({0, 0, 0});
  auto* group = guy->AddComponent<engine::SortingGroup>();
  SpriteRenderer* head = AddSprite("head", {0, 1.2f, 0}, SortingLayer::Characters, 1, guy);
  AddSprite("legs", {0, 0.2f, 0}, SortingLayer::Characters, 0, guy);
  AddSprite("hand", {0.3f, -0.5f, 0}, SortingLayer::Characters, 2, head->Object());  // deeper in the group
  SceneObject* ringObject = scene.CreateObject("ring", corner);
  auto* ring = ringObject->AddComponent<Image>();
  ring->SetSprite(square);
  ring->SetFill(FillMethod::Radial360);
  ring->SetFillAmount(0.5f);
  SceneObject* labelObject = scene.CreateObject("label", guy);
  labelObject->SetLocalPosition({0, 2, 0});
  auto* label = labelObject->AddComponent<Text>();
  label->SetText("12");

  SceneObject* pair = nullptr;
  SpriteRenderer* left = nullptr;
  SpriteRenderer* right = nullptr;

  RenderSystem& system = scene.System<RenderSystem>();
  std::vector<std::string> last;
  const auto frameAndCompare = [&](const char* what) {
    SCOPED_TRACE(what);
    std::vector<std::string> kept = WorldList(system);
    RenderSystem fresh(scene);
    EXPECT_EQ(kept, WorldList(fresh));
    EXPECT_NE(kept, last) << "the step changes nothing drawn";
    last = std::move(kept);
  };
  frameAndCompare("first frame");

  const struct {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"an object moved",
       [&] {
         box->Object()->SetLocalPosition({0.7f, 0.1f, 0});
       }},
      {"a parent moved: its children follow",
       [&] {
         shelf->SetLocalPosition({-1.5f, 1, 0});
       }},
      {"a parent turned and scaled",
       [&] {
         shelf->SetLocalRotation(30);
         shelf->SetLocalScale({2, 2, 1});
       }},
      {"a grandparent moved",
       [&] {
         corner->SetLocalPosition({2, -4, 0});
       }},
      {"re-parented, keeping where it is", [&] { jar->Object()->SetParent(corner); }},
      {"re-parented, keeping its local place", [&] { box->Object()->SetParent(nullptr, false); }},
      {"an object deactivated", [&] { lamp->Object()->SetActive(false); }},
      {"its parent moved while it was inactive, then it came back",
       [&] {
         corner->SetLocalPosition({1, -3, 0});
         frameAndCompare("moved while inactive");
         lamp->Object()->SetActive(true);
       }},
      {"a parent deactivated", [&] { corner->SetActive(false); }},
      {"and back", [&] { corner->SetActive(true); }},
      {"another sprite", [&] { box->SetSprite(feet); }},
      {"another colour",
       [&] {
         box->SetColor({1, 0, 0, 0.5f});
       }},
      {"another order", [&] { jar->SetOrder(-1); }},
      {"another layer", [&] { box->SetLayer(SortingLayer::Floor); }},
      {"flipped", [&] { jar->SetFlipX(true); }},
      {"disabled", [&] { jar->SetEnabled(false); }},
      {"enabled", [&] { jar->SetEnabled(true); }},
      {"a fill amount", [&] { ring->SetFillAmount(0.75f); }},
      {"an image size",
       [&] {
         ring->SetSize({2, 1});
       }},
      {"a text", [&] { label->SetText("13"); }},
      {"a text colour",
       [&] {
         label->SetColor({1, 1, 0, 1});
       }},
      {"a character walked behind the table",
       [&] {
         guy->SetLocalPosition({0, 1, 0});
       }},
      {"a part of it moved",
       [&] {
         head->Object()->SetLocalPosition({0.1f, 1.3f, 0});
       }},
      {"its group's order", [&] { group->SetOrder(1); }},
      {"its group's layer", [&] { group->SetLayer(SortingLayer::Floor); }},
      {"its group deactivated", [&] { group->Object()->SetActive(false); }},
      {"and back", [&] { group->Object()->SetActive(true); }},
      {"off the screen",
       [&] {
         box->Object()->SetLocalPosition({40, 0, 0});
       }},
      {"and back on",
       [&] {
         box->Object()->SetLocalPosition({0, 0, 0});
       }},
      {"the camera moved",
       [&] {
         cameraObject->SetLocalPosition({0.5f, 0.25f, -10});
       }},
      {"the camera zoomed", [&] { camera->SetOrthographicSize(5); }},
      {"the screen changed", [&] { Screen::Set(720, 1280); }},
      // Changes of the tree's shape: the list is made again, keeping what did not change.
      {"a renderer added",
       [&] {
         AddSprite("cup", {1, 1, 0}, SortingLayer::Furniture, 0, shelf);
       }},
      {"a root with two sprites that tie with the lamp",
       [&] {
         pair = scene.CreateObject("pair");
         left = AddSprite("left", {-1, -1, 0}, SortingLayer::Furniture, 0, pair);
         right = AddSprite("right", {1, -1, 0}, SortingLayer::Furniture, 0, pair);
       }},
      {"siblings reordered: ties follow the hierarchy", [&] { right->Object()->SetAsFirstSibling(); }},
      {"roots reordered", [&] { pair->SetAsFirstSibling(); }},
      {"a second renderer on a drawn object", [&] { left->Object()->AddComponent<SpriteRenderer>()->SetSprite(feet); }},
      {"moved into a sorting group", [&] { right->Object()->SetParent(guy); }},
      {"a change of shape and a move in one frame",
       [&] {
         scene.CreateObject("empty", corner);
         guy->SetLocalPosition({0.5f, 0.2f, 0});
       }},
      {"an object destroyed", [&] { scene.Destroy(shelf); }},
  };
  for (const auto& step : steps) {
    step.change();
    frameAndCompare(step.what);
  }
}

TEST_F(RenderSystemTest, InstalledRenderCallbackDrawsOncePerStep) {
  AddSprite("box", {});
  RenderSystem::Install(scene, renderer);
  // Nothing calls Render() here: after Install(), the step itself draws into the renderer.
  scene.Step(1.0 / 60);
  scene.Step(1.0 / 60);
  EXPECT_EQ(renderer.FrameCount(), 2u);
  // Still one item after two frames, so items do not pile up from step to step.
  EXPECT_EQ(renderer.ItemCount(), 1u);
}

}  // namespace
