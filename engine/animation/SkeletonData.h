#pragma once
// A character skeleton: the parts a character is drawn from, their draw order and pivot positions in the
// front and back views, and the skins (sets of part sprites). Read from a character assembly file,
// content/sprites/characters/assembly.json, which becomes the asset "assembly":
//
//   { "front": [ {"part": "leg_l", "x": -9, "y": 36}, ...,
//                {"part": "hat", "x": 0, "y": 123, "optional": true, "follows": "head"} ],
//     "back":  [ ... the same parts, in the back view's draw order ... ],
//     "skins": ["boss", "staff", "chef", ...] }
//
// - Each view lists its parts back to front; x, y are the part's pivot relative to the character's
//   feet, in reference pixels (x right, y up; 100 px = 1 world unit).
// - "optional": a skin may lack the part (no sprite: it is not drawn). "follows": the part keeps its
//   place relative to that part when the other moves (a hat on the head).
// - The sprite of part P of skin S in view V is the sprite asset "char_S_P_V", V being "front" or "back".
//   Every skin must have every part that is not optional, in both views (checked when content loads).
//
// Any other JSON file outside data/, templates/ and scenes/ is refused with a message saying so.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class AssetDatabase;
class Sprite;
struct ContentError;

enum class SkeletonView { Front, Back };

struct SkeletonSlot {
  int part = 0;  // index into Parts()
  Vec2 pivot;    // reference px from the feet
  bool optional = false;
  int follows = -1;  // index into Parts(), or -1
};

class SkeletonData : public Asset {
 public:
  static constexpr const char* kSpritePrefix = "char_";
  // Makes the content loader read the .json files outside data/, templates/ and scenes/ as assemblies,
  // and check once all content is in that every part's sprite exists (the animation module's list).
  static void RegisterContentKind();

  // Reads an assembly document; nullptr with `error` (place and message) filled when it is not one.
  static std::unique_ptr<SkeletonData> Parse(const nlohmann::json& document, ContentError& error);

  // Every part name, in the order first met (front view, then back).
  const std::vector<std::string>& Parts() const { return parts_; }
  int PartIndex(std::string_view name) const;
  // The view's slots, back to front. A part missing from a view is not drawn in it.
  const std::vector<SkeletonSlot>& Slots(SkeletonView view) const {
    return view == SkeletonView::Front ? front_ : back_;
  }
  // The slot of a part in a view, or nullptr.
  const SkeletonSlot* SlotOf(SkeletonView view, int part) const;
  // Skin names in the file's order.
  const std::vector<std::string>& Skins() const { return skins_; }
  int SkinIndex(std::string_view name) const;

  // Looks every part sprite up in `assets`; false with `error` (the skin's place in the file and the
  // missing sprite) when a skin lacks a part that is not optional. Sprites of optional parts may be absent.
  bool ResolveSprites(const AssetDatabase& assets, ContentError& error);
  bool Resolved() const { return resolved_; }
  // The sprite of a part for a skin in a view; nullptr when absent or not resolved yet.
  Sprite* PartSprite(int skin, SkeletonView view, int part) const;

  static std::string SpriteName(std::string_view skin, std::string_view part, SkeletonView view);

 private:
  std::vector<std::string> parts_;
  std::vector<SkeletonSlot> front_;
  std::vector<SkeletonSlot> back_;
  std::vector<std::string> skins_;
  std::vector<Sprite*> sprites_;  // [skin][view][part]
  bool resolved_ = false;
};

}  // namespace engine
