#pragma once
// The character animations, as procedural poses of the assembly's parts (no keyframe files):
//
//   "Walk_front", "Walk_behind"   legs swing ±22° about the hips in opposition, arms counter-swing ±18°,
//                                 the body bobs 3 px twice a stride; stride 0.5 s
//   "Idle", "Idle_behind"         legs still, the torso breathes (+3 % height), head and arms rise with it,
//                                 arms sway ±1.5°; one breath in 2.4 s
//   "Sleep"                       seated and slumped: legs folded (shortened, knees apart), body 14 px
//                                 lower, torso tilted 4°, head dropped 6 px and tilted 18°, arms resting
//                                 inwards, slow deep breathing (3.6 s)
//
// *_front, Idle and Sleep use the front view, *_behind the back view. Parts are recognised by name:
// leg_l, leg_r, torso, arm_l, arm_r, head; any other part moves with the torso unless it follows
// another part (a hat follows the head). Poses are in reference pixels and degrees, relative to the
// part's place in the assembly.
#include <string_view>

#include "engine/animation/SkeletonData.h"
#include "engine/core/Math.h"

namespace engine {

enum class CharacterClip { Walk, Idle, Sleep };

struct CharacterClipInfo {
  CharacterClip clip;
  SkeletonView view;
  float period;  // seconds of one cycle; a clip played once ends after one cycle
};

enum class PartRole { LegLeft, LegRight, Torso, ArmLeft, ArmRight, Head, Other };
inline constexpr int kPartRoleCount = 7;

struct PartPose {
  Vec2 offset;            // px from the part's assembly pivot
  float rotation = 0.0f;  // degrees, counter-clockwise
  Vec2 scale{1.0f, 1.0f};
};

// One pose for each role (default: every part at its assembly place).
struct RolePoses {
  PartPose byRole[kPartRoleCount];
  PartPose& operator[](PartRole role) { return byRole[static_cast<int>(role)]; }
  const PartPose& operator[](PartRole role) const { return byRole[static_cast<int>(role)]; }
};

class CharacterClips {
 public:
  // The five names, in a fixed order.
  static const std::string_view* Names(int& count);
  // False when `name` is not one of them.
  static bool Find(std::string_view name, CharacterClipInfo& out);
  static PartRole RoleOf(std::string_view part);
  // What every part's pose at one moment of a clip is made from: the sine and cosine of the clip's
  // phase (2π × seconds / period), taken once per character and shared by its parts.
  struct Phase {
    float sin;
    float cos;
  };
  static Phase PhaseAt(float seconds, float period);
  // How far into its cycle a clip is after `seconds` of playing: looping, the remainder of a division
  // by the period (exactly std::fmod's, without its bit-by-bit division for the common case); played
  // once, at most one period.
  static double CycleTime(double seconds, float period, bool loop);
  // The pose of a part at a phase of the clip.
  static PartPose Pose(CharacterClip clip, PartRole role, Phase phase);
  // The poses of every role at a phase of the clip (each the same as Pose gives).
  static RolePoses Poses(CharacterClip clip, Phase phase);
  // The pose of a part `seconds` into the clip.
  static PartPose Pose(CharacterClip clip, PartRole role, float seconds, float period) {
    return Pose(clip, role, PhaseAt(seconds, period));
  }
};

}  // namespace engine
