#include "engine/animation/SkeletonAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/animation/AnimationSystem.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(engine::SkeletonAnimation, void) {
  using engine::SkeletonAnimation;
  t.Field("skeletonData", &SkeletonAnimation::skeletonData)
      .Field("startingSkin", &SkeletonAnimation::startingSkin)
      .Field("startingAnimation", &SkeletonAnimation::startingAnimation)
      .Field("timeScale", &SkeletonAnimation::timeScale);
}

namespace engine {

void SkeletonAnimation::OnActivated() {
  // The flag stays set through a short deactivation until the system's next step, so switching off
  // and on in between does not list the component twice.
  if (registered_) return;
  if (Scene* scene = GetScene()) {
    registered_ = true;
    scene->System<AnimationSystem>().Add(*this);
  }
}

void SkeletonAnimation::OnFirstUpdate() {
  if (!skeletonData) LogError("SkeletonAnimation " + Object()->PathName() + ": no skeleton data; nothing is drawn");
}

void SkeletonAnimation::SetData(SkeletonData* data) {
  skeletonData = data;
  Initialize();
}

const std::vector<std::string>& SkeletonAnimation::SkinNames() const {
  static const std::vector<std::string> none;
  return skeletonData ? skeletonData->Skins() : none;
}

void SkeletonAnimation::Initialize() {
  Scene* scene = GetScene();
  if (!scene) return;  // template objects are built into scenes before they animate
  skinIndex_ = -1;
  skin_.clear();
  animation_.clear();
  hasClip_ = false;
  time_ = 0.0;
  view_ = SkeletonView::Front;
  if (!skeletonData) {
    for (const ObjectRef& p : parts_)
      if (p) p->SetActive(false);
    return;
  }
  if (!skeletonData->Resolved()) {
    // Loaded content is resolved by its check; data made in code meets its sprites here.
    ContentError error;
    if (!skeletonData->ResolveSprites(AssetDatabase::Current(), error))
      LogError("SkeletonAnimation " + Object()->PathName() + ": " + error.message);
  }
  if (!Object()->GetComponent<SortingGroup>()) Object()->AddComponent<SortingGroup>();

  const std::vector<std::string>& names = skeletonData->Parts();
  parts_.assign(names.size(), ObjectRef());
  rigData_ = nullptr;  // rigged again at the next placing
  rigScene_ = nullptr;
  roles_.assign(names.size(), PartRole::Other);
  for (size_t i = 0; i < names.size(); ++i) {
    roles_[i] = CharacterClips::RoleOf(names[i]);
    SceneObject* part = Object()->FindDirectChild(names[i]);
    if (!part || !part->GetComponent<SpriteRenderer>()) {
      part = scene->CreateObject(names[i], Object());
      part->AddComponent<SpriteRenderer>();
    }
    part->SetActive(true);
    part->GetComponent<SpriteRenderer>()->SetLayer(SortingLayer::Characters);
    parts_[i] = part;
  }

  const int skin = startingSkin.empty() ? 0 : skeletonData->SkinIndex(startingSkin);
  if (skin < 0) LogWarning("SkeletonAnimation " + Object()->PathName() + ": no skin \"" + startingSkin + "\"");
  skinIndex_ = std::max(0, skin);
  skin_ = skeletonData->Skins()[static_cast<size_t>(skinIndex_)];
  if (startingAnimation.empty() || !SetAnimation(0, startingAnimation, true)) {
    ShowView();
    SetToSetupPose();
  }
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
  const int index = skeletonData ? skeletonData->SkinIndex(name) : -1;
  if (index < 0) {
    LogWarning("SkeletonAnimation " + (Object() ? Object()->PathName() : std::string("?")) + ": no skin \"" +
               std::string(name) + "\"; the skin is unchanged");
    return false;
  }
  skinIndex_ = index;
  skin_ = skeletonData->Skins()[static_cast<size_t>(index)];
  // Poses do not depend on the skin, so the clip keeps its time and the parts their places.
  ShowView();
  return true;
}

void SkeletonAnimation::SetToSetupPose() { PlaceParts(true); }

void SkeletonAnimation::ApplyPose() {
  ShowView();
  PlaceParts(!hasClip_);
}

bool SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
  if (track != 0) {
    LogWarning("SkeletonAnimation: only track 0 exists; SetAnimation on track " + std::to_string(track) +
               " is ignored");
    return false;
  }
  CharacterClipInfo info;
  if (!CharacterClips::Find(name, info)) {
    LogWarning("SkeletonAnimation " + (Object() ? Object()->PathName() : std::string("?")) + ": no animation \"" +
               std::string(name) + "\"");
    return false;
  }
  animation_ = std::string(name);
  clip_ = info;
  hasClip_ = true;
  loop_ = loop;
  time_ = 0.0;
  setFrame_ = GetScene() ? GetScene()->FrameCount() : 0;
  view_ = info.view;
  ShowView();
  PlaceParts(false);
  return true;
}

SceneObject* SkeletonAnimation::Part(std::string_view partName) const {
  const int i = skeletonData ? skeletonData->PartIndex(partName) : -1;
  return i >= 0 && static_cast<size_t>(i) < parts_.size() ? parts_[static_cast<size_t>(i)].Get() : nullptr;
}

SpriteRenderer* SkeletonAnimation::PartRenderer(std::string_view partName) const {
  SceneObject* p = Part(partName);
  return p ? p->GetComponent<SpriteRenderer>() : nullptr;
}

void SkeletonAnimation::Advance(double gameDelta, uint64_t frame, bool placeParts) {
  if (!hasClip_ || setFrame_ >= frame) return;  // set during this frame: it starts moving in the next
  time_ += gameDelta * static_cast<double>(timeScale);
  if (placeParts) PlaceParts(false);
}

void SkeletonAnimation::ShowView() {
  if (!skeletonData) return;
  const std::vector<SkeletonSlot>& slots = skeletonData->Slots(view_);
  for (size_t i = 0; i < parts_.size(); ++i) {
    SceneObject* part = parts_[i].Get();
    if (!part) continue;
    auto* renderer = part->GetComponent<SpriteRenderer>();
    if (!renderer) continue;
    int order = -1;
    for (size_t s = 0; s < slots.size(); ++s)
      if (slots[s].part == static_cast<int>(i)) order = static_cast<int>(s);
    Sprite* sprite = order >= 0 ? skeletonData->PartSprite(skinIndex_, view_, static_cast<int>(i)) : nullptr;
    renderer->SetSprite(sprite);
    renderer->SetEnabled(sprite != nullptr);  // parts a skin lacks (hats) or a view leaves out
    renderer->SetOrder(std::max(0, order));
  }
}

void SkeletonAnimation::RigSlots() {
  const std::vector<SkeletonSlot>& slots = skeletonData->Slots(view_);
  rig_.resize(parts_.size());
  // Each part's slot in the view (-1: none; of two, the last).
  for (PartRig& r : rig_) r.slot = -1;
  for (size_t s = 0; s < slots.size(); ++s)
    if (slots[s].part >= 0 && static_cast<size_t>(slots[s].part) < rig_.size())
      rig_[static_cast<size_t>(slots[s].part)].slot = static_cast<int>(s);
  for (size_t i = 0; i < parts_.size(); ++i) {
    PartRig& r = rig_[i];
    r.placed = false;
    r.follows = false;
    r.role = roles_[i];
    if (r.slot < 0) continue;
    const SkeletonSlot& slot = slots[static_cast<size_t>(r.slot)];
    r.pivot = slot.pivot;
    if (slot.follows >= 0) {
      // The content check refuses a leader missing from the view; such a part is left where it is.
      const auto leader = static_cast<size_t>(slot.follows);
      if (leader >= rig_.size() || rig_[leader].slot < 0) continue;
      const SkeletonSlot& lead = slots[static_cast<size_t>(rig_[leader].slot)];
      r.follows = true;
      r.role = roles_[leader];
      r.pivot = lead.pivot;
      r.arm = slot.pivot - lead.pivot;
    }
    r.placed = true;
  }
  rigData_ = skeletonData;
  rigView_ = view_;
}

void SkeletonAnimation::RigObjects(const Scene& scene) {
  for (size_t i = 0; i < parts_.size(); ++i) rig_[i].object = parts_[i].Get();
  rigVersion_ = scene.StructureVersion();
  rigScene_ = &scene;
}

bool SkeletonAnimation::Mirrored() const {
  // The sign of the lossy scale's x and y. A product's sign is its factors' signs taken together, even
  // where it overflows; a product of zero (a zero scale, or one too small) or not a number rules
  // otherwise (a zero on an axis counts as no mirror on it): then each sign is counted on its own.
  float x = 1.0f, y = 1.0f;
  for (const SceneObject* o = Object(); o; o = o->Parent()) {
    const Vec3 s = o->LocalScale();
    x *= s.x;
    y *= s.y;
  }
  if (x != 0.0f && y != 0.0f && !std::isnan(x) && !std::isnan(y)) return std::signbit(x) != std::signbit(y);
  bool negativeX = false, negativeY = false, zeroX = false, zeroY = false;
  for (const SceneObject* o = Object(); o; o = o->Parent()) {
    const Vec3 s = o->LocalScale();
    negativeX ^= s.x < 0.0f;
    negativeY ^= s.y < 0.0f;
    zeroX |= s.x == 0.0f;
    zeroY |= s.y == 0.0f;
  }
  return (negativeX && !zeroX) != (negativeY && !zeroY);
}

void SkeletonAnimation::PlaceParts(bool setup) {
  if (!skeletonData) return;
  Scene* scene = GetScene();
  if (!scene) return;
  if (rigData_ != skeletonData || rigView_ != view_ || rig_.size() != parts_.size()) {
    RigSlots();
    rigScene_ = nullptr;
  }
  // Part objects are looked up once and kept while nothing in the scene is made, moved or destroyed.
  if (rigScene_ != scene || rigVersion_ != scene->StructureVersion()) RigObjects(*scene);

  // Every part takes the pose of its role (a follower, its leader's): one pose per role.
  const bool posed = !setup && hasClip_;
  const float t = posed ? static_cast<float>(CharacterClips::CycleTime(time_, clip_.period, loop_)) : 0.0f;
  const RolePoses poses =
      posed ? CharacterClips::Poses(clip_.clip, CharacterClips::PhaseAt(t, clip_.period)) : RolePoses{};

  constexpr float toRadians = std::numbers::pi_v<float> / 180.0f;
  // World rotations in this engine add up the local angles even below a mirror (a negative scale), and
  // the renderer turns each picture by that sum, while positions go through the full transform. A turn
  // of a mirrored part must show the other way round, or a hat lands beside a tilted head: write the
  // turns reversed while the character is mirrored. (Drawn result pinned by SkeletonAnimationTest.)
  const float turn = Mirrored() ? -1.0f : 1.0f;
  for (const PartRig& r : rig_) {
    if (!r.object || !r.placed) continue;
    const PartPose& pose = poses[r.role];
    Vec2 place = r.pivot + pose.offset;
    if (r.follows) {
      // Carried by its leader: the same turn and stretch, about the leader's pivot.
      const float c = std::cos(pose.rotation * toRadians), s = std::sin(pose.rotation * toRadians);
      const Vec2 stretched{r.arm.x * pose.scale.x, r.arm.y * pose.scale.y};
      place = place + Vec2{stretched.x * c - stretched.y * s, stretched.x * s + stretched.y * c};
    }
    r.object->SetLocalPosition({place.x / Sprite::kPixelsPerUnit, place.y / Sprite::kPixelsPerUnit, 0.0f});
    r.object->SetLocalRotation(turn * pose.rotation);
    r.object->SetLocalScale({pose.scale.x, pose.scale.y, 1.0f});
  }
}

}  // namespace engine
