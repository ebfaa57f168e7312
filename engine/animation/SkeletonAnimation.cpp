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
  partsScene_ = nullptr;  // looked up again at the next placing
  slotsData_ = nullptr;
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

void SkeletonAnimation::IndexSlots() {
  const std::vector<SkeletonSlot>& slots = skeletonData->Slots(view_);
  slotOfPart_.assign(parts_.size(), -1);
  for (size_t s = 0; s < slots.size(); ++s)
    if (slots[s].part >= 0 && static_cast<size_t>(slots[s].part) < slotOfPart_.size())
      slotOfPart_[static_cast<size_t>(slots[s].part)] = static_cast<int>(s);
  slotsData_ = skeletonData;
  slotsView_ = view_;
}

void SkeletonAnimation::ResolveParts(const Scene& scene) {
  partObjects_.resize(parts_.size());
  for (size_t i = 0; i < parts_.size(); ++i) partObjects_[i] = parts_[i].Get();
  partsVersion_ = scene.StructureVersion();
  partsScene_ = &scene;
}

bool SkeletonAnimation::Mirrored() const {
  // The sign of the lossy scale's x and y, without multiplying the scales up the chain.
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
  if (slotsData_ != skeletonData || slotsView_ != view_ || slotOfPart_.size() != parts_.size()) IndexSlots();
  // Part objects are looked up once and kept while nothing in the scene is made, moved or destroyed.
  if (partsScene_ != scene || partsVersion_ != scene->StructureVersion() || partObjects_.size() != parts_.size())
    ResolveParts(*scene);

  poses_.resize(parts_.size());
  if (setup || !hasClip_) {
    for (PartPose& p : poses_) p = PartPose{};
  } else {
    const double period = static_cast<double>(clip_.period);
    const double t = loop_ ? std::fmod(time_, period) : std::min(time_, period);
    const CharacterClips::Phase phase = CharacterClips::PhaseAt(static_cast<float>(t), clip_.period);
    for (size_t i = 0; i < parts_.size(); ++i) poses_[i] = CharacterClips::Pose(clip_.clip, roles_[i], phase);
  }

  constexpr float toRadians = std::numbers::pi_v<float> / 180.0f;
  // World rotations in this engine add up the local angles even below a mirror (a negative scale), and
  // the renderer turns each picture by that sum, while positions go through the full transform. A turn
  // of a mirrored part must show the other way round, or a hat lands beside a tilted head: write the
  // turns reversed while the character is mirrored. (Drawn result pinned by SkeletonAnimationTest.)
  const float turn = Mirrored() ? -1.0f : 1.0f;
  const std::vector<SkeletonSlot>& slots = skeletonData->Slots(view_);
  for (size_t i = 0; i < parts_.size(); ++i) {
    SceneObject* part = partObjects_[i];
    const int slotIndex = slotOfPart_[i];
    if (!part || slotIndex < 0) continue;
    const SkeletonSlot* slot = &slots[static_cast<size_t>(slotIndex)];
    Vec2 place = slot->pivot + poses_[i].offset;
    float rotation = poses_[i].rotation;
    Vec2 scale = poses_[i].scale;
    if (slot->follows >= 0) {
      // Carried by its leader: the same turn and stretch, about the leader's pivot.
      const int leaderSlot = slotOfPart_[static_cast<size_t>(slot->follows)];
      if (leaderSlot < 0) continue;  // the content check refuses a leader missing from the view
      const SkeletonSlot* leader = &slots[static_cast<size_t>(leaderSlot)];
      const PartPose& lp = poses_[static_cast<size_t>(slot->follows)];
      const Vec2 arm = slot->pivot - leader->pivot;
      const float c = std::cos(lp.rotation * toRadians), s = std::sin(lp.rotation * toRadians);
      const Vec2 stretched{arm.x * lp.scale.x, arm.y * lp.scale.y};
      place = leader->pivot + lp.offset + Vec2{stretched.x * c - stretched.y * s, stretched.x * s + stretched.y * c};
      rotation = lp.rotation;
      scale = lp.scale;
    }
    part->SetLocalPosition({place.x / Sprite::kPixelsPerUnit, place.y / Sprite::kPixelsPerUnit, 0.0f});
    part->SetLocalRotation(turn * rotation);
    part->SetLocalScale({scale.x, scale.y, 1.0f});
  }
}

}  // namespace engine
