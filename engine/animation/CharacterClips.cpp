#include "engine/animation/CharacterClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

void Walk(CharacterClips::Phase phase, RolePoses& out) {
  const float s = phase.sin;
  // Highest when the legs pass each other, lowest at the longest stride.
  const float bob = 3.0f * std::abs(phase.cos);
  out[PartRole::LegLeft].rotation = 22.0f * s;
  out[PartRole::LegLeft].offset.y = 1.5f * std::max(0.0f, s);  // the leg swinging forward lifts a little
  out[PartRole::LegRight].rotation = -22.0f * s;
  out[PartRole::LegRight].offset.y = 1.5f * std::max(0.0f, -s);
  out[PartRole::ArmLeft].rotation = -18.0f * s;
  out[PartRole::ArmLeft].offset.y = bob;
  out[PartRole::ArmRight].rotation = 18.0f * s;
  out[PartRole::ArmRight].offset.y = bob;
  out[PartRole::Head].rotation = 2.0f * (2.0f * s * phase.cos);  // a nod at twice the stride: sin 2φ
  out[PartRole::Head].offset.y = bob + 0.5f;
  out[PartRole::Torso].offset.y = bob;
  out[PartRole::Other].offset.y = bob;
}

void Idle(CharacterClips::Phase phase, RolePoses& out) {
  const float breath = 0.5f + 0.5f * phase.sin;  // 0 exhaled … 1 inhaled
  const float stretch = 0.03f * breath;
  // The legs stay still.
  out[PartRole::Torso].scale.y = 1.0f + stretch;
  out[PartRole::ArmLeft].offset.y = kTorsoHeight * stretch;
  out[PartRole::ArmLeft].rotation = -1.5f * breath;
  out[PartRole::ArmRight].offset.y = kTorsoHeight * stretch;
  out[PartRole::ArmRight].rotation = 1.5f * breath;
  out[PartRole::Head].offset.y = kTorsoHeight * stretch;
  out[PartRole::Other].offset.y = kTorsoHeight * stretch;
}

void Sleep(CharacterClips::Phase phase, RolePoses& out) {
  const float breath = 0.5f + 0.5f * phase.sin;
  const float stretch = 0.05f * breath;
  constexpr float seat = -14.0f;  // hips down to the seat
  PartPose& legLeft = out[PartRole::LegLeft];
  legLeft.offset.y = seat;
  legLeft.scale.y = 0.6f;  // thighs towards the viewer look short
  legLeft.rotation = -8.0f;
  PartPose& legRight = out[PartRole::LegRight];
  legRight.offset.y = seat;
  legRight.scale.y = 0.6f;
  legRight.rotation = 8.0f;
  PartPose& torso = out[PartRole::Torso];
  torso.offset.y = seat;
  torso.rotation = -4.0f;
  torso.scale.y = 0.95f + stretch;
  out[PartRole::ArmLeft].offset = {1.0f, seat - 3.0f + kTorsoHeight * stretch};
  out[PartRole::ArmLeft].rotation = 12.0f;  // hands in the lap
  out[PartRole::ArmRight].offset = {-1.0f, seat - 3.0f + kTorsoHeight * stretch};
  out[PartRole::ArmRight].rotation = -12.0f;
  out[PartRole::Head].offset = {4.0f, seat - 6.0f + kTorsoHeight * stretch};
  out[PartRole::Head].rotation = -18.0f;  // dropped to one side
  out[PartRole::Other].offset.y = seat + kTorsoHeight * stretch;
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

double CharacterClips::CycleTime(double seconds, float period, bool loop) {
  const double p = static_cast<double>(period);
  if (!loop) return std::min(seconds, p);
  // q whole periods leave seconds - q·p, which a fused multiply-add gives exactly once q is right: the
  // remainder is a double itself. The quotient is rounded to the nearest double, so q is never too
  // small, but just below a whole number of periods it can be one too many: then the remainder is
  // negative. Negative or huge times, and odd periods, take the library.
  if (!(seconds >= 0.0) || !(p > 0.0) || !(seconds < p * 0x1p52)) return std::fmod(seconds, p);
  const double q = static_cast<double>(static_cast<int64_t>(seconds / p));  // below 2^52: whole, rounded down
  const double r = std::fma(-q, p, seconds);
  return r < 0.0 ? std::fma(-(q - 1.0), p, seconds) : r;
}

PartPose CharacterClips::Pose(CharacterClip clip, PartRole role, Phase phase) { return Poses(clip, phase)[role]; }

RolePoses CharacterClips::Poses(CharacterClip clip, Phase phase) {
  RolePoses poses;
  switch (clip) {
    case CharacterClip::Walk: Walk(phase, poses); break;
    case CharacterClip::Idle: Idle(phase, poses); break;
    case CharacterClip::Sleep: Sleep(phase, poses); break;
  }
  return poses;
}

}  // namespace engine
