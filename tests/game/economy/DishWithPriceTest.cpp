// The carried plate: picture, price text, and its turn with the carrier.
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "game/economy/DishWithPriceCtrl.h"
#include "tests/game/GameTestWorld.h"

namespace {

// Checks what the controller on the plate writes into the objects around it: the image's sprite,
// the price text and the local positions of canvas and plate. SetUp builds the hierarchy by hand
// and adds the controller last, when the image and text children are already in place. The tests
// then call the controller directly and read the objects back, without running a frame.
class DishWithPriceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject* staff = w.Scene().CreateObject("Staff");
    plate = w.Scene().CreateObject("Plate", staff);
    w.Scene().CreateObject("DishImage", plate)->AddComponent<engine::Image>();
    canvas = w.Scene().CreateObject("Canvas", plate);
    // All three values matter: x and z must come through a turn unchanged, and y starts at neither
    // 0.03 nor -0.03, so a turn that leaves it alone fails.
    canvas->SetLocalPosition({0.2f, 0.5f, -1.0f});
    w.Scene().CreateObject("PriceText", canvas)->AddComponent<engine::Text>();
    ctrl = plate->AddComponent<DishWithPriceCtrl>();
  }

  GameTestWorld w;
  engine::SceneObject* plate = nullptr;
  engine::SceneObject* canvas = nullptr;
  DishWithPriceCtrl* ctrl = nullptr;
};

TEST_F(DishWithPriceTest, ShowsThePictureAndThePriceInTheBigNumberFormat) {
  engine::Sprite burger;
  ctrl->SetDish(&burger, 1234567);
  EXPECT_EQ(plate->FindChild("DishImage")->GetComponent<engine::Image>()->GetSprite(), &burger);
  EXPECT_EQ(plate->FindChild("PriceText")->GetComponent<engine::Text>()->GetText(), "1.23M");
  ctrl->SetDish(&burger, 64);
  EXPECT_EQ(plate->FindChild("PriceText")->GetComponent<engine::Text>()->GetText(), "64");
}

TEST_F(DishWithPriceTest, FollowsTheWayTheCarrierFaces) {
  struct Case {
    engine::Vec2 direction;
    float labelY;
    float plateX;
  };
  // Zero is not symmetric: y must be above 0 for the label's 0.03, while x = 0 still puts the
  // plate at +0.4, so {0, 0} gives -0.03 and 0.4.
  const Case cases[] = {{{1, 1}, 0.03f, 0.4f},
                        {{-1, 1}, 0.03f, -0.4f},
                        {{-1, -1}, -0.03f, -0.4f},
                        {{0, 0}, -0.03f, 0.4f},
                        {{0, 1}, 0.03f, 0.4f}};
  for (const Case& c : cases) {
    ctrl->SetFrontBackDish(c.direction);
    EXPECT_EQ(canvas->LocalPosition(), (engine::Vec3{0.2f, c.labelY, -1.0f})) << c.direction.x << "," << c.direction.y;
    EXPECT_EQ(plate->LocalPosition(), (engine::Vec3{c.plateX, 0, 0})) << c.direction.x << "," << c.direction.y;
  }
}

}  // namespace
