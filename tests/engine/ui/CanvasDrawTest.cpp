// What a canvas hands the renderer (order, pixels, clipping, fills, fades), and UI templates authored
// in content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Template.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::DrawItem;
using engine::Image;
using engine::RectTransform;
using engine::Vec2;

namespace {

// Fixture for the draw-list tests: each test builds objects under canvasObject, then reads what
// the canvas would hand the renderer. MakeCanvas has to run first, because both helpers work on
// the canvas object it sets up.
class CanvasDrawTest : public uitest::UiTestScene {
 protected:
  // The centre is measured from the parent's lower-left corner, so a child at {200, 380} inside a
  // box that starts at 300 has its centre at 500, 680. The Image is returned because the tests set
  // its fill and colour and match its id against the draw items.
  Image* MakeImage(engine::SceneObject* parent, const char* name, Vec2 centre, Vec2 size) {
    return MakeBox(parent, name, centre, size)->Object()->AddComponent<Image>();
  }
  // Asks the canvas directly, without going through the render system. The list starts empty on
  // every call, so a test can change the scene and call again to see the new state alone.
  std::vector<DrawItem> Draw() {
    std::vector<DrawItem> items;
    canvasObject->GetComponent<engine::Canvas>()->BuildDrawList(items);
    return items;
  }
};

TEST_F(CanvasDrawTest, HierarchyPreOrderIsDrawingOrderAndTheLastSiblingIsOnTop) {
  MakeCanvas();
  // The popups overlap (200..400 and 250..450 on both axes), so their order decides which one is
  // seen where they cross.
  Image* a = MakeImage(canvasObject, "PopupA", {300, 300}, {200, 200});
  Image* aChild = MakeImage(a->Object(), "Inside", {100, 100}, {50, 50});
  Image* b = MakeImage(canvasObject, "PopupB", {350, 350}, {200, 200});
  // Rebuilds the draw list each time it is called, so every expectation below sees the scene as
  // the line before it left it.
  auto ids = [&] {
    std::vector<engine::HandleId> out;
    for (const DrawItem& i : Draw()) out.push_back(i.source);
    return out;
  };
  EXPECT_EQ(ids(), (std::vector<engine::HandleId>{a->Id(), aChild->Id(), b->Id()}));
  // Moving the popup carries its whole subtree: the child still follows its parent directly, and
  // both now come after PopupB.
  a->Object()->SetAsLastSibling();
  EXPECT_EQ(ids(), (std::vector<engine::HandleId>{b->Id(), a->Id(), aChild->Id()}));
  b->Object()->SetActive(false);
  EXPECT_EQ(ids(), (std::vector<engine::HandleId>{a->Id(), aChild->Id()}));
}

TEST_F(CanvasDrawTest, ItemsAreInScreenPixels) {
  SetScreen(720, 1280);  // scale 2/3
  MakeCanvas();
  // In canvas units the bar spans 390..690 across and 930..990 up. Times 2/3 that gives x 260, y
  // 620, width 200 and height 40.
  Image* img = MakeImage(canvasObject, "Bar", {540, 960}, {300, 60});
  img->SetFill(engine::FillMethod::Horizontal);
  img->SetFillAmount(0.25f);
  RectTransform* label = MakeBox(canvasObject, "Label", {540, 300}, {600, 90});
  auto* text = label->Object()->AddComponent<engine::Text>();
  text->SetText("Level 3");
  text->SetFontSize(48);
  const auto items = Draw();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_NEAR(items[0].rect.x, 260, 1e-3f);
  EXPECT_NEAR(items[0].rect.y, 620, 1e-3f);
  // The rectangle keeps its full width although only a quarter is filled. The fill travels beside
  // it as a method and an amount, left for the renderer to apply.
  EXPECT_NEAR(items[0].rect.width, 200, 1e-3f);
  EXPECT_NEAR(items[0].rect.height, 40, 1e-3f);
  EXPECT_EQ(items[0].fillMethod, engine::FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(items[0].fillAmount, 0.25f);
  EXPECT_EQ(items[1].kind, engine::DrawKind::Text);
  EXPECT_EQ(items[1].text, "Level 3");
  // Font sizes take the same scale as rectangles: 48 × 2/3 = 32.
  EXPECT_NEAR(items[1].fontSize, 32, 1e-3f);
}

TEST_F(CanvasDrawTest, MasksClipTheirSubtreeAndHideWhatLiesOutside) {
  MakeCanvas();
  RectTransform* view = MakeBox(canvasObject, "Viewport", {500, 500}, {400, 400});  // 300..700
  view->Object()->AddComponent<engine::RectMask2D>();
  // The row is 100 tall around y 680, so it covers 630..730 while the viewport ends at 700. Being
  // partly visible, it must stay in the list and be cut by its clip rectangle.
  MakeImage(view->Object(), "Row", {200, 380}, {400, 100});                          // half out at the top
  RectTransform* nested = MakeBox(view->Object(), "Inner", {300, 200}, {400, 400});  // 400..800 across
  nested->Object()->AddComponent<engine::RectMask2D>();
  MakeImage(nested->Object(), "Deep", {200, 200}, {100, 100});
  const auto items = Draw();
  // Two images give two items: the viewport and the nested mask clip but draw nothing themselves.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items[0].clipped);
  EXPECT_EQ(items[0].clipRect, (engine::Rect{300, 300, 400, 400}));
  // Across, 300..700 and 400..800 share 400..700, hence x 400 and width 300. Both masks cover
  // 300..700 vertically, so the height stays 400.
  EXPECT_EQ(items[1].clipRect, (engine::Rect{400, 300, 300, 400}));  // the overlap of both masks
}

TEST_F(CanvasDrawTest, GroupsFadeTheirSubtree) {
  MakeCanvas();
  Image* img = MakeImage(canvasObject, "Thumb", {540, 960}, {300, 300});
  // The group sits on the canvas object itself, so it covers everything drawn by this canvas.
  auto* group = canvasObject->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0.5f);
  img->SetColor({1, 1, 1, 0.8f});
  auto items = Draw();
  ASSERT_EQ(items.size(), 1u);
  // Group alpha multiplies the image's own alpha rather than replacing it: 0.5 × 0.8 = 0.4.
  EXPECT_NEAR(items[0].color.a, 0.4f, 1e-6f);
  group->SetAlpha(0.0f);
  EXPECT_TRUE(Draw().empty());  // nothing invisible is sent
}

TEST_F(CanvasDrawTest, TheRenderSystemDrawsTheUiAfterTheWorld) {
  MakeCamera();
  MakeCanvas();
  MakeImage(canvasObject, "Panel", {540, 960}, {100, 100});
  auto& render = scene.System<engine::RenderSystem>();
  const auto& list = render.BuildDrawList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(render.WorldItemCount(), 0u);  // the canvas subtree is not drawn as world sprites
  // The panel is 100 wide around 540, so its left edge is at 490.
  EXPECT_NEAR(list[0].rect.x, 490, 1e-3f);
}

// --- content -------------------------------------------------------------------------------------

class UiContentTest : public uitest::UiTestScene {
 protected:
  UiContentTest() : loader(assets) { engine::AssetDatabase::SetCurrent(&assets); }
  // Clears the current database before the members are destroyed, so the global pointer is not
  // left aimed at a database that is gone.
  ~UiContentTest() override { engine::AssetDatabase::SetCurrent(nullptr); }
  // Must stay declared before loader: members are built in declaration order, and the loader is
  // constructed from this database.
  engine::AssetDatabase assets;
  engine::ContentLoader loader;
};

TEST_F(UiContentTest, PopupTemplatesAuthorTheUiFields) {
  // The content and viewport paths start at the template root's children and leave out the root's
  // own name. ScrollRect names objects that are nested below it, so its references point at
  // objects written later in the text.
  ASSERT_TRUE(loader.LoadText("template", "ListPopup", R"({
    "name": "ListPopup",
    "components": [ { "class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } ],
    "children": [
      { "name": "Scroll View",
        "components": [
          { "class": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [800, 1000] },
          { "class": "Image", "preserveAspect": true },
          { "class": "ScrollRect", "content": "Scroll View/Viewport/Content", "viewport": "Scroll View/Viewport",
            "horizontal": false, "movementType": "Clamped" } ],
        "children": [
          { "name": "Viewport",
            "components": [ { "class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                            { "class": "RectMask2D" } ],
            "children": [
              { "name": "Content",
                "components": [
                  { "class": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1] },
                  { "class": "GridLayoutGroup", "cellSize": [240, 240], "spacing": [20, 20],
                    "padding": { "left": 10, "top": 10 }, "constraint": "FixedColumnCount", "constraintCount": 3 },
                  { "class": "ContentSizeFitter", "verticalFit": "PreferredSize" } ] } ] } ] },
      { "name": "ExitButton",
        "components": [ { "class": "RectTransform", "anchoredPosition": [400, 800], "sizeDelta": [140, 140] },
                        { "class": "Image" },
                        { "class": "Button", "transition": "ColorTint", "pressedScale": 0.9 } ] }
    ] })"))
      << loader.Error().ToString();
  // Loading takes two steps, and both must succeed before the template is looked up. The loader's
  // error is printed if either one fails.
  ASSERT_TRUE(loader.Finish()) << loader.Error().ToString();
  MakeCanvas();
  auto* t = assets.Find<engine::Template>("ListPopup");
  ASSERT_NE(t, nullptr);
  engine::SceneObject* popup = scene.Instantiate(*t->Root(), canvasObject);
  auto* scroll = popup->FindChild("Scroll View")->GetComponent<engine::ScrollRect>();
  ASSERT_NE(scroll->Content(), nullptr);
  // A copied reference that still pointed into the template would scroll an object that is not on
  // the canvas, so the object is compared with the one found inside the popup.
  EXPECT_EQ(scroll->Content()->Object(), popup->FindChild("Content"));  // pointed at the copy
  EXPECT_EQ(scroll->Viewport()->Object(), popup->FindChild("Viewport"));
  EXPECT_FALSE(scroll->Horizontal());
  EXPECT_EQ(scroll->Movement(), engine::MovementType::Clamped);
  auto* grid = popup->FindChild("Content")->GetComponent<engine::GridLayoutGroup>();
  EXPECT_EQ(grid->Padding().left, 10);
  EXPECT_EQ(grid->Constraint(), engine::GridConstraint::FixedColumnCount);
  auto* exit = popup->FindChild("ExitButton")->GetComponent<engine::Button>();
  EXPECT_EQ(exit->Transition(), engine::ButtonTransition::ColorTint);
  EXPECT_FLOAT_EQ(exit->PressedScale(), 0.9f);
  EXPECT_EQ(RectTransform::Of(exit->Object())->SizeDelta(), Vec2(140, 140));
  // The authored preserveAspect fits a 2:1 sprite inside the 800 × 1000 rectangle, centred.
  Image* framed = popup->FindChild("Scroll View")->GetComponent<Image>();
  engine::Sprite sprite;
  // Only the 2:1 shape matters for the fit. The width allows a factor of 800 / 200 = 4 and the
  // height 1000 / 100 = 10. The smaller one wins, giving 800 × 400.
  sprite.SetPixelSize({200, 100});
  framed->SetSprite(&sprite);
  std::vector<DrawItem> items;
  canvasObject->GetComponent<engine::Canvas>()->BuildDrawList(items);
  const DrawItem* item = nullptr;
  // The exit button has an Image as well, so the framed item is picked by its source id instead of
  // its position in the list.
  for (const DrawItem& i : items)
    if (i.source == framed->Id()) item = &i;
  ASSERT_NE(item, nullptr);
  // The box is centred at 540, 960. A fitted size of 800 × 400 therefore starts at 540 - 400 = 140
  // and 960 - 200 = 760.
  EXPECT_EQ(item->rect, (engine::Rect{140, 760, 800, 400}));
}

TEST_F(UiContentTest, AuthoredVerticalAlignReachesTheDrawItemAndMiddleIsTheDefault) {
  ASSERT_TRUE(loader.LoadText("template", "Row", R"({
    "name": "Row",
    "components": [ { "class": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [600, 200] } ],
    "children": [
      { "name": "Title", "components": [ { "class": "RectTransform", "sizeDelta": [400, 50] },
                                         { "class": "Text", "text": "Title" } ] },
      { "name": "Description", "components": [ { "class": "RectTransform", "sizeDelta": [400, 80] },
                                               { "class": "Text", "text": "One line", "verticalAlign": "Top" } ] }
    ] })"))
      << loader.Error().ToString();
  ASSERT_TRUE(loader.Finish()) << loader.Error().ToString();
  MakeCanvas();
  auto* t = assets.Find<engine::Template>("Row");
  ASSERT_NE(t, nullptr);
  engine::SceneObject* row = scene.Instantiate(*t->Root(), canvasObject);
  auto* title = row->FindChild("Title")->GetComponent<engine::Text>();
  auto* description = row->FindChild("Description")->GetComponent<engine::Text>();
  // Title leaves verticalAlign out, so this checks the default, while Description checks an
  // authored value.
  EXPECT_EQ(title->VerticalAlign(), engine::TextVerticalAlign::Middle);
  EXPECT_EQ(description->VerticalAlign(), engine::TextVerticalAlign::Top);
  std::vector<DrawItem> items;
  canvasObject->GetComponent<engine::Canvas>()->BuildDrawList(items);
  ASSERT_EQ(items.size(), 2u);
  // The row itself has nothing to draw, so the items are the two texts in hierarchy order: Title,
  // then Description.
  EXPECT_EQ(items[0].verticalAlign, engine::TextVerticalAlign::Middle);
  EXPECT_EQ(items[1].verticalAlign, engine::TextVerticalAlign::Top);
}

TEST_F(UiContentTest, PanelsLoadedNotInteractableDisableTheirButtonsUntilTheyGo) {
  // Buttons look above themselves only while some group says not interactable: groups copied from
  // content that way count, and one going (destroyed, or made interactable) leaves the others' in force.
  ASSERT_TRUE(loader.LoadText("template", "Locked", R"({
    "name": "Locked",
    "components": [ { "class": "RectTransform" }, { "class": "CanvasGroup", "interactable": false } ],
    "children": [ { "name": "Button", "components": [ { "class": "RectTransform" }, { "class": "Image" },
                                                      { "class": "Button" } ] } ] })"))
      << loader.Error().ToString();
  ASSERT_TRUE(loader.Finish()) << loader.Error().ToString();
  MakeCanvas();
  auto* t = assets.Find<engine::Template>("Locked");
  ASSERT_NE(t, nullptr);
  // Each copy brings its own group that says not interactable, so three of them are in force at
  // once.
  engine::SceneObject* first = scene.Instantiate(*t->Root(), canvasObject);
  engine::SceneObject* second = scene.Instantiate(*t->Root(), canvasObject);
  engine::SceneObject* third = scene.Instantiate(*t->Root(), canvasObject);
  auto* secondButton = second->FindChild("Button")->GetComponent<engine::Button>();
  auto* thirdButton = third->FindChild("Button")->GetComponent<engine::Button>();
  EXPECT_FALSE(secondButton->IsInteractable());
  // Destroying one locked panel must withdraw only that panel's group. If it cleared the state for
  // all, the second button would come alive here.
  scene.Destroy(first);
  EXPECT_FALSE(secondButton->IsInteractable());
  // A group governs only its own subtree: the third button is released while the second stays
  // locked by its own panel.
  third->GetComponent<engine::CanvasGroup>()->SetInteractable(true);
  EXPECT_TRUE(thirdButton->IsInteractable());
  EXPECT_FALSE(secondButton->IsInteractable());
  second->GetComponent<engine::CanvasGroup>()->SetInteractable(true);
  EXPECT_TRUE(secondButton->IsInteractable());
  // By now no group on the canvas says not interactable. Locking one again must make its button
  // look above itself once more.
  third->GetComponent<engine::CanvasGroup>()->SetInteractable(false);
  EXPECT_FALSE(thirdButton->IsInteractable());
}

TEST_F(UiContentTest, BadUiFieldsAreReportedWithTheirPlace) {
  // Each JSON has one mistake: a pivot with one number, an unknown transition, text where padding
  // needs a number, a path to no object, and an unknown alignment. The fragment is the field name
  // or path that the error has to mention.
  struct Case {
    const char* json;
    const char* fragment;
  } cases[] = {
      {R"({"name": "P", "components": [{"class": "RectTransform", "pivot": [0.5]}]})", "pivot"},
      {R"({"name": "P", "components": [{"class": "Button", "transition": "Bounce"}]})", "transition"},
      {R"({"name": "P", "components": [{"class": "GridLayoutGroup", "padding": {"left": "wide"}}]})", "left"},
      {R"({"name": "P", "components": [{"class": "ScrollRect", "content": "Nowhere"}]})", "Nowhere"},
      {R"({"name": "P", "components": [{"class": "Text", "verticalAlign": "Up"}]})", "verticalAlign"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // A fresh database and loader for each case keep one case's error from being taken for the
    // next one's.
    engine::AssetDatabase db;
    engine::ContentLoader l(db);
    // Finish runs only if LoadText succeeded, so a mistake may be caught at either step and still
    // count as reported.
    const bool ok = l.LoadText("template", "Bad" + std::to_string(n++), c.json) && l.Finish();
    EXPECT_FALSE(ok);
    EXPECT_NE(l.Error().ToString().find(c.fragment), std::string::npos) << l.Error().ToString();
  }
}

// Larger text: each label grows by the scale as far as its rectangle holds it, never below its
// authored size (the headless renderer's estimate: 0.62 px wide and 1.17 px tall per px of size).
TEST(CanvasTextScaleTest, ALabelGrowsOnlyAsFarAsItsRectangleHoldsIt) {
  struct Case {
    const char* what;
    const char* text;
    float wrap;
    Vec2 box;
    float expected;
  };
  // The scale is static and shared by all canvases, so it is put back to 1 after the loop.
  engine::Canvas::SetTextScale(1.25f);
  // Ten letters are 6.2 px wide per px of size. The target is 40 × 1.25 = 50. A width of 280
  // allows 45.16, taken as 45, and a height of 55 allows 47.008, taken as 47. A width of 200
  // allows only 32, so the authored 40 stays. The wrapped text needs at least three lines at 40,
  // already over 100 tall, so it stays too.
  for (const Case c : {Case{"room to grow", "ABCDEFGHIJ", 0, {1000, 100}, 50},
                       Case{"held to the width", "ABCDEFGHIJ", 0, {280, 100}, 45},
                       Case{"held to the height", "ABCDEFGHIJ", 0, {1000, 55}, 47},
                       Case{"spilling already: as authored", "ABCDEFGHIJ", 0, {200, 100}, 40},
                       Case{"wrapped: held to the height", "one two three four five six", 200, {200, 100}, 40}}) {
    const float got = engine::Canvas::FittedFontSize(c.text, 40, true, c.wrap, c.box);
    EXPECT_FLOAT_EQ(got, c.expected) << c.what;
    const Vec2 drawn = engine::TextLayout::Estimate(c.text, got, c.wrap);
    // Only a label that grew is bound to fit. One left at its authored size may already spill, as
    // the 200 wide case does at about 248 px.
    if (got > 40) {
      EXPECT_LE(drawn.y, c.box.y) << c.what;
      if (c.wrap == 0) {
        EXPECT_LE(drawn.x, c.box.x) << c.what;
      }
    }
  }
  engine::Canvas::SetTextScale(1.0f);
  EXPECT_FLOAT_EQ(engine::Canvas::FittedFontSize("ABCDEFGHIJ", 40, true, 0, {1000, 100}), 40);
}

TEST_F(CanvasDrawTest, TheTextScaleReachesTheDrawList) {
  // At this screen size canvas units equal pixels, so the text scale alone changes the font size.
  SetScreen(1080, 1920);
  MakeCanvas();
  RectTransform* label = MakeBox(canvasObject, "Label", {540, 300}, {600, 90});
  auto* text = label->Object()->AddComponent<engine::Text>();
  text->SetText("Level 3");
  text->SetFontSize(48);
  engine::Canvas::SetTextScale(1.25f);
  const auto items = Draw();
  // Reset before the assertions, because a failing ASSERT leaves the test at once and would carry
  // the larger scale into later tests.
  engine::Canvas::SetTextScale(1.0f);
  ASSERT_EQ(items.size(), 1u);
  // 48 × 1.25 = 60, with nothing held back: by the estimate the seven characters take about 260 ×
  // 70 px, inside the 600 × 90 label.
  EXPECT_NEAR(items[0].fontSize, 60, 1e-3f);
}

}  // namespace
