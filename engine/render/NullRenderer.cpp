/*
 * Stands in for a drawing backend by counting items and, when recording, storing them for the
 * lookups. BeginFrame empties the record, Draw appends to it, and EndFrame points the stored text
 * views at the renderer's own copies. Until EndFrame those views still refer to the emitter's
 * characters.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/TextLayout.h"

namespace engine {

void NullRenderer::BeginFrame(Color clear) {
  if (inFrame_) LogWarning("NullRenderer: BeginFrame inside a frame (the previous one was not ended)");
  inFrame_ = true;
  clear_ = clear;
  lastCount_ = 0;
  items_.clear();
  texts_.clear();
}

void NullRenderer::Draw(const DrawItem& item) {
  ++lastCount_;
  ++total_;
  if (!recording_) return;
  items_.push_back(item);
  if (item.kind == DrawKind::Text) texts_.emplace_back(item.text);
}

void NullRenderer::EndFrame() {
  inFrame_ = false;
  ++frames_;
  // The copies are complete now, so the views cannot be invalidated by a later emplace_back.
  size_t t = 0;
  // Draw added one copy per text item in the same order, so a single running index pairs them.
  for (DrawItem& item : items_)
    if (item.kind == DrawKind::Text) item.text = texts_[t++];
}

Vec2 NullRenderer::MeasureText(std::string_view text, float pxSize, bool, float wrapWidth) {
  return TextLayout::Estimate(text, pxSize, wrapWidth);
}

// The pointers refer into items_, so a later recorded Draw or BeginFrame can invalidate them.
std::vector<const DrawItem*> NullRenderer::ItemsFrom(HandleId source) const {
  std::vector<const DrawItem*> out;
  for (const DrawItem& item : items_)
    if (item.source == source) out.push_back(&item);
  return out;
}

const DrawItem* NullRenderer::FindText(std::string_view text) const {
  for (const DrawItem& item : items_)
    if (item.kind == DrawKind::Text && item.text == text) return &item;
  return nullptr;
}

int NullRenderer::IndexOf(HandleId source) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].source == source) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
