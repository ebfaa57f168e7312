#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Created on first use, so code running during static initialisation can add names in any order.
std::vector<std::string>& OverlayRootNames() {
  static std::vector<std::string> names{"Canvas"};
  return names;
}
// Bumped when the list changes, so every system re-classifies the component classes it has seen.
uint32_t g_rootsGeneration = 1;

float DepthOf(int32_t layer, float y) { return layer == static_cast<int32_t>(SortingLayer::Characters) ? -y : 0.0f; }

// 24 bits, ordered as the signed value.
uint64_t OrderBits(int32_t order) {
  // Shifting by 2^23 makes the result unsigned: -1 becomes 8388607 and 0 becomes 8388608. Orders
  // beyond ±8388607 are clamped and tie with the limit.
  constexpr int32_t kLimit = (1 << 23) - 1;
  return static_cast<uint64_t>(std::clamp(order, -kLimit, kLimit) + (1 << 23));
}

// 32 bits, ordered as the float (negative values flipped below positive ones).
uint64_t DepthBits(float depth) {
  uint32_t bits;
  std::memcpy(&bits, &depth, sizeof bits);
  // Positive floats already compare like their bits, so they only need the top bit set; negative
  // ones run backwards, so they are inverted. 1.0 becomes 0xBF800000 and -1.0 becomes 0x407FFFFF.
  return (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
}

// Layer in the top 8 bits, order in the next 24, depth in the low 32: depth decides only between
// equal layers and orders.
uint64_t OuterKey(int32_t layer, int32_t order, float depth) {
  return static_cast<uint64_t>(layer & 0xFF) << 56 | OrderBits(order) << 32 | DepthBits(depth);
}
// The unit sits on top, so members of one sorting group stay together and their own layer and
// order count only among themselves.
uint64_t InnerKey(uint32_t unit, int32_t layer, int32_t order) {
  return static_cast<uint64_t>(unit) << 32 | static_cast<uint64_t>(layer & 0xFF) << 24 | OrderBits(order);
}

// Sizes a quad of `size` world units by the scale, its pivot on `anchor`. A flip (already set on the
// item) mirrors the picture about its pivot, as a negative scale would.
void PlaceQuad(DrawItem& item, Vec2 size, Vec2 pivot, Vec3 scale, Vec2 anchor, float ppu) {
  item.rect.width = std::fabs(size.x * scale.x) * ppu;
  item.rect.height = std::fabs(size.y * scale.y) * ppu;
  item.pivot = {item.flipX ? 1.0f - pivot.x : pivot.x, item.flipY ? 1.0f - pivot.y : pivot.y};
  item.rect.x = anchor.x - item.pivot.x * item.rect.width;
  item.rect.y = anchor.y - item.pivot.y * item.rect.height;
}

}  // namespace

RenderSystem::RenderSystem(Scene& scene) : scene_(scene) {}

void RenderSystem::Install(Scene& scene, Renderer& renderer) {
  // The callback holds the renderer by reference, so the renderer must live as long as the
  // callback can run.
  scene.SetRenderCallback([&renderer](Scene& s) { s.System<RenderSystem>().Render(renderer); });
}

void RenderSystem::AddOverlayRootClass(std::string_view className) {
  auto& names = OverlayRootNames();
  // A name already listed leaves the generation alone, so cached kinds stay valid.
  if (std::find(names.begin(), names.end(), className) != names.end()) return;
  names.emplace_back(className);
  ++g_rootsGeneration;
}

int RenderSystem::AddOverlayProvider(OverlayProvider provider) {
  const int id = nextProviderId_++;
  // Growing the list under a running provider would move the callable that is executing.
  (runningProviders_ ? addedProviders_ : providers_).push_back({id, std::move(provider)});
  return id;
}

void RenderSystem::RemoveOverlayProvider(int id) {
  // Waiting providers are not being executed, so they can be erased outright even during a run.
  std::erase_if(addedProviders_, [id](const Provider& p) { return p.id == id; });
  for (Provider& p : providers_)
    if (p.id == id) {
      // While the providers run, the callable that is executing must not be destroyed: mark only.
      p.id = 0;
      if (!runningProviders_) p.fn = nullptr;
    }
  if (!runningProviders_) std::erase_if(providers_, [](const Provider& p) { return p.id == 0; });
}

Camera* RenderSystem::FindCamera() {
  // The first active object tagged "MainCamera" can only change when an object is made, destroyed,
  // moved, activated, deactivated or retagged: the scene counts those.
  if (cameraVersion_ == scene_.LookupVersion()) return camera_.Get();
  Camera* found = nullptr;
  if (SceneObject* o = scene_.FindWithTag("MainCamera")) found = o->GetComponent<Camera>();
  if (!found) found = scene_.FindObjectOfType<Camera>();
  camera_ = found;
  cameraVersion_ = scene_.LookupVersion();
  return found;
}

RenderSystem::Kind RenderSystem::Classify(const Component& component) {
  if (kindsGeneration_ != g_rootsGeneration) {
    kindsGeneration_ = g_rootsGeneration;
    kinds_.clear();
    kindCount_ = 0;
  }
  // By address: type_info equality may compare names; a duplicate type_info only costs one more entry.
  const std::type_info* type = &typeid(component);
  if (kindCount_ * 2 >= kinds_.size()) {
    std::vector<KindSlot> old = std::move(kinds_);
    kinds_.assign(std::max<size_t>(64, old.size() * 2), KindSlot{});
    kindCount_ = 0;
    for (const KindSlot& k : old)
      if (k.type) {
        size_t at = (reinterpret_cast<uintptr_t>(k.type) >> 4) & (kinds_.size() - 1);
        while (kinds_[at].type) at = (at + 1) & (kinds_.size() - 1);
        kinds_[at] = k;
        ++kindCount_;
      }
  }
  const size_t mask = kinds_.size() - 1;
  size_t at = (reinterpret_cast<uintptr_t>(type) >> 4) & mask;
  for (; kinds_[at].type; at = (at + 1) & mask)
    if (kinds_[at].type == type) return kinds_[at].kind;
  Kind kind = Kind::Other;
  if (dynamic_cast<const SpriteRenderer*>(&component))
    kind = Kind::SpriteRenderer;
  else if (dynamic_cast<const Image*>(&component))
    kind = Kind::Image;
  else if (dynamic_cast<const Text*>(&component))
    kind = Kind::Text;
  else if (dynamic_cast<const SortingGroup*>(&component))
    kind = Kind::SortingGroup;
  else if (const TypeInfo* info = TypeRegistry::Get().TypeOf(component)) {
    const auto& names = OverlayRootNames();
    if (std::find(names.begin(), names.end(), info->name) != names.end()) kind = Kind::OverlayRoot;
  }
  kinds_[at] = {type, kind};
  ++kindCount_;
  return kind;
}

// With 100 pixels per unit, a 1080 × 1920 screen and the camera at the origin, world (1, 2) lands
// on pixel (640, 1160).
Vec2 RenderSystem::ToScreen(float worldX, float worldY) const {
  return {(worldX - view_.cameraPosition.x) * view_.pixelsPerUnit + view_.screenWidth * 0.5f,
          (worldY - view_.cameraPosition.y) * view_.pixelsPerUnit + view_.screenHeight * 0.5f};
}

bool RenderSystem::OnScreen(const DrawItem& item) const {
  const float px = item.rect.x + item.pivot.x * item.rect.width;
  const float py = item.rect.y + item.pivot.y * item.rect.height;
  // A circle around the pivot that holds the rectangle at any rotation.
  const float dx = std::max(item.pivot.x, 1.0f - item.pivot.x) * item.rect.width;
  const float dy = std::max(item.pivot.y, 1.0f - item.pivot.y) * item.rect.height;
  const float r = std::sqrt(dx * dx + dy * dy);
  // The circle can keep an item that is just out of view, but does not drop one whose rectangle
  // reaches the screen.
  return px + r >= 0.0f && px - r <= view_.screenWidth && py + r >= 0.0f && py - r <= view_.screenHeight;
}

void RenderSystem::SortEntries() {
  // Keys end with the part's index, so the order is total and any sort gives the same list. Walks
  // change it little (characters passing each other), so the entries start in the last walk's order,
  // without what is no longer drawn and with what is new at the end, and an insertion sort puts
  // right what moved; too much to put right falls back to a full sort.
  const auto less = [](const SortEntry& a, const SortEntry& b) {
    if (a.outer != b.outer) return a.outer < b.outer;
    if (a.inner != b.inner) return a.inner < b.inner;
    return a.index < b.index;
  };
  size_t kept = 0;
  for (const SortEntry& e : sortEntries_) {
    Part& part = parts_[e.index];
    if (part.seenWalk == walk_ && part.drawn)
      sortEntries_[kept++] = {keys_[e.index].outer, keys_[e.index].inner, e.index};
    else
      part.listed = false;
  }
  sortEntries_.resize(kept);
  for (uint32_t p : newcomers_) {
    parts_[p].listed = true;
    sortEntries_.push_back({keys_[p].outer, keys_[p].inner, p});
  }
  newcomers_.clear();
  const size_t n = sortEntries_.size();
  size_t budget = 8 * n + 64;
  bool sorted = true;
  for (size_t i = 1; i < n && sorted; ++i) {
    if (!less(sortEntries_[i], sortEntries_[i - 1])) continue;
    const SortEntry moving = sortEntries_[i];
    size_t j = i;
    for (; j > 0 && less(moving, sortEntries_[j - 1]); --j) {
      sortEntries_[j] = sortEntries_[j - 1];
      if (--budget == 0) break;
    }
    sortEntries_[j] = moving;
    sorted = budget > 0;
  }
  if (!sorted) std::sort(sortEntries_.begin(), sortEntries_.end(), less);
}

void RenderSystem::RebuildNodes() {
  // What the last walks made is kept only while the component classes are classified the same way.
  const bool keep = nodesGeneration_ == g_rootsGeneration && walk_ != 0;
  nodes_.swap(oldNodes_);
  parts_.swap(oldParts_);
  placed_.swap(oldPlaced_);
  items_.swap(oldItems_);
  keys_.swap(oldKeys_);
  nodes_.clear();
  parts_.clear();
  placed_.clear();
  items_.clear();
  keys_.clear();
  if (!keep) {
    oldNodes_.clear();
    walk_ = 1;  // the next walk is 2: marks of 0 (never) are never taken for the last walk
  }
  partMoves_.assign(oldParts_.size(), kNoParent);
  const auto oldCount = static_cast<uint32_t>(oldNodes_.size());
  uint32_t cursor = 0;
  for (size_t i = 0; i < scene_.RootCount(); ++i) {
    const SceneObject& root = *scene_.Root(i);
    const uint32_t old = FindOld(root, 0, oldCount, cursor);
    // A root that did not change and was not in the last list still draws nothing.
    if (old == kNoParent && keep && root.ShapeStamp() <= shapeClockAtRebuild_) continue;
    AddNode(root, kNoParent, old);
  }
  // The last walk's order, in the new part indices, is where the next sort starts.
  size_t kept = 0;
  for (const SortEntry& e : sortEntries_) {
    const uint32_t p = partMoves_[e.index];
    if (p < parts_.size() && parts_[p].component == oldParts_[e.index].component) sortEntries_[kept++] = {0, 0, p};
  }
  sortEntries_.resize(kept);
  for (Part& part : parts_) part.listed = false;
  for (const SortEntry& e : sortEntries_) parts_[e.index].listed = true;
  newcomers_.clear();
  listedSources_.clear();
  moved_.resize(nodes_.size());
  rekey_ = true;
  shapeClockAtRebuild_ = SceneObject::ShapeClock();
  nodesVersion_ = scene_.StructureVersion();
  nodesGeneration_ = g_rootsGeneration;
}

uint32_t RenderSystem::FindOld(const SceneObject& object, uint32_t first, uint32_t end, uint32_t& cursor) const {
  if (first >= end) return kNoParent;
  const HandleId id = object.Id();
  if (cursor < first || cursor >= end) cursor = first;
  // Siblings mostly keep their order: the next one is usually where the last search ended.
  for (int pass = 0; pass < 2; ++pass) {
    const uint32_t from = pass == 0 ? cursor : first, to = pass == 0 ? end : cursor;
    for (uint32_t j = from; j < to; j = oldNodes_[j].end)
      if (oldNodes_[j].id == id) {
        cursor = oldNodes_[j].end;
        return j;
      }
  }
  return kNoParent;
}

const uint32_t* RenderSystem::VersionOf(const Component& c, Kind kind) {
  static constexpr uint32_t kNever = 0;  // other kinds are not drawn
  switch (kind) {
    case Kind::SpriteRenderer: return &static_cast<const SpriteRenderer&>(c).RenderVersion();
    case Kind::Image: return &static_cast<const Image&>(c).RenderVersion();
    case Kind::Text: return &static_cast<const Text&>(c).RenderVersion();
    case Kind::SortingGroup: return &static_cast<const SortingGroup&>(c).RenderVersion();
    case Kind::Other:
    case Kind::OverlayRoot: break;
  }
  return &kNever;
}

bool RenderSystem::AddNode(const SceneObject& object, uint32_t parent, uint32_t old) {
  if (old != kNoParent && object.ShapeStamp() <= shapeClockAtRebuild_) {
    CopySubtree(old, parent);
    return true;
  }
  for (size_t i = 0; i < object.ComponentCount(); ++i)
    if (Classify(*object.ComponentAt(i)) == Kind::OverlayRoot) return false;
  const auto index = static_cast<uint32_t>(nodes_.size());
  const auto firstPart = static_cast<uint32_t>(parts_.size());
  // Components are only ever added: the ones found again are in the same order.
  uint32_t oldPart = old == kNoParent ? 0 : oldNodes_[old].firstPart;
  const uint32_t oldPartEnd = old == kNoParent ? 0 : oldPart + oldNodes_[old].partCount;
  bool draws = false;
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    const Component* comp = object.ComponentAt(i);
    const Kind kind = Classify(*comp);
    if (kind == Kind::Other) continue;
    if (oldPart < oldPartEnd && oldParts_[oldPart].component == comp) {
      partMoves_[oldPart] = static_cast<uint32_t>(parts_.size());
      parts_.push_back(oldParts_[oldPart]);
      items_.push_back(oldItems_[oldPart]);
      keys_.push_back(oldKeys_[oldPart]);
      ++oldPart;
    } else {
      parts_.push_back({comp, VersionOf(*comp, kind), kind});
      items_.emplace_back();
      keys_.emplace_back();
    }
    draws = draws || kind != Kind::SortingGroup;
  }
  const auto partCount = static_cast<uint32_t>(parts_.size()) - firstPart;
  if (old != kNoParent) {
    Node node = oldNodes_[old];
    node.parent = parent;
    node.firstPart = firstPart;
    node.partCount = partCount;
    nodes_.push_back(node);
    placed_.push_back(oldPlaced_[old]);
  } else {
    nodes_.push_back({&object, object.Id(), parent, 0, firstPart, partCount});
    placed_.emplace_back();
  }
  uint32_t cursor = 0;
  const uint32_t oldEnd = old == kNoParent ? 0 : oldNodes_[old].end;
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = *object.Child(i);
    const uint32_t childOld = old == kNoParent ? kNoParent : FindOld(child, old + 1, oldEnd, cursor);
    // A child that did not change and was not in the last list still draws nothing.
    if (childOld == kNoParent && old != kNoParent && child.ShapeStamp() <= shapeClockAtRebuild_) continue;
    draws = AddNode(child, index, childOld) || draws;
  }
  if (!draws) {
    // Nothing below is drawn: the subtree is left out (a sorting group alone draws nothing).
    nodes_.resize(index);
    placed_.resize(index);
    parts_.resize(firstPart);
    items_.resize(firstPart);
    keys_.resize(firstPart);
    return false;
  }
  nodes_[index].end = static_cast<uint32_t>(nodes_.size());
  return true;
}

void RenderSystem::CopySubtree(uint32_t old, uint32_t parent) {
  // Unsigned offsets: the sums wrap round to the right indices.
  const uint32_t nodeShift = static_cast<uint32_t>(nodes_.size()) - old;
  const uint32_t oldFirstPart = oldNodes_[old].firstPart;
  const uint32_t partShift = static_cast<uint32_t>(parts_.size()) - oldFirstPart;
  const uint32_t oldEnd = oldNodes_[old].end;
  const uint32_t oldPartEnd =
      oldEnd < oldNodes_.size() ? oldNodes_[oldEnd].firstPart : static_cast<uint32_t>(oldParts_.size());
  const size_t firstNode = nodes_.size();
  nodes_.insert(nodes_.end(), oldNodes_.begin() + old, oldNodes_.begin() + oldEnd);
  placed_.insert(placed_.end(), oldPlaced_.begin() + old, oldPlaced_.begin() + oldEnd);
  for (size_t j = firstNode; j < nodes_.size(); ++j) {
    Node& node = nodes_[j];
    node.parent = j == firstNode ? parent : node.parent + nodeShift;
    node.end += nodeShift;
    node.firstPart += partShift;
  }
  for (uint32_t q = oldFirstPart; q < oldPartEnd; ++q) partMoves_[q] = q + partShift;
  parts_.insert(parts_.end(), oldParts_.begin() + oldFirstPart, oldParts_.begin() + oldPartEnd);
  items_.insert(items_.end(), oldItems_.begin() + oldFirstPart, oldItems_.begin() + oldPartEnd);
  keys_.insert(keys_.end(), oldKeys_.begin() + oldFirstPart, oldKeys_.begin() + oldPartEnd);
}

void RenderSystem::Place(const SceneObject& object, const Placed& placedParent, Placed& out) {
  const Affine& parent = placedParent.w;
  // The same composition as SceneObject::TransformPoint: scale, then rotate, then move, up the chain.
  const Vec3 lp = object.LocalPosition();
  const Vec3 ls = object.LocalScale();
  const float lr = object.LocalRotation() * kDegToRad;
  const float c = lr == 0.0f ? 1.0f : std::cos(lr), s = lr == 0.0f ? 0.0f : std::sin(lr);
  Affine& w = out.w;
  w.m00 = (parent.m00 * c + parent.m01 * s) * ls.x;
  w.m01 = (parent.m00 * -s + parent.m01 * c) * ls.y;
  w.m10 = (parent.m10 * c + parent.m11 * s) * ls.x;
  w.m11 = (parent.m10 * -s + parent.m11 * c) * ls.y;
  w.tx = parent.m00 * lp.x + parent.m01 * lp.y + parent.tx;
  w.ty = parent.m10 * lp.x + parent.m11 * lp.y + parent.ty;
  out.rotation = placedParent.rotation + object.LocalRotation();
  const Vec3 parentScale = placedParent.scale;
  out.scale = {parentScale.x * ls.x, parentScale.y * ls.y, parentScale.z * ls.z};
}

void RenderSystem::Walk(bool remake) {
  const Placed top{Affine{}, 0.0f, Vec3::One(), Group{}};
  const uint32_t walk = walk_;
  const bool rekey = rekey_;
  rekey_ = false;
  Node* const nodes = nodes_.data();
  Part* const parts = parts_.data();
  Placed* const placed = placed_.data();
  uint8_t* const movedIn = moved_.data();  // placed anew or regrouped in this walk: the subtree is made anew
  for (uint32_t i = 0, n = static_cast<uint32_t>(nodes_.size()); i < n;) {
    Node& node = nodes[i];
    const SceneObject& object = *node.object;
    if (!object.ActiveInScene()) {
      i = node.end;  // its subtree's marks grow old: all of it is made anew when it comes back
      continue;
    }
    const bool root = node.parent == kNoParent;
    const Placed& up = root ? top : placed[node.parent];
    const uint32_t transformVersion = object.TransformVersion();
    bool moved =
        (!root && movedIn[node.parent]) || node.placedWalk + 1 != walk || node.transformVersion != transformVersion;
    node.placedWalk = walk;
    node.transformVersion = transformVersion;
    Placed& out = placed[i];
    if (moved) Place(object, up, out);
    // The group the next part sorts in: the parent's (null), or the one this object starts.
    const Group* group = nullptr;
    for (uint32_t p = node.firstPart, pend = node.firstPart + node.partCount; p < pend; ++p) {
      Part& part = parts[p];
      const bool active = part.component->ActiveInScene();
      const uint32_t version = *part.version;
      const bool stands = part.seenWalk + 1 == walk && part.active == active && part.seenVersion == version;
      part.seenWalk = walk;
      part.active = active;
      part.seenVersion = version;
      if (part.kind == Kind::SortingGroup) {
        // A group that changes, comes or goes regroups everything after it.
        if (!stands) moved = true;
        if (active && !(group ? *group : up.group).active) {
          const auto* g = static_cast<const SortingGroup*>(part.component);
          out.group = {true, static_cast<int32_t>(g->Layer()), g->Order(), 0.0f, p};
          out.group.depth = DepthOf(out.group.layer, out.w.ty);
          group = &out.group;
        }
        continue;
      }
      if (!active) {
        part.drawn = false;
        continue;
      }
      if (!stands || moved || remake) {
        part.drawn = MakeItem(p, out, group ? *group : up.group);
        part.madeWalk = walk;
      } else if (rekey && part.drawn) {
        // Kept keys name the part, or its group's part, by its index before the rebuild.
        Keys& keys = keys_[p];
        const Group& g = group ? *group : up.group;
        keys.inner = static_cast<uint64_t>(g.active ? g.unit : p) << 32 | (keys.inner & 0xffffffffu);
      }
      if (part.drawn && !part.listed) newcomers_.push_back(p);
    }
    if ((moved || rekey) && !group) out.group = up.group;
    movedIn[i] = moved;
    ++i;
  }
}

bool RenderSystem::MakeItem(uint32_t p, const Placed& at, const Group& group) {
  Part& part = parts_[p];
  DrawItem& item = items_[p];
  item = DrawItem{};
  const Vec3 scale = at.scale;
  const Vec2 anchor = ToScreen(at.w.tx, at.w.ty);
  const float ppu = view_.pixelsPerUnit;
  int32_t layer = 0, order = 0;
  switch (part.kind) {
    case Kind::SpriteRenderer: {
      const auto* r = static_cast<const SpriteRenderer*>(part.component);
      const Sprite* sprite = r->GetSprite();
      if (!r->Enabled() || !sprite) return false;
      const Vec2 size = sprite->WorldSize();
      item.sprite = sprite;
      item.flipX = r->FlipX() != (scale.x < 0.0f);
      item.flipY = scale.y < 0.0f;
      PlaceQuad(item, size, sprite->Pivot(), scale, anchor, ppu);
      item.rotation = at.rotation;
      item.color = r->GetColor();
      item.source = r->Id();
      if (!OnScreen(item)) return false;
      layer = static_cast<int32_t>(r->Layer());
      order = r->Order();
      break;
    }
    case Kind::Image: {
      const auto* im = static_cast<const Image*>(part.component);
      const Sprite* sprite = im->GetSprite();
      Vec2 size = im->Size();
      if (size.x == 0.0f && size.y == 0.0f && sprite) size = sprite->WorldSize();
      if (im->PreserveAspect() && sprite && size.x > 0.0f && size.y > 0.0f) {
        const Vec2 own = sprite->WorldSize();
        const float k = std::min(size.x / own.x, size.y / own.y);
        size = own * k;
      }
      if (size.x <= 0.0f || size.y <= 0.0f) return false;
      item.sprite = sprite;
      item.flipX = scale.x < 0.0f;
      item.flipY = scale.y < 0.0f;
      PlaceQuad(item, size, sprite ? sprite->Pivot() : Vec2{0.5f, 0.5f}, scale, anchor, ppu);
      item.rotation = at.rotation;
      item.color = im->GetColor();
      item.fillMethod = im->Fill();
      item.fillAmount = im->FillAmount();
      item.source = im->Id();
      if (!OnScreen(item)) return false;
      layer = static_cast<int32_t>(im->Layer());
      order = im->Order();
      break;
    }
    case Kind::Text: {
      const auto* t = static_cast<const Text*>(part.component);
      const float unit = std::fabs(scale.y) * ppu;
      if (t->GetText().empty() || t->FontSize() * unit <= 0.0f) return false;
      item.kind = DrawKind::Text;
      item.text = t->GetText();
      item.fontSize = t->FontSize() * unit;
      item.outlineWidth = t->OutlineWidth() * unit;
      item.color = t->GetColor();
      item.outlineColor = t->OutlineColor();
      item.outlineColor.a *= item.color.a;  // a fading label fades its outline with it
      item.align = t->Align();
      item.verticalAlign = t->VerticalAlign();
      item.bold = t->Bold();
      item.wrapWidth = t->WrapWidth() * std::fabs(scale.x) * ppu;
      const float along = t->Align() == TextAlign::Left ? 0.0f : t->Align() == TextAlign::Right ? 1.0f : 0.5f;
      item.rect = {anchor.x - along * item.wrapWidth, anchor.y, item.wrapWidth, 0.0f};
      item.pivot = {along, 0.5f};
      item.rotation = at.rotation;
      item.source = t->Id();
      layer = static_cast<int32_t>(t->Layer());
      order = t->Order();
      break;
    }
    case Kind::Other:
    case Kind::SortingGroup:
    case Kind::OverlayRoot: return false;
  }
  if (group.active)
    keys_[p] = {OuterKey(group.layer, group.order, group.depth), InnerKey(group.unit, layer, order)};
  else
    keys_[p] = {OuterKey(layer, order, DepthOf(layer, at.w.ty)), InnerKey(p, 0, 0)};
  return true;
}

const std::vector<DrawItem>& RenderSystem::BuildDrawList() {
  // The world items of the last build stay at the front of drawList_ until rewritten below.
  size_t listed = worldCount_;
  clearColor_ = Color::Black();

  Camera* camera = FindCamera();
  const int screenHeight = Screen::Height();
  if (camera && camera->OrthographicSize() > 0.0f && screenHeight > 0) {
    clearColor_ = camera->Background();
    View view;
    view.cameraPosition = camera->Object()->Position();
    view.screenWidth = static_cast<float>(Screen::Width());
    view.screenHeight = static_cast<float>(screenHeight);
    view.pixelsPerUnit = view.screenHeight / (camera->OrthographicSize() * 2.0f);
    // Bit for bit: an item made anew from the same numbers is the same item.
    static_assert(sizeof(View) == 6 * sizeof(float));
    const bool remake = !viewValid_ || std::memcmp(&view, &view_, sizeof view) != 0;
    view_ = view;
    viewValid_ = true;
    if (nodesVersion_ != scene_.StructureVersion() || nodesGeneration_ != g_rootsGeneration) RebuildNodes();
    if (walk_ == 0xffffffffu) {
      // The marks would come round again: start over.
      walk_ = 0;
      RebuildNodes();
    }
    ++walk_;
    Walk(remake);
    SortEntries();
    // Only places whose part or item changed are written again.
    const size_t n = sortEntries_.size();
    if (listedSources_.size() > listed) listedSources_.resize(listed);
    drawList_.resize(n);
    listedSources_.resize(n, kNoParent);
    for (size_t k = 0; k < n; ++k) {
      const uint32_t p = sortEntries_[k].index;
      if (k < listed && listedSources_[k] == p && parts_[p].madeWalk != walk_) continue;
      drawList_[k] = items_[p];
      listedSources_[k] = p;
    }
  } else {
    viewValid_ = false;
    drawList_.clear();
    listedSources_.clear();
  }
  worldCount_ = drawList_.size();
  // Providers added while running wait for the next frame; removed ones are skipped.
  runningProviders_ = true;
  const size_t providerCount = providers_.size();
  for (size_t i = 0; i < providerCount; ++i)
    if (providers_[i].id != 0) providers_[i].fn(drawList_);
  runningProviders_ = false;
  std::erase_if(providers_, [](const Provider& p) { return p.id == 0; });
  for (Provider& p : addedProviders_) providers_.push_back(std::move(p));
  addedProviders_.clear();
  return drawList_;
}

void RenderSystem::Render(Renderer& renderer) {
  BuildDrawList();
  renderer.BeginFrame(clearColor_);
  // Items go out in list order, so later ones cover earlier ones.
  for (const DrawItem& item : drawList_) renderer.Draw(item);
  renderer.EndFrame();
}

}  // namespace engine
