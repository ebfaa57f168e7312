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

std::vector<std::string>& OverlayRootNames() {
  static std::vector<std::string> names{"Canvas"};
  return names;
}
// Bumped when the list changes, so every system re-classifies the component classes it has seen.
uint32_t g_rootsGeneration = 1;

float DepthOf(int32_t layer, float y) { return layer == static_cast<int32_t>(SortingLayer::Characters) ? -y : 0.0f; }

// 24 bits, ordered as the signed value.
uint64_t OrderBits(int32_t order) {
  constexpr int32_t kLimit = (1 << 23) - 1;
  return static_cast<uint64_t>(std::clamp(order, -kLimit, kLimit) + (1 << 23));
}

// 32 bits, ordered as the float (negative values flipped below positive ones).
uint64_t DepthBits(float depth) {
  uint32_t bits;
  std::memcpy(&bits, &depth, sizeof bits);
  return (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
}

uint64_t OuterKey(int32_t layer, int32_t order, float depth) {
  return static_cast<uint64_t>(layer & 0xFF) << 56 | OrderBits(order) << 32 | DepthBits(depth);
}
uint64_t InnerKey(uint32_t unit, int32_t layer, int32_t order) {
  return static_cast<uint64_t>(unit) << 32 | static_cast<uint64_t>(layer & 0xFF) << 24 | OrderBits(order);
}

}  // namespace

RenderSystem::RenderSystem(Scene& scene) : scene_(scene) {}

void RenderSystem::Install(Scene& scene, Renderer& renderer) {
  scene.SetRenderCallback([&renderer](Scene& s) { s.System<RenderSystem>().Render(renderer); });
}

void RenderSystem::AddOverlayRootClass(std::string_view className) {
  auto& names = OverlayRootNames();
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
  return px + r >= 0.0f && px - r <= view_.screenWidth && py + r >= 0.0f && py - r <= view_.screenHeight;
}

void RenderSystem::Emit(int32_t layer, int32_t order, float y, const Group& group) {
  const auto index = static_cast<uint32_t>(worldItems_.size() - 1);
  if (group.active)
    sortEntries_.push_back(
        {OuterKey(group.layer, group.order, group.depth), InnerKey(group.unit, layer, order), index});
  else
    sortEntries_.push_back({OuterKey(layer, order, DepthOf(layer, y)), InnerKey(index, 0, 0), index});
}

DrawItem& RenderSystem::NewItem() {
  // Filled in place; taken back when it turns out to be off the screen.
  DrawItem& item = worldItems_.emplace_back();
  return item;
}

void RenderSystem::SortEntries() {
  // Keys end with the item's index, so the order is total and any sort gives the same list. Frames
  // change it little (characters passing each other), so the entries start in last frame's order
  // and an insertion sort puts right what moved; too much to put right falls back to a full sort.
  const auto less = [](const SortEntry& a, const SortEntry& b) {
    if (a.outer != b.outer) return a.outer < b.outer;
    if (a.inner != b.inner) return a.inner < b.inner;
    return a.index < b.index;
  };
  const size_t n = sortEntries_.size();
  if (lastOrder_.size() == n) {
    sortScratch_.resize(n);
    for (size_t k = 0; k < n; ++k) sortScratch_[k] = sortEntries_[lastOrder_[k]];
    sortEntries_.swap(sortScratch_);
  }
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
  lastOrder_.resize(n);
  for (size_t k = 0; k < n; ++k) lastOrder_[k] = sortEntries_[k].index;
}

void RenderSystem::RebuildNodes() {
  nodes_.clear();
  parts_.clear();
  for (size_t i = 0; i < scene_.RootCount(); ++i) AddNode(*scene_.Root(i), kNoParent);
  placed_.resize(nodes_.size());
  nodesVersion_ = scene_.StructureVersion();
  nodesGeneration_ = g_rootsGeneration;
}

bool RenderSystem::AddNode(const SceneObject& object, uint32_t parent) {
  for (size_t i = 0; i < object.ComponentCount(); ++i)
    if (Classify(*object.ComponentAt(i)) == Kind::OverlayRoot) return false;
  const auto index = static_cast<uint32_t>(nodes_.size());
  const auto firstPart = static_cast<uint32_t>(parts_.size());
  bool draws = false;
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    const Component* comp = object.ComponentAt(i);
    const Kind kind = Classify(*comp);
    if (kind == Kind::Other) continue;
    parts_.push_back({comp, kind});
    draws = draws || kind != Kind::SortingGroup;
  }
  nodes_.push_back({&object, parent, 0, firstPart, static_cast<uint32_t>(parts_.size()) - firstPart});
  for (size_t i = 0; i < object.ChildCount(); ++i) draws = AddNode(*object.Child(i), index) || draws;
  if (!draws) {
    // Nothing below is drawn: the subtree is left out (a sorting group alone draws nothing).
    nodes_.resize(index);
    parts_.resize(firstPart);
    return false;
  }
  nodes_[index].end = static_cast<uint32_t>(nodes_.size());
  return true;
}

void RenderSystem::PlaceAndEmit(const Node& node, const Placed& placedParent, Placed& out) {
  const SceneObject& object = *node.object;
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
  const float rotation = placedParent.rotation + object.LocalRotation();
  const Vec3 parentScale = placedParent.scale;
  const Vec3 scale{parentScale.x * ls.x, parentScale.y * ls.y, parentScale.z * ls.z};
  out.rotation = rotation;
  out.scale = scale;
  Group& group = out.group;
  group = placedParent.group;

  const Vec2 anchor = ToScreen(w.tx, w.ty);
  const float ppu = view_.pixelsPerUnit;

  for (uint32_t p = node.firstPart, pend = node.firstPart + node.partCount; p < pend; ++p) {
    const Component* comp = parts_[p].component;
    if (!comp->ActiveInScene()) continue;
    switch (parts_[p].kind) {
      case Kind::SortingGroup:
        if (!group.active) {
          const auto* g = static_cast<const SortingGroup*>(comp);
          group.active = true;
          group.layer = static_cast<int32_t>(g->Layer());
          group.order = g->Order();
          group.depth = DepthOf(group.layer, w.ty);
          group.unit = static_cast<uint32_t>(worldItems_.size());
        }
        break;
      case Kind::SpriteRenderer: {
        const auto* r = static_cast<const SpriteRenderer*>(comp);
        const Sprite* sprite = r->GetSprite();
        if (!r->Enabled() || !sprite) break;
        const Vec2 size = sprite->WorldSize();
        DrawItem& item = NewItem();
        item.sprite = sprite;
        item.flipX = r->FlipX() != (scale.x < 0.0f);
        item.flipY = scale.y < 0.0f;
        item.rect.width = std::fabs(size.x * scale.x) * ppu;
        item.rect.height = std::fabs(size.y * scale.y) * ppu;
        // A flip mirrors the picture about its pivot, as a negative scale would.
        item.pivot = {item.flipX ? 1.0f - sprite->Pivot().x : sprite->Pivot().x,
                      item.flipY ? 1.0f - sprite->Pivot().y : sprite->Pivot().y};
        item.rect.x = anchor.x - item.pivot.x * item.rect.width;
        item.rect.y = anchor.y - item.pivot.y * item.rect.height;
        item.rotation = rotation;
        item.color = r->GetColor();
        item.source = comp->Id();
        if (OnScreen(item))
          Emit(static_cast<int32_t>(r->Layer()), r->Order(), w.ty, group);
        else
          worldItems_.pop_back();
        break;
      }
      case Kind::Image: {
        const auto* im = static_cast<const Image*>(comp);
        const Sprite* sprite = im->GetSprite();
        Vec2 size = im->Size();
        if (size.x == 0.0f && size.y == 0.0f && sprite) size = sprite->WorldSize();
        if (im->PreserveAspect() && sprite && size.x > 0.0f && size.y > 0.0f) {
          const Vec2 own = sprite->WorldSize();
          const float k = std::min(size.x / own.x, size.y / own.y);
          size = own * k;
        }
        if (size.x <= 0.0f || size.y <= 0.0f) break;
        DrawItem& item = NewItem();
        item.sprite = sprite;
        item.flipX = scale.x < 0.0f;
        item.flipY = scale.y < 0.0f;
        item.rect.width = std::fabs(size.x * scale.x) * ppu;
        item.rect.height = std::fabs(size.y * scale.y) * ppu;
        const Vec2 pivot = sprite ? sprite->Pivot() : Vec2{0.5f, 0.5f};
        item.pivot = {item.flipX ? 1.0f - pivot.x : pivot.x, item.flipY ? 1.0f - pivot.y : pivot.y};
        item.rect.x = anchor.x - item.pivot.x * item.rect.width;
        item.rect.y = anchor.y - item.pivot.y * item.rect.height;
        item.rotation = rotation;
        item.color = im->GetColor();
        item.fillMethod = im->Fill();
        item.fillAmount = im->FillAmount();
        item.source = comp->Id();
        if (OnScreen(item))
          Emit(static_cast<int32_t>(im->Layer()), im->Order(), w.ty, group);
        else
          worldItems_.pop_back();
        break;
      }
      case Kind::Text: {
        const auto* t = static_cast<const Text*>(comp);
        const float unit = std::fabs(scale.y) * ppu;
        if (t->GetText().empty() || t->FontSize() * unit <= 0.0f) break;
        DrawItem& item = NewItem();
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
        item.rotation = rotation;
        item.source = comp->Id();
        Emit(static_cast<int32_t>(t->Layer()), t->Order(), w.ty, group);
        break;
      }
      case Kind::Other:
      case Kind::OverlayRoot: break;
    }
  }
}

const std::vector<DrawItem>& RenderSystem::BuildDrawList() {
  worldItems_.clear();
  sortEntries_.clear();
  drawList_.clear();
  clearColor_ = Color::Black();

  Camera* camera = FindCamera();
  if (camera && camera->OrthographicSize() > 0.0f && Screen::Height() > 0) {
    clearColor_ = camera->Background();
    view_.cameraPosition = camera->Object()->Position();
    view_.screenWidth = static_cast<float>(Screen::Width());
    view_.screenHeight = static_cast<float>(Screen::Height());
    view_.pixelsPerUnit = view_.screenHeight / (camera->OrthographicSize() * 2.0f);
    if (nodesVersion_ != scene_.StructureVersion() || nodesGeneration_ != g_rootsGeneration) RebuildNodes();
    const Placed top{Affine{}, 0.0f, Vec3::One(), Group{}};
    for (uint32_t i = 0, n = static_cast<uint32_t>(nodes_.size()); i < n;) {
      const Node& node = nodes_[i];
      if (!node.object->ActiveInScene()) {
        i = node.end;
        continue;
      }
      PlaceAndEmit(node, node.parent == kNoParent ? top : placed_[node.parent], placed_[i]);
      ++i;
    }
    SortEntries();
    for (const SortEntry& e : sortEntries_) drawList_.push_back(worldItems_[e.index]);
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
  for (const DrawItem& item : drawList_) renderer.Draw(item);
  renderer.EndFrame();
}

}  // namespace engine
