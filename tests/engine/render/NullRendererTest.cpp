// The headless renderer keeps what tests read (texts included) valid after the scene changes, and
// answers text measurement when no backend is installed.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"

namespace {

using engine::DrawItem;
using engine::DrawKind;
using engine::NullRenderer;

DrawItem TextItem(const std::string& text) {
  DrawItem item;
  item.kind = DrawKind::Text;
  item.text = text;
  item.fontSize = 30;
  return item;
}

TEST(NullRendererTest, RecordedTextsOutliveTheStringsTheyWereDrawnFrom) {
  NullRenderer renderer;
  std::string gold = "a gold amount long enough for the heap";
  std::string gems = "12";
  renderer.BeginFrame(engine::Color::Black());
  renderer.Draw(TextItem(gold));
  renderer.Draw(DrawItem{});
  renderer.Draw(TextItem(gems));
  renderer.EndFrame();
  gold.assign("changed after the frame, and longer than it was before");
  gems = "99";
  ASSERT_EQ(renderer.Items().size(), 3u);
  EXPECT_EQ(renderer.Items()[0].text, "a gold amount long enough for the heap");
  EXPECT_EQ(renderer.Items()[2].text, "12");
  EXPECT_NE(renderer.FindText("12"), nullptr);
  EXPECT_EQ(renderer.FrameCount(), 1u);
}

TEST(NullRendererTest, EachFrameReplacesTheRecordAndCountingModeKeepsNothing) {
  NullRenderer recording;
  NullRenderer counting(false);
  for (NullRenderer* r : {&recording, &counting}) {
    for (int frame = 0; frame < 3; ++frame) {
      r->BeginFrame(engine::Color::White());
      for (int i = 0; i <= frame; ++i) r->Draw(DrawItem{});
      r->EndFrame();
    }
    EXPECT_EQ(r->ItemCount(), 3u);
    EXPECT_EQ(r->TotalItems(), 6u);
  }
  EXPECT_EQ(recording.Items().size(), 3u);
  EXPECT_TRUE(counting.Items().empty());
}

TEST(NullRendererTest, WithoutABackendTextIsMeasuredByEstimate) {
  engine::Renderer::SetCurrent(nullptr);
  const engine::Vec2 size = engine::Renderer::Current().MeasureText("Vault", 40.0f);
  EXPECT_FLOAT_EQ(size.x, 5 * 0.62f * 40.0f);
  EXPECT_FLOAT_EQ(size.y, 1.17f * 40.0f);
  NullRenderer mine;
  engine::Renderer::SetCurrent(&mine);
  EXPECT_EQ(&engine::Renderer::Current(), &mine);
  engine::Renderer::SetCurrent(nullptr);
}

}  // namespace
