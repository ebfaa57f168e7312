// Which UI object a press reaches, when a button clicks, and how presses, drags and releases are
// routed up the hierarchy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::Button;
using engine::EventTrigger;
using engine::EventTriggerType;
using engine::PointerEventData;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vec2;

namespace {

// Plays touches against small UI hierarchies and checks which object answers, through click
// counters, trigger logs, button states and the draw list. The tests build a canvas first, because
// the helpers parent to it or read it from the shared canvasObject, then press, move and release
// through the inherited pointer steps, which run a frame per call. Listeners write into locals of
// the test through captured pointers or references, so those locals have to outlive the touches
// that can reach them.
class PointerDispatchTest : public uitest::UiTestScene {
 protected:
  // A 200 × 200 button centred at `centre`, counting its clicks.
  Button* MakeButton(SceneObject* parent, const std::string& name, Vec2 centre, int* clicks) {
    // The box spans 100 units to either side of its centre, so a button at (500, 500) takes
    // presses from 400 to 600 on both axes.
    RectTransform* rt = MakeBox(parent, name, centre, {200, 200});
    rt->Object()->AddComponent<engine::Image>();
    auto* b = rt->Object()->AddComponent<Button>();
    // With a null counter no listener is added; otherwise the button keeps the bare pointer, and
    // the counter must live as long as the button can be clicked.
    if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  // A full-screen image behind everything, with a trigger that records what reaches it.
  EventTrigger* MakeBackdrop(std::vector<std::string>* log) {
    // Anchors at opposite corners with a zero size delta make the rectangle equal to its parent's.
    // Being first among the siblings keeps it behind, so it has to be made before the objects it
    // should lie under.
    RectTransform* rt = MakeRect(canvasObject, "Backdrop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rt->Object()->AddComponent<engine::Image>();
    auto* t = rt->Object()->AddComponent<EventTrigger>();
    t->AddListener(EventTriggerType::PointerDown, [log](const PointerEventData&) { log->push_back("down"); });
    t->AddListener(EventTriggerType::PointerClick, [log](const PointerEventData&) { log->push_back("click"); });
    return t;
  }
};

// A path needs at least two points, since the first is pressed and the last is released.
struct ClickCase {
  const char* name;
  std::vector<Vec2> path;  // press at the first point, move through the rest, release at the last
  int clicks;
};

// What counts is where the touch goes down and where it lifts, not the way between: leaving to x =
// 700 and coming back to 520 still clicks, while a press at x = 800 cannot become a click by
// ending inside.
TEST_F(PointerDispatchTest, ButtonClicksOnlyOnPressAndReleaseInside) {
  const ClickCase cases[] = {
      {"tap inside", {{500, 500}, {500, 500}}, 1},
      {"small wobble inside", {{500, 500}, {530, 480}, {510, 520}}, 1},
      {"dragged off and released outside", {{500, 500}, {560, 500}, {700, 500}}, 0},
      {"dragged off and back in", {{500, 500}, {700, 500}, {520, 500}}, 1},
      {"pressed outside, released inside", {{800, 500}, {600, 500}, {500, 500}}, 0},
  };
  MakeCanvas();
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    int clicks = 0;
    Button* b = MakeButton(canvasObject, "Button", {500, 500}, &clicks);
    Press(c.path.front());
    // The last point is left to Release, which moves the touch there and lifts it in one frame. A
    // two-point path therefore makes no MoveTo, and a three-point path makes one.
    for (size_t i = 1; i + 1 < c.path.size(); ++i) MoveTo(c.path[i]);
    Release(c.path.back());
    Idle();
    EXPECT_EQ(clicks, c.clicks);
    // The listener points at this iteration's counter, and the next case puts its own button in
    // the same place, so the button must go now.
    scene.Destroy(b->Object());
  }
}

// A disabled button still blocks the pointer: the press counts as landing on UI, yet neither the
// button nor the backdrop behind it reacts.
TEST_F(PointerDispatchTest, NonInteractableButtonSwallowsThePressAndFiresNothing) {
  MakeCanvas();
  std::vector<std::string> behind;
  MakeBackdrop(&behind);
  int clicks = 0;
  Button* b = MakeButton(canvasObject, "Button", {500, 500}, &clicks);
  b->SetInteractable(false);
  Press({500, 500});
  EXPECT_TRUE(Events().PressStartedOnUI());
  Release({500, 500});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(behind.empty());
  EXPECT_FALSE(b->Click());  // nor from code

  // A CanvasGroup above that is not interactable disables it the same way.
  b->SetInteractable(true);
  // The parent here is the canvas object itself. The button's own flag was just switched back on,
  // so only the group can account for the missing click.
  b->Object()->Parent()->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
  Tap({500, 500});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(b->IsInteractable());
}

TEST_F(PointerDispatchTest, PressFeedbackScalesWhileHeldOverTheButtonAndGreysWhenDisabled) {
  MakeCanvas();
  Button* b = MakeButton(canvasObject, "Button", {500, 500}, nullptr);
  // A resting scale other than 1 shows that the feedback multiplies the object's scale instead of
  // replacing it: 2 × 0.92 = 1.84 while pressed.
  b->Object()->SetLocalScale({2, 2, 1});
  Press({500, 500});
  EXPECT_EQ(b->State(), engine::ButtonState::Pressed);
  // Ten frames of one-pixel wobble give the scale time to arrive at its pressed value while the
  // pointer stays over the button.
  for (int i = 0; i < 10; ++i) MoveTo({500, 500 + static_cast<float>(i % 2)});
  EXPECT_FLOAT_EQ(b->ScaleFactor(), b->PressedScale());
  EXPECT_NEAR(b->Object()->LocalScale().x, 2 * 0.92f, 1e-5f);
  MoveTo({900, 900});  // off the button: back to normal while still held
  EXPECT_EQ(b->State(), engine::ButtonState::Normal);
  for (int i = 0; i < 10; ++i) MoveTo({900, 900 + static_cast<float>(i % 2)});
  EXPECT_EQ(b->Object()->LocalScale(), engine::Vec3(2, 2, 1));  // the scale at rest, exactly
  Release({900, 900});

  b->SetInteractable(false);
  Idle();
  EXPECT_EQ(b->State(), engine::ButtonState::Disabled);
  std::vector<engine::DrawItem> items;
  canvasObject->GetComponent<engine::Canvas>()->BuildDrawList(items);
  ASSERT_EQ(items.size(), 1u);
  // Disabled shows as a darker tint, not as transparency: red falls below 0.7 while alpha stays at
  // 1.
  EXPECT_LT(items[0].color.r, 0.7f);
  EXPECT_FLOAT_EQ(items[0].color.a, 1.0f);
}

// Dimming changes only the look. The button borrows the disabled colour, but its state stays
// Normal and its clicks go through.
TEST_F(PointerDispatchTest, ADimmedButtonIsDrawnAsDisabledAndStillClicks) {
  MakeCanvas();
  int clicks = 0;
  Button* dimmed = MakeButton(canvasObject, "Dimmed", {300, 500}, &clicks);
  Button* disabled = MakeButton(canvasObject, "Disabled", {700, 500}, nullptr);
  dimmed->SetDimmed(true);
  disabled->SetInteractable(false);
  Idle();
  std::vector<engine::DrawItem> items;
  canvasObject->GetComponent<engine::Canvas>()->BuildDrawList(items);
  ASSERT_EQ(items.size(), 2u);
  // The list follows sibling order, so item 0 is the dimmed button and item 1 the disabled one.
  EXPECT_EQ(items[0].color, items[1].color);
  EXPECT_EQ(items[0].color, dimmed->DisabledColor());

  Tap({300, 500});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(dimmed->State(), engine::ButtonState::Normal);
  dimmed->SetDimmed(false);
  // Emptied so that item 0 below can only come from the new list. No frame runs after
  // SetDimmed(false), so the colour must already be right when the list is built.
  items.clear();
  canvasObject->GetComponent<engine::Canvas>()->BuildDrawList(items);
  EXPECT_EQ(items[0].color, engine::Color::White());
}

TEST_F(PointerDispatchTest, TopmostHitWinsAndDrawingOrderDecidesWhatIsOnTop) {
  MakeCanvas();
  int under = 0, over = 0;
  Button* first = MakeButton(canvasObject, "Under", {500, 500}, &under);
  Button* second = MakeButton(canvasObject, "Over", {550, 500}, &over);
  // The buttons span 400 to 600 and 450 to 650 across, so x = 520 lies in both and only their
  // order can decide.
  Tap({520, 500});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  first->Object()->SetAsLastSibling();  // as the popup manager brings a popup to the front
  Tap({520, 500});
  EXPECT_EQ(under, 1);
  EXPECT_EQ(over, 1);
  std::vector<SceneObject*> hits;
  // The hits come back front to back, so the button just moved to the end of the siblings is
  // first.
  Events().RaycastAll({520, 500}, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0], first->Object());
  EXPECT_EQ(hits[1], second->Object());
}

TEST_F(PointerDispatchTest, InactiveClippedAndNonBlockingObjectsAreNotHit) {
  MakeCanvas();
  RectTransform* view = MakeBox(canvasObject, "Viewport", {500, 500}, {400, 400});  // 300..700
  view->Object()->AddComponent<engine::RectMask2D>();
  int inside = 0, clippedClicks = 0, hiddenClicks = 0, groupClicks = 0;
  // Positions count from the viewport's lower-left corner at (300, 300), so (200, 200) lands on
  // canvas (500, 500).
  MakeButton(view->Object(), "Inside", {200, 200}, &inside);          // canvas (500, 500)
  MakeButton(view->Object(), "Outside", {200, 550}, &clippedClicks);  // canvas (500, 850): clipped
  Button* hidden = MakeButton(canvasObject, "Hidden", {500, 1200}, &hiddenClicks);
  hidden->Object()->SetActive(false);
  Button* passThrough = MakeButton(canvasObject, "Faded", {500, 1500}, &groupClicks);
  passThrough->Object()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);

  for (Vec2 p : {Vec2{500, 850}, Vec2{500, 1200}, Vec2{500, 1500}}) {
    Tap(p);
    // Asked after the tap has ended: the answer for the latest press is still there once the touch
    // has lifted.
    EXPECT_FALSE(Events().PressStartedOnUI()) << p.x << "," << p.y;
  }
  // The counter-check: the same mask lets a press through where its child lies inside it.
  Tap({500, 500});
  EXPECT_TRUE(Events().PressStartedOnUI());
  EXPECT_EQ(inside, 1);
  EXPECT_EQ(clippedClicks + hiddenClicks + groupClicks, 0);
}

TEST_F(PointerDispatchTest, HigherCanvasIsHitFirst) {
  MakeCanvas();
  int low = 0, high = 0;
  MakeButton(canvasObject, "Low", {500, 500}, &low);
  // MakeCanvas points canvasObject at the new canvas, so the first one has to be remembered before
  // the second call.
  SceneObject* lowCanvas = canvasObject;
  auto* top = MakeCanvas();
  top->SetSortingOrder(5);
  MakeButton(canvasObject, "High", {500, 500}, &high);
  lowCanvas->SetAsLastSibling();  // scene order does not matter, the sorting order does
  Tap({500, 500});
  EXPECT_EQ(high, 1);
  EXPECT_EQ(low, 0);
}

// Covers both outcomes for one row: a drag that starts on it goes to the scroll view and cancels
// the click, and a plain tap afterwards still clicks.
TEST_F(PointerDispatchTest, DraggingAButtonInAScrollListScrollsInsteadOfClicking) {
  MakeCanvas();
  RectTransform* view = MakeRect(canvasObject, "Scroll View", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {800, 800});
  view->Object()->AddComponent<engine::Image>();
  RectTransform* content = MakeRect(view->Object(), "Content", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {800, 3000});
  auto* scroll = view->Object()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  int clicks = 0;
  RectTransform* rowRect = MakeRect(content->Object(), "Row", {0, 1}, {0, 1}, {0.5f, 0.5f}, {400, -150}, {200, 200});
  rowRect->Object()->AddComponent<engine::Image>();  // canvas (500, 750)
  auto* row = rowRect->Object()->AddComponent<Button>();
  row->onClick.AddListener([&clicks] { ++clicks; });
  // A panel trigger that only wants presses does not stop the drag from reaching the scroll view.
  std::vector<std::string> log;
  // The trigger sits on the content object, between the row and the scroll view, where a drag
  // passes on its way up.
  auto* trigger = row->Object()->Parent()->AddComponent<EventTrigger>();
  trigger->AddListener(EventTriggerType::PointerDown, [&log](const PointerEventData&) { log.push_back("down"); });

  Drag({500, 750}, {500, 950});
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(content->AnchoredPosition().y, 100.0f);
  EXPECT_EQ(row->State(), engine::ButtonState::Normal);
  EXPECT_TRUE(log.empty());  // the button, nearer, took the press
  // Ends the coasting after the release; otherwise the content could move on between reading its
  // offset and the tap aimed with it.
  scroll->StopMovement();
  Idle(2);
  Tap({500, 750 + content->AnchoredPosition().y});  // the row has moved up with the content
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDispatchTest, EventTriggerGetsPositionsAndCanRaycastTheWholeStack) {
  // A star picker: an invisible strip over five stars that follows the finger.
  MakeCanvas();
  RectTransform* picker = MakeBox(canvasObject, "Stars", {540, 960}, {1000, 200});
  // Takes presses in the gaps between the stars too: they are 180 wide but 200 apart.
  picker->Object()->AddComponent<engine::RaycastTarget>();
  for (int i = 0; i < 5; ++i) {
    RectTransform* star = MakeBox(picker->Object(), "Star" + std::to_string(i), {100.0f + 200.0f * i, 100}, {180, 180});
    star->Object()->AddComponent<engine::Image>();
  }
  std::string chosen;
  std::vector<Vec2> deltas;
  auto* trigger = picker->Object()->AddComponent<EventTrigger>();
  // Both listeners get a copy of this lambda, but its captures are references, so press and drag
  // write to the same two locals.
  auto pick = [&](const PointerEventData& e) {
    std::vector<SceneObject*> hits;
    Events().RaycastAll(e.position, hits);
    // The strip is in the hit list as well, and its name "Stars" also begins with "Star", so it
    // has to be ruled out by its full name.
    for (SceneObject* h : hits)
      if (h->Name().rfind("Star", 0) == 0 && h->Name() != "Stars") chosen = h->Name();
    deltas.push_back(e.delta);
  };
  trigger->AddListener(EventTriggerType::PointerDown, pick);
  trigger->AddListener(EventTriggerType::Drag, pick);
  Press({140, 960});
  EXPECT_EQ(chosen, "Star0");
  MoveTo({540, 960});
  MoveTo({740, 960});
  Release({740, 960});
  EXPECT_EQ(chosen, "Star3");
  // One entry for the press and one for each of the two moves. The release happens where the
  // finger already was and adds no drag. The last step, from 540 to 740, gives the delta of 200.
  ASSERT_EQ(deltas.size(), 3u);
  EXPECT_EQ(deltas[2], Vec2(200, 0));
}

}  // namespace
