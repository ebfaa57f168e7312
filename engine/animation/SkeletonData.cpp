/*
 * Turns a character assembly document into a SkeletonData and links its parts to sprites in two
 * stages. Parse works on the JSON alone and gives skins, parts and slots their indices, while
 * ResolveSprites needs the other assets and so runs from the validator. It fills one flat table
 * from those indices, and PartSprite reads it with the same formula. Until that has succeeded,
 * PartSprite answers nullptr. Failures stop at the first problem and travel back in a
 * ContentError.
 */
#include "engine/animation/SkeletonData.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/JsonText.h"
#include "engine/content/LoadContext.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Always returns false, so a bool function can fail in one statement; Parse ignores the result and
// returns nullptr itself. The error's file is left for the caller to fill.
bool Fail(ContentError& error, std::string place, std::string message) {
  error.place = std::move(place);
  error.message = std::move(message);
  return false;
}

// These words serve both as the JSON keys Parse reads and as the endings of sprite names, so
// changing one changes the file format and the asset names together.
const char* ViewName(SkeletonView v) { return v == SkeletonView::Front ? "front" : "back"; }

}  // namespace

// Part files and the check that every skin is complete are one job: do it when all content is in.
void SkeletonData::RegisterContentKind() {
  ContentLoader::RegisterFileKind(".json", [](const std::filesystem::path& file, ContentError& error) {
    std::unique_ptr<Asset> none;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      error.message = "cannot be read";
      return none;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc;
    if (!JsonText::Parse(text.str(), doc, error)) return none;
    auto data = SkeletonData::Parse(doc, error);
    // A refused document gives a null pointer here, which stays null through the conversion to
    // Asset, with the reason already in the error.
    return std::unique_ptr<Asset>(std::move(data));
  });
  ContentLoader::RegisterValidator("character skeletons", [](const AssetDatabase& assets, ContentError& error) {
    for (SkeletonData* data : assets.All<SkeletonData>()) {
      if (!data->ResolveSprites(assets, error)) {
        // ResolveSprites knows only the place inside the document, so the file is added here.
        error.file = data->SourceFile();
        return false;
      }
    }
    return true;
  });
}

std::unique_ptr<SkeletonData> SkeletonData::Parse(const nlohmann::json& doc, ContentError& error) {
  auto data = std::make_unique<SkeletonData>();
  // One view is enough: a document with only "front" passes and leaves the back slots empty.
  if (!doc.is_object() || !doc.contains("skins") || (!doc.contains("front") && !doc.contains("back"))) {
    Fail(error, "",
         "expected a character assembly {\"front\": [...], \"back\": [...], \"skins\": [...]} (other JSON "
         "content belongs under data/, templates/ or scenes/)");
    return nullptr;
  }
  const nlohmann::json& skins = doc["skins"];
  if (!skins.is_array() || skins.empty()) {
    Fail(error, "/skins", "expected a non-empty list of skin names");
    return nullptr;
  }
  for (size_t i = 0; i < skins.size(); ++i) {
    if (!skins[i].is_string() || skins[i].get<std::string>().empty()) {
      Fail(error, "/skins/" + std::to_string(i), "expected a skin name");
      return nullptr;
    }
    const std::string name = skins[i].get<std::string>();
    if (data->SkinIndex(name) >= 0) {
      Fail(error, "/skins/" + std::to_string(i), "skin " + JsonText::Quote(name) + " is listed twice");
      return nullptr;
    }
    data->skins_.push_back(name);
  }

  // A follower may be listed before its leader, so the names are kept until both views are read.
  // The slot is held as an index because a pointer into the vector could dangle when it grows.
  struct PendingFollow {
    SkeletonView view;
    size_t slot;
    std::string target;
    std::string place;
  };
  std::vector<PendingFollow> follows;
  for (SkeletonView view : {SkeletonView::Front, SkeletonView::Back}) {
    const char* key = ViewName(view);
    auto& slots = view == SkeletonView::Front ? data->front_ : data->back_;
    if (!doc.contains(key)) continue;
    const nlohmann::json& list = doc[key];
    if (!list.is_array()) {
      Fail(error, std::string("/") + key, "expected a list of parts");
      return nullptr;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string place = std::string("/") + key + "/" + std::to_string(i);
      const nlohmann::json& e = list[i];
      // The tests run left to right, and contains must come before the lookup: operator[] on a
      // const JSON object requires the key to exist.
      if (!e.is_object() || !e.contains("part") || !e["part"].is_string() || e["part"].get<std::string>().empty()) {
        Fail(error, place, "expected {\"part\": name, \"x\": px, \"y\": px}");
        return nullptr;
      }
      for (const char* axis : {"x", "y"}) {
        if (!e.contains(axis) || !e[axis].is_number()) {
          Fail(error, place + "/" + axis, "expected a number (pixels from the feet)");
          return nullptr;
        }
      }
      const std::string part = e["part"].get<std::string>();
      // Both views share one numbering. With front [leg_l, head] and back [head, hat], leg_l is 0,
      // head keeps 1 in both views and hat becomes 2.
      int index = data->PartIndex(part);
      if (index < 0) {
        index = static_cast<int>(data->parts_.size());
        data->parts_.push_back(part);
      }
      if (data->SlotOf(view, index)) {
        Fail(error, place, "part \"" + part + "\" appears twice in this view");
        return nullptr;
      }
      SkeletonSlot slot;
      slot.part = index;
      slot.pivot = {e["x"].get<float>(), e["y"].get<float>()};
      if (e.contains("optional")) {
        if (!e["optional"].is_boolean()) {
          Fail(error, place + "/optional", "expected true or false");
          return nullptr;
        }
        slot.optional = e["optional"].get<bool>();
      }
      if (e.contains("follows")) {
        if (!e["follows"].is_string()) {
          Fail(error, place + "/follows", "expected the name of another part");
          return nullptr;
        }
        // The size before the push below is the index this slot is about to get.
        follows.push_back({view, slots.size(), e["follows"].get<std::string>(), place + "/follows"});
      }
      slots.push_back(slot);
    }
  }
  // Reached with no parts when the views present are empty lists, which pass the checks above.
  if (data->parts_.empty()) {
    Fail(error, "", "a character assembly needs at least one part");
    return nullptr;
  }
  for (const PendingFollow& f : follows) {
    auto& slots = f.view == SkeletonView::Front ? data->front_ : data->back_;
    const int target = data->PartIndex(f.target);
    // A part known only from the other view has an index but no slot here, so it is refused as a
    // leader, just like an unknown name.
    const SkeletonSlot* targetSlot = target >= 0 ? data->SlotOf(f.view, target) : nullptr;
    if (!targetSlot || target == slots[f.slot].part || targetSlot->follows >= 0) {
      Fail(error, f.place, "expected another part of the same view that follows none (\"" + f.target + "\")");
      return nullptr;
    }
    slots[f.slot].follows = target;
  }
  return data;
}

int SkeletonData::PartIndex(std::string_view name) const {
  for (size_t i = 0; i < parts_.size(); ++i)
    if (parts_[i] == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::SkinIndex(std::string_view name) const {
  for (size_t i = 0; i < skins_.size(); ++i)
    if (skins_[i] == name) return static_cast<int>(i);
  return -1;
}

// The pointer leads into the view's vector and holds only while no slot is added; Parse keeps one
// only after all slots are in.
const SkeletonSlot* SkeletonData::SlotOf(SkeletonView view, int part) const {
  for (const SkeletonSlot& s : Slots(view))
    if (s.part == part) return &s;
  return nullptr;
}

std::string SkeletonData::SpriteName(std::string_view skin, std::string_view part, SkeletonView view) {
  std::string name = kSpritePrefix;
  name.append(skin).append("_").append(part).append("_").append(ViewName(view));
  return name;
}

// Rebuilds the table from scratch, so it can be called again with other assets. A failure leaves
// the table partly filled, but resolved_ is then false and keeps PartSprite from reading it.
bool SkeletonData::ResolveSprites(const AssetDatabase& assets, ContentError& error) {
  const size_t parts = parts_.size();
  // Starting from nullptr matters: a part that a view leaves out is never written below and so
  // reads as having no sprite.
  sprites_.assign(skins_.size() * 2 * parts, nullptr);
  for (size_t s = 0; s < skins_.size(); ++s) {
    for (SkeletonView view : {SkeletonView::Front, SkeletonView::Back}) {
      for (const SkeletonSlot& slot : Slots(view)) {
        const std::string name = SpriteName(skins_[s], parts_[static_cast<size_t>(slot.part)], view);
        Sprite* sprite = assets.Find<Sprite>(name);
        if (!sprite && !slot.optional) {
          resolved_ = false;
          return Fail(error, "/skins/" + std::to_string(s),
                      "skin " + JsonText::Quote(skins_[s]) + " has no sprite " + JsonText::Quote(name) + " for its " +
                          ViewName(view) + " part " + JsonText::Quote(parts_[static_cast<size_t>(slot.part)]));
        }
        // Skins are the outer blocks, each split into front and back, each of those with one entry
        // per part. With 2 skins and 3 parts, skin 1, back, part 2 lands at (1 * 2 + 1) * 3 + 2 =
        // 11, the last of 12 entries. An absent optional sprite is stored as nullptr.
        sprites_[(s * 2 + (view == SkeletonView::Back ? 1 : 0)) * parts + static_cast<size_t>(slot.part)] = sprite;
      }
    }
  }
  resolved_ = true;
  return true;
}

Sprite* SkeletonData::PartSprite(int skin, SkeletonView view, int part) const {
  // Negative indices, such as the -1 of a failed name lookup, are turned away before the casts to
  // size_t would make them huge.
  if (!resolved_ || skin < 0 || part < 0 || static_cast<size_t>(skin) >= skins_.size() ||
      static_cast<size_t>(part) >= parts_.size())
    return nullptr;
  return sprites_[(static_cast<size_t>(skin) * 2 + (view == SkeletonView::Back ? 1 : 0)) * parts_.size() +
                  static_cast<size_t>(part)];
}

}  // namespace engine
