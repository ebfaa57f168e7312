#include "engine/animation/CharacterClips.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr std::string_view kNames[] = {"Walk_front", "Walk_behind", "Idle", "Idle_behind", "Sleep"};
constexpr CharacterClipInfo kInfos[] = {
    {CharacterClip::Walk, SkeletonView::Front, 0.5f},  {CharacterClip::Walk, SkeletonView::Back, 0.5f},
    {CharacterClip::Idle, SkeletonView::Front, 2.4f},  {CharacterClip::Idle, SkeletonView::Back, 2.4f},
    {CharacterClip::Sleep, SkeletonView::Front, 3.6f},
};

// Heights in the assembly's pixels: the torso rises about 50 px above its pivot, so a breath that
// stretches it by 3 % lifts what sits on it by 1.5 px.
constexpr float kTorsoHeight = 50.0f;

PartPose Walk(PartRole role, CharacterClips::Phase phase) {
  const float s = phase.sin;
  // Highest when the legs pass each other, lowest at the longest stride.
  const float bob = 3.0f * std::abs(phase.cos);
  PartPose p;
  switch (role) {
    case PartRole::LegLeft:
      p.rotation = 22.0f * s;
      p.offset.y = 1.5f * std::max(0.0f, s);  // the leg swinging forward lifts a little
      break;
    case PartRole::LegRight:
      p.rotation = -22.0f * s;
      p.offset.y = 1.5f * std::max(0.0f, -s);
      break;
    case PartRole::ArmLeft:
      p.rotation = -18.0f * s;
      p.offset.y = bob;
      break;
    case PartRole::ArmRight:
      p.rotation = 18.0f * s;
      p.offset.y = bob;
      break;
    case PartRole::Head:
      p.rotation = 2.0f * (2.0f * s * phase.cos);  // a nod at twice the stride: sin 2φ
      p.offset.y = bob + 0.5f;
      break;
    case PartRole::Torso:
    case PartRole::Other: p.offset.y = bob; break;
  }
  return p;
}

PartPose Idle(PartRole role, CharacterClips::Phase phase) {
  const float breath = 0.5f + 0.5f * phase.sin;  // 0 exhaled … 1 inhaled
  const float stretch = 0.03f * breath;
  PartPose p;
  switch (role) {
    case PartRole::LegLeft:
    case PartRole::LegRight: break;
    case PartRole::Torso: p.scale.y = 1.0f + stretch; break;
    case PartRole::ArmLeft:
      p.offset.y = kTorsoHeight * stretch;
      p.rotation = -1.5f * breath;
      break;
    case PartRole::ArmRight:
      p.offset.y = kTorsoHeight * stretch;
      p.rotation = 1.5f * breath;
      break;
    case PartRole::Head:
    case PartRole::Other: p.offset.y = kTorsoHeight * stretch; break;
  }
  return p;
}

PartPose Sleep(PartRole role, CharacterClips::Phase phase) {
  const float breath = 0.5f + 0.5f * phase.sin;
  const float stretch = 0.05f * breath;
  constexpr float seat = -14.0f;  // hips down to the seat
  PartPose p;
  switch (role) {
    case PartRole::LegLeft:
      p.offset.y = seat;
      p.scale.y = 0.6f;  // thighs towards the viewer look short
      p.rotation = -8.0f;
      break;
    case PartRole::LegRight:
      p.offset.y = seat;
      p.scale.y = 0.6f;
      p.rotation = 8.0f;
      break;
    case PartRole::Torso:
      p.offset.y = seat;
      p.rotation = -4.0f;
      p.scale.y = 0.95f + stretch;
      break;
    case PartRole::ArmLeft:
      p.offset = {1.0f, seat - 3.0f + kTorsoHeight * stretch};
      p.rotation = 12.0f;  // hands in the lap
      break;
    case PartRole::ArmRight:
      p.offset = {-1.0f, seat - 3.0f + kTorsoHeight * stretch};
      p.rotation = -12.0f;
      break;
    case PartRole::Head:
      p.offset = {4.0f, seat - 6.0f + kTorsoHeight * stretch};
      p.rotation = -18.0f;  // dropped to one side
      break;
    case PartRole::Other: p.offset.y = seat + kTorsoHeight * stretch; break;
  }
  return p;
}

}  // namespace

const std::string_view* CharacterClips::Names(int& count) {
  count = static_cast<int>(std::size(kNames));
  return kNames;
}

bool CharacterClips::Find(std::string_view name, CharacterClipInfo& out) {
  for (size_t i = 0; i < std::size(kNames); ++i) {
    if (kNames[i] == name) {
      out = kInfos[i];
      return true;
    }
  }
  return false;
}

PartRole CharacterClips::RoleOf(std::string_view part) {
  if (part == "leg_l") return PartRole::LegLeft;
  if (part == "leg_r") return PartRole::LegRight;
  if (part == "torso") return PartRole::Torso;
  if (part == "arm_l") return PartRole::ArmLeft;
  if (part == "arm_r") return PartRole::ArmRight;
  if (part == "head") return PartRole::Head;
  return PartRole::Other;
}

CharacterClips::Phase CharacterClips::PhaseAt(float seconds, float period) {
  const float phase = 2.0f * std::numbers::pi_v<float> * seconds / period;
  return {std::sin(phase), std::cos(phase)};
}

PartPose CharacterClips::Pose(CharacterClip clip, PartRole role, Phase phase) {
  switch (clip) {
    case CharacterClip::Walk: return Walk(role, phase);
    case CharacterClip::Idle: return Idle(role, phase);
    case CharacterClip::Sleep: return Sleep(role, phase);
  }
  return {};
}

}  // namespace engine
