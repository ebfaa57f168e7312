// The layout pass runs only when something it reads changed. The fault that can bring is a stale
// layout: a change that leaves the canvas as it was. Each case below changes one thing through the
// real UI objects, lets the frames run as the game does (the event system's pass at the start of a
// frame, the draw list's before drawing), and then compares every element, every scene position
// and what the pointer hits with what passes forced afterwards give.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::Button;
using engine::Canvas;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vec2;

namespace {

class LayoutChangeTest : public uitest::UiTestScene {
 public:  // the cases below change the scene through these
  using UiTestScene::canvasObject;
  using UiTestScene::scene;

  // A clipped panel holding a fitted list of three buttons (the middle one with a preferred height),
  // a faded group with a touch area, a plain node carrying a box, and a grid of four cells (its
  // fitter unconstrained).
  void Build() {
    MakeCamera();
    canvas = MakeCanvas();
    RectTransform* panel = MakeRect(canvasObject, "Panel", {0, 0}, {0, 0}, {0, 0}, {100, 200}, {600, 1000});
    panel->Object()->AddComponent<engine::RectMask2D>();
    content = MakeRect(panel->Object(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    list = content->Object()->AddComponent<engine::VerticalLayoutGroup>();
    list->SetSpacing(10);
    list->SetChildForceExpandWidth(true);
    fitter = content->Object()->AddComponent<engine::ContentSizeFitter>();
    fitter->SetVerticalFit(engine::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) {
      RectTransform* row = MakeBox(content->Object(), "Row" + std::to_string(i), {0, 0}, {50, 200});
      rowImages.push_back(row->Object()->AddComponent<engine::Image>());
      buttons.push_back(row->Object()->AddComponent<Button>());
      rows.push_back(row);
    }
    element = rows[1]->Object()->AddComponent<engine::LayoutElement>();
    element->SetPreferredHeight(150);

    RectTransform* faded = MakeBox(canvasObject, "Faded", {850, 1500}, {300, 300});
    group = faded->Object()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.5f);
    touch = MakeBox(faded->Object(), "Touch", {150, 150}, {200, 200})->Object()->AddComponent<engine::RaycastTarget>();

    plain = scene.CreateObject("Plain", canvasObject);
    plain->SetLocalPosition({-200, 0, 0});
    MakeBox(plain, "Carried", {800, 300}, {100, 100})->Object()->AddComponent<engine::Image>();

    RectTransform* gridPanel = MakeBox(canvasObject, "GridPanel", {850, 700}, {300, 500});
    grid = gridPanel->Object()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    gridFitter = gridPanel->Object()->AddComponent<engine::ContentSizeFitter>();
    for (int i = 0; i < 4; ++i) MakeBox(gridPanel->Object(), "Cell" + std::to_string(i), {0, 0}, {1, 1});

    for (int i = 0; i < 3; ++i) Frame();
  }

  // Everything a layout pass leaves that game code or the player can see, as text.
  std::string Snapshot() {
    std::string out;
    char line[512];
    for (const engine::CanvasElement& e : canvas->Elements()) {
      const SceneObject* o = e.rect->Object();
      const engine::Vec3 p = o->LocalPosition();
      const Vec2 size = e.rect->SizeDelta(), anchored = e.rect->AnchoredPosition();
      std::snprintf(line, sizeof line,
                    "%s m(%.3f %.3f %.3f %.3f %.3f %.3f) r(%.3f %.3f %.3f %.3f) clip%d(%.3f %.3f %.3f %.3f) "
                    "tint(%.3f %.3f %.3f %.3f) hit%d pos(%.3f %.3f) size(%.3f %.3f) at(%.3f %.3f)\n",
                    o->Name().c_str(), e.matrix.a, e.matrix.b, e.matrix.c, e.matrix.d, e.matrix.tx, e.matrix.ty,
                    e.localRect.x, e.localRect.y, e.localRect.width, e.localRect.height, e.clipped ? 1 : 0, e.clip.x,
                    e.clip.y, e.clip.width, e.clip.height, e.tint.r, e.tint.g, e.tint.b, e.tint.a,
                    e.raycastTarget ? 1 : 0, p.x, p.y, size.x, size.y, anchored.x, anchored.y);
      out += line;
    }
    // What a finger finds on a coarse grid of the screen.
    for (float y = 50; y < 1920; y += 100)
      for (float x = 50; x < 1080; x += 100) {
        const SceneObject* hit = Events().Raycast({x, y});
        out += hit ? hit->Name() : std::string("-");
        out += ' ';
      }
    std::vector<engine::DrawItem> items;
    Events().BuildDrawLists(items);
    for (const engine::DrawItem& item : items) {
      std::snprintf(line, sizeof line, "\ndraw(%.3f %.3f %.3f %.3f a%.3f)", item.rect.x, item.rect.y, item.rect.width,
                    item.rect.height, item.color.a);
      out += line;
    }
    return out;
  }

  Canvas* canvas = nullptr;
  RectTransform* content = nullptr;
  engine::VerticalLayoutGroup* list = nullptr;
  engine::ContentSizeFitter* fitter = nullptr;
  engine::LayoutElement* element = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::RaycastTarget* touch = nullptr;
  engine::GridLayoutGroup* grid = nullptr;
  engine::ContentSizeFitter* gridFitter = nullptr;
  SceneObject* plain = nullptr;
  std::vector<RectTransform*> rows;
  std::vector<engine::Image*> rowImages;
  std::vector<Button*> buttons;
};

struct ChangeCase {
  const char* name;
  std::function<void(LayoutChangeTest&)> change;
};

TEST_F(LayoutChangeTest, EveryChangeReachesTheLayoutOfTheNextFrame) {
  const ChangeCase cases[] = {
      {"a row's size (the list and its fitted content follow)",
       [](LayoutChangeTest& t) {
         t.rows[0]->SetSizeDelta({50, 320});
       }},
      {"a row's preferred height", [](LayoutChangeTest& t) { t.element->SetPreferredHeight(40); }},
      {"a row hidden", [](LayoutChangeTest& t) { t.rows[0]->Object()->SetActive(false); }},
      {"a row added",
       [](LayoutChangeTest& t) {
         SceneObject* o = t.scene.CreateObject("Added", t.content->Object());
         o->AddComponent<RectTransform>()->SetSizeDelta({50, 90});
         o->AddComponent<engine::Image>();
       }},
      {"a row destroyed", [](LayoutChangeTest& t) { t.scene.Destroy(t.rows[1]->Object()); }},
      {"rows reordered", [](LayoutChangeTest& t) { t.rows[2]->Object()->SetAsFirstSibling(); }},
      {"a row moved out of the list",
       [](LayoutChangeTest& t) { t.rows[0]->Object()->SetParent(t.canvasObject, false); }},
      {"the list's spacing and padding",
       [](LayoutChangeTest& t) {
         t.list->SetSpacing(40);
         t.list->SetPadding({5, 5, 25, 0});
       }},
      {"the content no longer fitted, the grid fitted",
       [](LayoutChangeTest& t) {
         t.fitter->SetVerticalFit(engine::FitMode::Unconstrained);
         t.gridFitter->SetVerticalFit(engine::FitMode::PreferredSize);
       }},
      {"anchors and pivot",
       [](LayoutChangeTest& t) {
         t.content->SetAnchors({0, 0.5f}, {1, 0.5f});
         t.content->SetPivot({0.5f, 0});
       }},
      {"an anchored position",
       [](LayoutChangeTest& t) {
         RectTransform::Of(t.canvasObject->FindChild("Faded"))->SetAnchoredPosition({300, 1000});
       }},
      {"a scene move of a UI object (as a tween makes)",
       [](LayoutChangeTest& t) {
         SceneObject* faded = t.canvasObject->FindChild("Faded");
         faded->SetLocalPosition(faded->LocalPosition() + engine::Vec3{-400, -250, 0});
       }},
      {"a scale and a rotation",
       [](LayoutChangeTest& t) {
         t.rows[2]->Object()->SetLocalScale({0.5f, 0.5f, 1});
         t.canvasObject->FindChild("GridPanel")->SetLocalRotation(30);
       }},
      {"a plain node moved",
       [](LayoutChangeTest& t) {
         t.plain->SetLocalPosition({100, -100, 0});
       }},
      {"a group's alpha and raycast blocking",
       [](LayoutChangeTest& t) {
         t.group->SetAlpha(1.0f);
         t.group->SetBlocksRaycasts(false);
       }},
      {"raycast flags of an image and a touch area",
       [](LayoutChangeTest& t) {
         t.rowImages[0]->SetRaycastTarget(false);
         t.touch->SetEnabled(false);
       }},
      {"a button dimmed and one made non-interactable",
       [](LayoutChangeTest& t) {
         t.buttons[1]->SetDimmed(true);
         t.buttons[2]->SetInteractable(false);
       }},
      {"a grid's cells",
       [](LayoutChangeTest& t) {
         t.grid->SetCellSize({140, 60});
         t.grid->SetConstraint(engine::GridConstraint::FixedColumnCount);
         t.grid->SetConstraintCount(1);
       }},
      {"the screen turned to a tablet", [](LayoutChangeTest& t) { t.SetScreen(1536, 2048); }},
      {"the canvas scaled to fit",
       [](LayoutChangeTest& t) {
         t.canvas->SetExpand(true);
         t.SetScreen(1920, 1080);
       }},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    const std::string before = Snapshot();
    c.change(*this);
    Frame();
    Frame();
    const std::string lazy = Snapshot();
    canvas->ForceUpdateLayout();
    canvas->ForceUpdateLayout();
    EXPECT_EQ(lazy, Snapshot());
    EXPECT_NE(lazy, before);  // the case changes something a player would see
    scene.Destroy(canvasObject);
    scene.Destroy(scene.Find("Main Camera"));
    SetScreen(1080, 1920);
    rows.clear();
    rowImages.clear();
    buttons.clear();
  }
}

TEST_F(LayoutChangeTest, AButtonMovedByCodeTakesTheTapWhereItNowIs) {
  // The pointer's hit test reads the elements of the last pass: a button moved out of the list
  // between frames clicks at its new place, and the row that took its old place clicks there.
  Build();
  int first = 0, second = 0;
  buttons[0]->onClick.AddListener([&first] { ++first; });
  buttons[1]->onClick.AddListener([&second] { ++second; });
  const Vec2 old = rows[0]->ScreenPosition();
  rows[0]->Object()->SetParent(canvasObject, false);
  rows[0]->SetAnchors({0, 0}, {0, 0});
  rows[0]->SetAnchoredPosition({540, 1750});
  Frame();
  Tap(old);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  Tap(rows[0]->ScreenPosition());
  EXPECT_EQ(first, 1);
}

}  // namespace
