// The button and label bases: the button found on creation (with animated feedback unless the content
// set it), the click listener from the first frame on and only once, and the label's text.
#include <gtest/gtest.h>

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "game/ui/BaseButton.h"
#include "game/ui/BaseText.h"
#include "tests/game/ui/UiTestWorld.h"

class TestCountButton : public BaseButton {
  ENGINE_REFLECT(TestCountButton)

 public:
  void OnClick() override {
    ++clicks;
    // An action that disables its own button still runs once per click.
    SetInteractable(false);
  }
  int clicks = 0;
};
ENGINE_REGISTER_COMPONENT(TestCountButton, BaseButton) {}

namespace {

class BaseButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.Load("template", "Plain", R"({"name": "Plain", "components": [
        {"class": "Button", "transition": "None"}, {"class": "TestCountButton"}]})"));
    ASSERT_TRUE(w.Load("template", "Linked",
                       R"({"name": "Linked", "components": [{"class": "TestCountButton", "button": "Face"}],
        "children": [{"name": "Face", "components": [{"class": "Button", "transition": "ColorTint"}]}]})"));
    ASSERT_TRUE(w.Load("template", "Label",
                       R"({"name": "Label", "components": [{"class": "Text", "text": "0"}, {"class": "BaseText"}]})"));
    ASSERT_TRUE(w.Finish()) << w.Error();
  }
  UiTestWorld w;
};

TEST_F(BaseButtonTest, FindsItsButtonAndSwitchesItToAnimatedFeedback) {
  engine::SceneObject* o = w.Spawn("Plain");
  auto* b = o->GetComponent<TestCountButton>();
  ASSERT_EQ(b->Button(), o->GetComponent<engine::Button>());
  EXPECT_EQ(b->Button()->Transition(), engine::ButtonTransition::Animation);

  // A button the content names keeps its own feedback.
  engine::SceneObject* linked = w.Spawn("Linked");
  auto* lb = linked->GetComponent<TestCountButton>();
  ASSERT_NE(lb->Button(), nullptr);
  EXPECT_EQ(lb->Button()->Object()->Name(), "Face");
  EXPECT_EQ(lb->Button()->Transition(), engine::ButtonTransition::ColorTint);
}

TEST_F(BaseButtonTest, ClicksReachOnClickFromTheFirstFrameOnceEach) {
  engine::SceneObject* o = w.Spawn("Plain");
  auto* b = o->GetComponent<TestCountButton>();
  b->Button()->Click();  // before the first frame: no listener yet
  EXPECT_EQ(b->clicks, 0);
  w.Idle();
  b->AddOnClickEvent();  // a second call adds nothing
  EXPECT_TRUE(b->Button()->Click());
  EXPECT_EQ(b->clicks, 1);
  EXPECT_FALSE(b->Button()->Interactable());
  EXPECT_FALSE(b->Button()->Click());  // disabled by its own action
  EXPECT_EQ(b->clicks, 1);
}

TEST_F(BaseButtonTest, BaseTextWritesItsLabel) {
  engine::SceneObject* o = w.Spawn("Label");
  auto* label = o->GetComponent<BaseText>();
  label->SetText("1.5K");
  EXPECT_EQ(o->GetComponent<engine::Text>()->GetText(), "1.5K");
}

}  // namespace
