#pragma once
// What a frame draws for parts of the scene: builds the frame's draw list once and answers where in
// it (back to front) the items of an object's subtree are, and in which colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

class DrawnParts {
 public:
  explicit DrawnParts(engine::Scene& scene) : list_(scene.System<engine::RenderSystem>().BuildDrawList()) {}

  // Positions in the draw list of every item drawn for `root` and its descendants.
  std::vector<size_t> Of(const engine::SceneObject* root) const {
    std::vector<engine::HandleId> ids;
    if (root) Collect(*root, ids);
    std::vector<size_t> at;
    for (size_t i = 0; i < list_.size(); ++i)
      if (std::find(ids.begin(), ids.end(), list_[i].source) != ids.end()) at.push_back(i);
    return at;
  }
  // The items drawn for one component, in order.
  std::vector<engine::DrawItem> ItemsOf(const engine::Component& c) const {
    std::vector<engine::DrawItem> items;
    for (const engine::DrawItem& item : list_)
      if (item.source == c.Id()) items.push_back(item);
    return items;
  }
  // Each of `over`'s items comes after every one of `under`'s (both drawn at all).
  static ::testing::AssertionResult Above(const std::vector<size_t>& over, const std::vector<size_t>& under) {
    if (over.empty()) return ::testing::AssertionFailure() << "the upper part is not drawn";
    if (under.empty()) return ::testing::AssertionFailure() << "the lower part is not drawn";
    const size_t first = *std::min_element(over.begin(), over.end());
    const size_t last = *std::max_element(under.begin(), under.end());
    if (first > last) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "drawn from item " << first
                                         << ", but what should be below it is drawn up to item " << last;
  }

 private:
  static void Collect(const engine::SceneObject& o, std::vector<engine::HandleId>& ids) {
    for (size_t i = 0; i < o.ComponentCount(); ++i) ids.push_back(o.ComponentAt(i)->Id());
    for (size_t i = 0; i < o.ChildCount(); ++i) Collect(*o.Child(i), ids);
  }
  const std::vector<engine::DrawItem>& list_;
};
