#pragma once
// The headless renderer: draws nothing, counts what it is given and, when recording, keeps the last
// frame's items (with a copy of each text) so tests can check what would be on screen. Text sizes come
// from TextLayout::Estimate.
//
// Recorded items are replaced at every BeginFrame; their `text` views point into the copies, valid
// until the next BeginFrame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
 public:
  explicit NullRenderer(bool recording = true) : recording_(recording) {}

  void BeginFrame(Color clear) override;
  void Draw(const DrawItem& item) override;
  void EndFrame() override;
  Vec2 MeasureText(std::string_view text, float pxSize, bool bold = true, float wrapWidth = 0.0f) override;

  uint64_t FrameCount() const { return frames_; }
  size_t ItemCount() const { return lastCount_; }  // items of the last (or current) frame
  uint64_t TotalItems() const { return total_; }
  Color LastClear() const { return clear_; }

  // --- recording -------------------------------------------------------------------------------------
  const std::vector<DrawItem>& Items() const { return items_; }
  // Items of the last frame produced by component `source`, in draw order.
  std::vector<const DrawItem*> ItemsFrom(HandleId source) const;
  // The first recorded text item showing exactly `text`, or nullptr.
  const DrawItem* FindText(std::string_view text) const;
  // Index in draw order of the first item from `source`; -1 when it was not drawn.
  int IndexOf(HandleId source) const;

 private:
  bool recording_;
  bool inFrame_ = false;
  uint64_t frames_ = 0;
  uint64_t total_ = 0;
  size_t lastCount_ = 0;
  Color clear_;
  std::vector<DrawItem> items_;
  std::vector<std::string> texts_;
};

}  // namespace engine
