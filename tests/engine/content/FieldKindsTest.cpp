// Field kinds that the loader tests' Sample and Probe do not have: enumerations, vectors, colours,
// records held by value, and owned records that keep their own class. Each is read from content and
// must come through a template copy unchanged; wrong values are refused naming what was expected.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/content/Template.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Scene.h"

namespace {

// Content writes these by name, and the refusal message lists them in this order; a number such as
// 3 is not accepted in their place.
ENGINE_ENUM(Flavour, Sweet, Salty, Sour)

struct Step {
  ENGINE_REFLECT(Step)
 public:
  // Steps are held through unique_ptr<Step>, so a Pause is destroyed through its base and needs
  // this to be virtual. It also makes the type polymorphic, which the dynamic_casts below require.
  virtual ~Step() = default;
  float seconds = 0;
};

struct Pause : Step {
  ENGINE_REFLECT(Pause)
 public:
  std::string reason;
};

struct Spot {
  ENGINE_REFLECT(Spot)
 public:
  engine::Vec2 at;
  std::vector<int32_t> marks;
};

struct Kinds : engine::Component {
  ENGINE_REFLECT(Kinds)
 public:
  Flavour flavour = Flavour::Sweet;
  engine::Vec2 size;
  engine::Color tint;
  Spot spot;
  std::vector<std::unique_ptr<Step>> steps;
  std::unique_ptr<Step> spare;
};

}  // namespace

ENGINE_REGISTER_RECORD(Step, void) { t.Field("seconds", &Step::seconds); }
// Naming Step as the base gives Pause the seconds key and lets it stand where a Step is owned.
// Spot, registered with void, is refused there as not a kind of Step.
ENGINE_REGISTER_RECORD(Pause, Step) { t.Field("reason", &Pause::reason); }
ENGINE_REGISTER_RECORD(Spot, void) { t.Field("at", &Spot::at).Field("marks", &Spot::marks); }
ENGINE_REGISTER_COMPONENT(Kinds, void) {
  t.Field("flavour", &Kinds::flavour)
      .Field("size", &Kinds::size)
      .Field("tint", &Kinds::tint)
      .Field("spot", &Kinds::spot)
      .Field("steps", &Kinds::steps)
      .Field("spare", &Kinds::spare);
}

namespace {

class FieldKindsTest : public ::testing::Test {
 protected:
  FieldKindsTest() {
    engine::RegisterClass<Step>();
    engine::RegisterClass<Pause>();
    engine::RegisterClass<Spot>();
    engine::RegisterClass<Kinds>();
  }

  // Loads into `db` a template "Thing" whose root has one Kinds with `fields`; the loader's message
  // when it is refused, empty when it loads.
  static std::string Load(engine::AssetDatabase& db, const std::string& fields) {
    // The loader ends with this function while the template lives on in the caller's db, so the
    // message is returned as a string of its own.
    engine::ContentLoader loader(db);
    // `fields` is pasted after the class member's comma, so it must hold at least one member,
    // without outer braces.
    const bool ok = loader.LoadText("template", "Thing",
                                    R"({"name": "Thing", "components": [{"class": "Kinds", )" + fields + "}]}") &&
                    loader.Finish();
    return ok ? std::string() : loader.Error().ToString();
  }
};

TEST_F(FieldKindsTest, EachKindIsReadAndCopiedWithTheTemplate) {
  engine::AssetDatabase db;
  ASSERT_EQ(Load(db, R"("flavour": "Sour", "size": [2, 3.5], "tint": "#ff000080",
      "spot": {"at": [1, -1], "marks": [4, 5, 6]},
      "steps": [{"seconds": 1.5}, {"class": "Pause", "seconds": 2, "reason": "breath"}])"),
            "");
  engine::Scene scene;
  engine::SceneObject* copy = scene.Instantiate(*db.Find<engine::Template>("Thing")->Root());
  const Kinds* k = copy->GetComponent<Kinds>();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->flavour, Flavour::Sour);
  EXPECT_EQ(k->size, (engine::Vec2{2.0f, 3.5f}));
  EXPECT_FLOAT_EQ(k->tint.r, 1.0f);
  EXPECT_FLOAT_EQ(k->tint.g, 0.0f);
  // The last pair of #ff000080 is alpha: hex 80 is 128, and 128/255 is about 0.502.
  EXPECT_NEAR(k->tint.a, 128.0f / 255.0f, 1e-6);
  EXPECT_EQ(k->spot.at, (engine::Vec2{1.0f, -1.0f}));
  EXPECT_EQ(k->spot.marks, (std::vector<int32_t>{4, 5, 6}));
  ASSERT_EQ(k->steps.size(), 2u);
  EXPECT_FLOAT_EQ(k->steps[0]->seconds, 1.5f);
  // An entry without "class" gets the declared type, so the first step is a plain Step and the
  // cast gives null.
  EXPECT_EQ(dynamic_cast<const Pause*>(k->steps[0].get()), nullptr);
  const auto* pause = dynamic_cast<const Pause*>(k->steps[1].get());
  ASSERT_NE(pause, nullptr) << "an owned record keeps its own class through the copy";
  EXPECT_FLOAT_EQ(pause->seconds, 2.0f);
  EXPECT_EQ(pause->reason, "breath");
  // The key was left out of the content, so the field keeps its default through both reading and
  // copying.
  EXPECT_EQ(k->spare, nullptr);
  // The copy owns its own records.
  const Kinds* original = db.Find<engine::Template>("Thing")->Root()->GetComponent<Kinds>();
  // Had the copy shared the pointer, two unique_ptrs would each delete the same record.
  EXPECT_NE(k->steps[1].get(), original->steps[1].get());
}

TEST_F(FieldKindsTest, WrongValuesAreRefusedNamingThePlaceAndWhatWasExpected) {
  struct Case {
    const char* fields;
    const char* place;
    const char* message;
  };
  // A place goes as deep as the wrong value: the 2.5 in marks is at spot/marks/1. For a bad class
  // it stops at the record, steps/0, without /class. "#12345" has five digits where six or eight
  // are needed.
  const Case cases[] = {
      {R"("flavour": "Bitter")", "/components/0/flavour",
       "expected one of Sweet, Salty, Sour, got the string \"Bitter\""},
      {R"("flavour": 3)", "/components/0/flavour", "expected one of Sweet, Salty, Sour, got the number 3"},
      {R"("size": [1, 2, 3])", "/components/0/size", "expected [x, y], got the list [1,2,3]"},
      {R"("tint": "#12345")", "/components/0/tint", "expected [r, g, b(, a)] in 0..1 or \"#rrggbb(aa)\""},
      {R"("spot": {"at": [1, 2], "where": 1})", "/components/0/spot/where", "unknown field \"where\" of Spot"},
      {R"("spot": {"marks": [1, 2.5]})", "/components/0/spot/marks/1", "expected a whole number in range"},
      {R"("steps": [{"class": "Spot"}])", "/components/0/steps/0", "\"Spot\" is not a kind of Step"},
      {R"("steps": [{"class": 7}])", "/components/0/steps/0", "expected a class name, got the number 7"},
      {R"("spare": [])", "/components/0/spare", "expected an object (with an optional \"class\"), got the list []"},
  };
  for (const Case& c : cases) {
    engine::AssetDatabase db;
    const std::string msg = Load(db, c.fields);
    ASSERT_FALSE(msg.empty()) << c.fields;
    // The colon on the end makes the match exact: a report at /components/0/steps/0/class would
    // not pass for /components/0/steps/0.
    EXPECT_NE(msg.find(std::string("template Thing: ") + c.place + ": "), std::string::npos) << msg;
    EXPECT_NE(msg.find(c.message), std::string::npos) << msg;
  }
}

}  // namespace
