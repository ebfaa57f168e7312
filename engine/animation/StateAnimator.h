#pragma once
// A small state machine of clips driven by named bool parameters, with events at clip ends. Popups use
// it for their show and hide animations:
//
//   states:     "Show" (first: played on every activation; scale 0.8 → 1 and fade in)
//               "Hide" (when "Hide" is true; scale 1 → 0.8, fade out, endEvent "Invisible")
//   parameters: "Hide" (default false)
//
//   void OnActivated() override { Listen(anim->AnimationEvent(), [this](const std::string& e) {
//     if (e == "Invisible") Invisible(); }); }
//   anim->SetBool("Hide", true);   // hides; "Invisible" arrives when the clip ends
//
// Rules:
// - Activation enters the first state at time 0 and applies its first pose at once. Deactivation puts
//   every parameter back to its default, forgets the state and restores the alphas it changed.
// - SetBool applies the transitions at once: the first state (in list order) whose `when` holds is
//   entered, unless it is the current one; a current state whose `when` stops holding gives way to the
//   first state. Entering a state applies its first pose at once.
// - Clocks advance in the frame-hook phase (game delta, or real delta with unscaledTime) from the frame
//   after the state was entered. A clip that does not loop ends in the first frame in which its time
//   reaches its duration: its last pose is applied, its endEvent is raised once, then `next` (if any)
//   is entered. Handlers may deactivate or destroy the animator.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/AnimatorState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflection.h"

namespace engine {

class StateAnimator : public Component {
  ENGINE_REFLECT(StateAnimator)

 public:
  void OnActivated() override;
  void OnDeactivated() override;

  // An unknown name logs a warning and changes nothing (GetBool then reads false).
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  bool HasParameter(std::string_view name) const;
  void ResetParameters();

  // Name of the state playing; empty when inactive or without states.
  const std::string& CurrentState() const;
  double StateTime() const { return time_; }

  // Raised with a state's endEvent when its clip ends.
  Event<const std::string&>& AnimationEvent() { return animationEvent_; }

  std::vector<AnimatorParameter>& Parameters() { return parameters; }
  std::vector<AnimatorState>& States() { return states; }
  bool UnscaledTime() const { return unscaledTime; }
  void SetUnscaledTime(bool u) { unscaledTime = u; }

 private:
  friend class AnimationSystem;

  enum class Tinted : uint8_t { Sprite, Image, Text };
  struct AlphaTarget {
    Ref<Component> renderer;
    Tinted kind;
    float base;  // its own alpha, restored on deactivation
  };

  void Advance(double gameDelta, double realDelta, uint64_t frame);
  void Evaluate();
  void Enter(int state);
  void ApplyClip();
  void CaptureAlphas();
  void SetAlphas(float factor);
  int FindState(std::string_view name) const;

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  bool unscaledTime = false;

  std::vector<uint8_t> values_;  // by parameter index
  int current_ = -1;
  double time_ = 0.0;
  uint64_t enteredFrame_ = 0;
  bool ended_ = false;
  bool registered_ = false;
  std::vector<AlphaTarget> alphas_;
  Event<const std::string&> animationEvent_;
};

}  // namespace engine
