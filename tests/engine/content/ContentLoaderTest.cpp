// Content loading: data assets, templates with references and nesting, and one clear message per error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/ContentLoader.h"
#include "engine/content/Template.h"
#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "tests/engine/Probe.h"

namespace {

// A data asset with one field of each kind the loader reads.
struct Sample : engine::Asset {
  ENGINE_REFLECT(Sample)
 public:
  int32_t count = 0;
  double amount = 0;
  std::string label;
  std::vector<float> values;
  // Content gives this as an asset's name, and the pointer is set once that name can be looked up.
  // A name that matches no Sample is an error, not a null.
  Sample* next = nullptr;
  engine::Template* shape = nullptr;
};

}  // namespace

ENGINE_REGISTER_ASSET(Sample, engine::Asset) {
  t.Field("count", &Sample::count)
      .Field("amount", &Sample::amount)
      .Field("label", &Sample::label)
      .Field("values", &Sample::values)
      .Field("next", &Sample::next)
      .Field("shape", &Sample::shape);
}

namespace {

class ContentLoaderTest : public ::testing::Test {
 protected:
  ContentLoaderTest() { engine::RegisterClass<Sample>(); }

  engine::AssetDatabase db;
  engine::ContentLoader loader{db};
};

TEST_F(ContentLoaderTest, DataAssetsReferToEachOtherWhateverTheOrder) {
  // First names Second and Box before either has been loaded, yet this call must succeed: LoadText
  // leaves the names unresolved, and Finish links them once the other texts are in.
  ASSERT_TRUE(loader.LoadText("data", "First", R"({"class": "Sample", "count": 3, "next": "Second",
      "values": [1.5, 2], "shape": "Box"})"));
  ASSERT_TRUE(loader.LoadText("data", "Second", R"({"class": "Sample", "amount": 1e20, "label": "two"})"));
  ASSERT_TRUE(loader.LoadText("template", "Box", R"({"name": "Box"})"));
  ASSERT_TRUE(loader.Finish()) << loader.Error().ToString();
  Sample* first = db.Find<Sample>("First");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->count, 3);
  EXPECT_EQ(first->values, (std::vector<float>{1.5f, 2.0f}));
  ASSERT_EQ(first->next, db.Find<Sample>("Second"));
  EXPECT_EQ(first->next->amount, 1e20);
  EXPECT_EQ(first->next->label, "two");
  ASSERT_NE(first->shape, nullptr);
  EXPECT_EQ(first->shape->Root()->Name(), "Box");
}

TEST_F(ContentLoaderTest, TemplatesNestOtherTemplatesAndResolvePathsInsideTheCopy) {
  // The target "." starts at the root of the template being read, not at the object that holds the
  // component: for the Probe on Bulb it means Lamp.
  ASSERT_TRUE(loader.LoadText("template", "Lamp", R"({"name": "Lamp", "children": [
      {"name": "Bulb", "components": [{"class": "Probe", "label": "bulb", "target": "."}]}]})"));
  // Left/Bulb walks from Room's root into the nested copy, so it can only resolve once that copy
  // exists. Both keys take the same kind of path, but target yields the object and other yields
  // the Probe on it. The name, position and active keys beside "template" apply to that one copy.
  ASSERT_TRUE(loader.LoadText("template", "Room", R"({"name": "Room", "components": [
        {"class": "Probe", "label": "room", "target": "Left/Bulb", "other": "Right/Bulb"}],
      "children": [
        {"template": "Lamp", "name": "Left", "position": [-1, 2]},
        {"template": "Lamp", "name": "Right", "active": false}]})"));
  ASSERT_TRUE(loader.Finish()) << loader.Error().ToString();

  engine::Scene scene;
  // Instantiate copies the template's tree, so the checks below compare against objects of this
  // copy; a reference still pointing into the template would fail them.
  engine::SceneObject* room = scene.Instantiate(*db.Find<engine::Template>("Room")->Root());
  auto* p = room->GetComponent<probe::Probe>();
  engine::SceneObject* left = room->FindDirectChild("Left");
  engine::SceneObject* right = room->FindDirectChild("Right");
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->LocalPosition(), (engine::Vec3{-1, 2, 0}));
  EXPECT_FALSE(right->ActiveSelf());
  EXPECT_EQ(p->target.Get(), left->FindDirectChild("Bulb"));
  EXPECT_EQ(p->other.Get(), right->FindDirectChild("Bulb")->GetComponent<probe::Probe>());
  // The nested copy's own reference points at its own root, not at the Lamp template's.
  EXPECT_EQ(left->FindDirectChild("Bulb")->GetComponent<probe::Probe>()->target.Get(), left);
}

TEST_F(ContentLoaderTest, EveryErrorNamesTheFileThePlaceAndWhatWasExpected) {
  struct Case {
    const char* kind;
    const char* json;
    const char* place;
    const char* message;
  };
  // Places are paths into the JSON with list positions counted from 0, so /values/1 is the "x" in
  // [1, "x"]. Each text is loaded under the name Thing, which makes "Self" merely a name that was
  // not loaded; real self-inclusion has its own test.
  const Case cases[] = {
      {"data", R"({"class": "Sample", "count": "three"})", "/count", "expected an integer, got the string \"three\""},
      {"data", R"({"class": "Sample", "count": 2.5})", "/count", "expected a whole number in range"},
      {"data", R"({"class": "Sample", "colour": 1})", "/colour", "unknown field \"colour\" of Sample"},
      {"data", R"({"class": "Nope"})", "/class", "\"Nope\" is not a data-asset class"},
      {"data", R"({"class": "Sample", "next": "Missing"})", "/next", "no Sample named \"Missing\""},
      {"data", R"({"class": "Sample", "values": [1, "x"]})", "/values/1", "expected a number"},
      {"data", R"({"class": "Sample", "shape": "NoSuchTemplate"})", "/shape", "no template named \"NoSuchTemplate\""},
      {"template", R"({"name": "A", "components": [{"class": "Sample"}]})", "/components/0/class",
       "\"Sample\" is not a component class"},
      {"template", R"({"name": "A", "components": [{"class": "Probe", "target": "Nowhere"}]})", "/components/0/target",
       "no object at path \"Nowhere\""},
      {"template", R"({"name": "A", "childs": []})", "/childs", "unknown key \"childs\""},
      {"template", R"({"name": "A", "children": [{"template": "Self"}]})", "/children/0/template",
       "no template named \"Self\""},
      {"data", R"({"class": "Sample", )", "/", "is not valid JSON"},
  };
  for (const Case& c : cases) {
    engine::AssetDatabase fresh;
    engine::ContentLoader l(fresh);
    // Some mistakes show up in LoadText, such as broken JSON, and others only in Finish, such as a
    // missing name. The && skips Finish after a refused text, so Error is read as the failing call
    // left it.
    const bool ok = l.LoadText(c.kind, "Thing", c.json) && l.Finish();
    ASSERT_FALSE(ok) << c.json;
    const std::string msg = l.Error().ToString();
    EXPECT_NE(msg.find(std::string(c.kind) + " Thing"), std::string::npos) << msg;
    // A text that cannot be parsed has no path to point at; its place is a line and column, so the
    // "/" in that row is not looked for.
    if (std::string(c.message) != "is not valid JSON") {
      EXPECT_NE(msg.find(c.place), std::string::npos) << msg;
    }
    EXPECT_NE(msg.find(c.message), std::string::npos) << msg;
  }
}

TEST_F(ContentLoaderTest, SyntaxErrorsNameTheLineAndColumn) {
  struct Case {
    const char* json;
    const char* place;
    const char* message;
  };
  // Columns count from 1. In the first text tru fills columns 12 to 14, so the literal breaks at
  // 15, the line's end. In the second the brace after the trailing comma stands where a key must.
  // The third has five characters, and the end of input is reported as column 6.
  const Case cases[] = {
      {"{\n  \"class\": \"Sample\",\n  \"count\": tru\n}", "line 3, column 15", "invalid literal"},
      {"{\"class\": \"Sample\",\n\"count\": 1,\n}", "line 3, column 1", "expected string literal"},
      {"[1, 2", "line 1, column 6", "unexpected end of input"},
  };
  for (const Case& c : cases) {
    engine::AssetDatabase fresh;
    engine::ContentLoader l(fresh);
    EXPECT_FALSE(l.LoadText("data", "Thing", c.json));
    EXPECT_EQ(l.Error().file, "data Thing");
    EXPECT_EQ(l.Error().place, c.place) << l.Error().ToString();
    EXPECT_NE(l.Error().message.find("is not valid JSON: "), std::string::npos) << l.Error().ToString();
    EXPECT_NE(l.Error().message.find(c.message), std::string::npos) << l.Error().ToString();
  }
}

// 100,000 levels of lists overflowed the stack of every reader after the parser; the text is refused
// first, in a message of a few lines.
TEST_F(ContentLoaderTest, ValuesNestedTooDeepAreRefusedWithAShortMessage) {
  const int deep = 100000;
  // The brackets are balanced, so depth and not syntax must be what gets this text refused.
  const std::string values =
      "{\"class\": \"Sample\", \"values\": " + std::string(deep, '[') + std::string(deep, ']') + "}";
  // Each round opens an object and a list, so 100,000 rounds nest 200,000 levels, plus the
  // innermost {}. This reaches the limit through template children rather than through a field's
  // value.
  const std::string children = [&] {
    std::string t;
    for (int i = 0; i < deep; ++i) t += "{\"name\": \"A\", \"children\": [";
    t += "{}";
    for (int i = 0; i < deep; ++i) t += "]}";
    return t;
  }();
  for (const auto& [kind, text] : {std::pair{"data", values}, std::pair{"template", children}}) {
    engine::AssetDatabase fresh;
    engine::ContentLoader l(fresh);
    EXPECT_FALSE(l.LoadText(kind, "Deep", text) && l.Finish());
    const std::string msg = l.Error().ToString();
    EXPECT_NE(msg.find("is nested more than 100 levels deep"), std::string::npos) << msg.substr(0, 400);
    EXPECT_LT(msg.size(), 400u) << msg.substr(0, 400);
  }
  // The content's own depth (about 20) is far from the limit; 100 levels still load.
  EXPECT_TRUE(loader.LoadText(
      "data", "Fine", "{\"class\": \"Sample\", \"label\": " + std::string(99, '[') + "1" + std::string(99, ']') + "}"))
      << loader.Error().ToString();
}

TEST_F(ContentLoaderTest, LongNamesAreCutInMessages) {
  // 1,048,576 characters: quoting it whole even once would break the 400 limit, yet ten of its x's
  // must remain, so the name is cut and not dropped.
  const std::string name(1 << 20, 'x');
  const std::string cases[] = {
      "{\"class\": \"" + name + "\"}",                           // not a class
      "{\"class\": \"Sample\", \"next\": \"" + name + "\"}",     // no such asset
      "{\"class\": \"Sample\", \"" + name + "\": 1}",            // unknown field (also in the place)
      "{\"class\": \"Sample\", \"label\": [\"" + name + "\"]}",  // the value shown as what was got
  };
  for (const std::string& text : cases) {
    engine::AssetDatabase fresh;
    engine::ContentLoader l(fresh);
    EXPECT_FALSE(l.LoadText("data", "Thing", text) && l.Finish());
    const std::string msg = l.Error().ToString();
    EXPECT_LT(msg.size(), 400u) << msg.substr(0, 400);
    EXPECT_NE(msg.find("xxxxxxxxxx"), std::string::npos) << msg;
  }
}

TEST_F(ContentLoaderTest, NumbersPastTheirFieldsRangeAreRefused) {
  struct Case {
    const char* json;
    const char* place;
  };
  // The two counts lie one step outside int32_t, which ends at 2147483647 and -2147483648. 3.5e38
  // is past float's largest value, about 3.4e38, though it fits a double. 1e400 does not fit even
  // a double, so it fails while parsing and is placed by column: 35 is its last digit.
  const Case cases[] = {
      {R"({"class": "Sample", "count": 2147483648})", "/count"},
      {R"({"class": "Sample", "count": -2147483649})", "/count"},
      {R"({"class": "Sample", "values": [1, 3.5e38]})", "/values/1"},
      {R"({"class": "Sample", "amount": 1e400})", "line 1, column 35"},  // the parser refuses it
  };
  for (const Case& c : cases) {
    engine::AssetDatabase fresh;
    engine::ContentLoader l(fresh);
    EXPECT_FALSE(l.LoadText("data", "Thing", c.json) && l.Finish()) << c.json;
    EXPECT_EQ(l.Error().place, c.place) << l.Error().ToString();
  }
  ASSERT_TRUE(loader.LoadText("template", "Big", R"({"name": "Big", "scale": 1e39})"));
  EXPECT_FALSE(loader.Finish());
  EXPECT_EQ(loader.Error().place, "/scale") << loader.Error().ToString();
}

TEST_F(ContentLoaderTest, TemplateThatIncludesItselfIsRefused) {
  // The child names Loop, the name the text is loaded under, not A, the name of its root object.
  // LoadText accepts it; Finish must notice the cycle, since expanding it would never end.
  ASSERT_TRUE(loader.LoadText("template", "Loop", R"({"name": "A", "children": [{"template": "Loop"}]})"));
  EXPECT_FALSE(loader.Finish());
  EXPECT_NE(loader.Error().ToString().find("includes itself"), std::string::npos) << loader.Error().ToString();
}

TEST_F(ContentLoaderTest, FolderLoadNamesAssetsByFileAndRefusesDuplicateNames) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "snack_content_test";
  // Clears what an earlier run left behind if a failed ASSERT returned before the last line; a
  // stale b/One.json would make the first load fail.
  fs::remove_all(dir);
  fs::create_directories(dir / "data" / "a");
  fs::create_directories(dir / "data" / "b");
  fs::create_directories(dir / "templates");
  std::ofstream(dir / "data" / "a" / "One.json") << R"({"class": "Sample", "count": 1})";
  std::ofstream(dir / "templates" / "Shape.json") << R"({"name": "Shape"})";
  std::ofstream(dir / "notes.txt") << "not an asset";
  ASSERT_TRUE(loader.LoadAll(dir)) << loader.Error().ToString();
  EXPECT_NE(db.Find<Sample>("One"), nullptr);
  EXPECT_NE(db.Find<engine::Template>("Shape"), nullptr);

  // The same file name in a different subfolder: the folder is no part of the asset's name, so
  // both files claim One. The load below uses a new database, so the clash comes from the two
  // files and not from the One loaded above.
  std::ofstream(dir / "data" / "b" / "One.json") << R"({"class": "Sample"})";
  engine::AssetDatabase again;
  engine::ContentLoader second(again);
  EXPECT_FALSE(second.LoadAll(dir));
  EXPECT_NE(second.Error().ToString().find("a second asset named \"One\""), std::string::npos);
  fs::remove_all(dir);
}

}  // namespace
