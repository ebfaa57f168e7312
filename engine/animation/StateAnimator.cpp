/*
 * Plays one clip at a time over an object's scale and the alphas of the renderers in its
 * hierarchy, choosing the clip from named bools. Activation and SetBool run Evaluate, which picks
 * a state and hands it to Enter; Enter rewinds the clock and has ApplyClip set the pose. From then
 * on Advance moves the clock, reapplies the pose and, when a clip that does not loop ends, raises
 * its event and follows `next`. While current_ is -1 there is no state, and both Advance and
 * ApplyClip do nothing.
 */
#include "engine/animation/StateAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/tween/Ease.h"

ENGINE_REGISTER_RECORD(engine::AnimatorParameter, void) {
  t.Field("name", &engine::AnimatorParameter::name).Field("defaultValue", &engine::AnimatorParameter::defaultValue);
}

ENGINE_REGISTER_RECORD(engine::AnimatorState, void) {
  using engine::AnimatorState;
  t.Field("name", &AnimatorState::name)
      .Field("duration", &AnimatorState::duration)
      .Field("ease", &AnimatorState::ease)
      .Field("loop", &AnimatorState::loop)
      .Field("animateScale", &AnimatorState::animateScale)
      .Field("scaleFrom", &AnimatorState::scaleFrom)
      .Field("scaleTo", &AnimatorState::scaleTo)
      .Field("animateAlpha", &AnimatorState::animateAlpha)
      .Field("alphaFrom", &AnimatorState::alphaFrom)
      .Field("alphaTo", &AnimatorState::alphaTo)
      .Field("when", &AnimatorState::when)
      .Field("whenValue", &AnimatorState::whenValue)
      .Field("endEvent", &AnimatorState::endEvent)
      .Field("next", &AnimatorState::next);
}

ENGINE_REGISTER_COMPONENT(engine::StateAnimator, void) {
  t.Field("parameters", &engine::StateAnimator::parameters)
      .Field("states", &engine::StateAnimator::states)
      .Field("unscaledTime", &engine::StateAnimator::unscaledTime);
}

namespace engine {

void StateAnimator::OnActivated() {
  ResetParameters();
  // Deactivation leaves registered_ set, so an animator that is hidden and shown again is added
  // only once.
  if (!registered_) {
    registered_ = true;
    GetScene()->System<AnimationSystem>().Add(*this);
  }
  // Must come before Enter: the first pose already scales the alphas, and a later capture would
  // take faded values as the base.
  CaptureAlphas();
  current_ = -1;
  if (!states.empty()) Enter(0);
  Evaluate();  // a parameter whose default enters a state
}

void StateAnimator::OnDeactivated() {
  ResetParameters();
  // A factor of 1 writes the base alphas back, so the list may be cleared only after this.
  SetAlphas(1.0f);
  alphas_.clear();
  current_ = -1;
  time_ = 0.0;
}

void StateAnimator::ResetParameters() {
  values_.resize(parameters.size());
  for (size_t i = 0; i < parameters.size(); ++i) values_[i] = parameters[i].defaultValue ? 1 : 0;
}

bool StateAnimator::HasParameter(std::string_view name) const {
  for (const AnimatorParameter& p : parameters)
    if (p.name == name) return true;
  return false;
}

bool StateAnimator::GetBool(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return i < values_.size() ? values_[i] != 0 : parameters[i].defaultValue;
  return false;
}

void StateAnimator::SetBool(std::string_view name, bool value) {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name != name) continue;
    // Parameters() lets callers change the list, so the sizes can differ. The reset puts the other
    // values back to their defaults too.
    if (values_.size() != parameters.size()) ResetParameters();
    values_[i] = value ? 1 : 0;
    if (ActiveInScene()) Evaluate();
    return;
  }
  LogWarning("StateAnimator " + (Object() ? Object()->PathName() : std::string("?")) + ": no parameter \"" +
             std::string(name) + "\"; SetBool is ignored");
}

const std::string& StateAnimator::CurrentState() const {
  static const std::string none;
  return current_ >= 0 && static_cast<size_t>(current_) < states.size() ? states[static_cast<size_t>(current_)].name
                                                                        : none;
}

int StateAnimator::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

// Rescans the states in list order, so of two whose conditions hold the earlier one wins. If that
// one is already playing it is left alone, not restarted. States with an empty `when` are skipped
// here.
void StateAnimator::Evaluate() {
  for (size_t i = 0; i < states.size(); ++i) {
    const AnimatorState& s = states[i];
    if (s.when.empty() || GetBool(s.when) != s.whenValue) continue;
    if (static_cast<int>(i) != current_) Enter(static_cast<int>(i));
    return;
  }
  // No condition holds now. A current state without a `when` keeps playing; one whose condition
  // has lapsed falls back to state 0.
  if (current_ >= 0 && static_cast<size_t>(current_) < states.size()) {
    const AnimatorState& s = states[static_cast<size_t>(current_)];
    if (!s.when.empty() && GetBool(s.when) != s.whenValue) Enter(0);
  }
}

void StateAnimator::Enter(int state) {
  current_ = state;
  time_ = 0.0;
  ended_ = false;
  enteredFrame_ = GetScene() ? GetScene()->FrameCount() : 0;
  ApplyClip();
}

void StateAnimator::ApplyClip() {
  if (current_ < 0 || static_cast<size_t>(current_) >= states.size()) return;
  const AnimatorState& s = states[static_cast<size_t>(current_)];
  double u = 1.0;
  // With a duration of 0.5 and a time of 0.75, a looping clip is at u = 0.25 / 0.5 = 0.5, while
  // any other is held at 1. A duration of 0 keeps u at 1, the final pose, and avoids dividing by
  // zero.
  if (s.duration > 0.0f) {
    const double d = s.duration;
    u = s.loop ? std::fmod(time_, d) / d : std::min(1.0, time_ / d);
  }
  const float e = EaseValue(s.ease, static_cast<float>(u));
  if (s.animateScale) Object()->SetLocalScale(Vec3::Lerp(s.scaleFrom, s.scaleTo, e));
  if (s.animateAlpha) SetAlphas(s.alphaFrom + (s.alphaTo - s.alphaFrom) * e);
}

void StateAnimator::Advance(double gameDelta, double realDelta, uint64_t frame) {
  if (current_ < 0 || static_cast<size_t>(current_) >= states.size() || ended_) return;
  if (enteredFrame_ >= frame) return;  // entered during this frame: its clock starts in the next
  const AnimatorState& s = states[static_cast<size_t>(current_)];
  time_ += unscaledTime ? realDelta : gameDelta;
  ApplyClip();
  // A looping clip always leaves here, so its endEvent and `next` are never used.
  if (s.loop || time_ + kTimeEpsilon < static_cast<double>(s.duration)) return;
  // Stops further advancing until Enter clears it, so a state without a `next` holds its last
  // pose.
  ended_ = true;
  const int endedState = current_;
  // Copied because the handler may edit the states or destroy this object, after which `s` could
  // no longer be read.
  const std::string next = s.next;
  if (!s.endEvent.empty()) {
    const Ref<StateAnimator> self(this);
    animationEvent_.Raise(s.endEvent);
    // The handler may have hidden or destroyed us, or moved us on already.
    if (!self || !ActiveInScene() || current_ != endedState) return;
  }
  if (!next.empty()) {
    const int n = FindState(next);
    if (n >= 0)
      Enter(n);
    else
      LogWarning("StateAnimator " + Object()->PathName() + ": no state \"" + next + "\" to go to after \"" +
                 states[static_cast<size_t>(endedState)].name + "\"");
  }
}

void StateAnimator::CaptureAlphas() {
  alphas_.clear();
  // Without a fading state the list stays empty, and SetAlphas then leaves the renderers' colors
  // alone.
  const bool fades = std::any_of(states.begin(), states.end(), [](const AnimatorState& s) { return s.animateAlpha; });
  if (!fades) return;
  std::vector<SpriteRenderer*> sprites;
  std::vector<Image*> images;
  std::vector<Text*> texts;
  Object()->GetComponentsInChildren<SpriteRenderer>(sprites, true);
  Object()->GetComponentsInChildren<Image>(images, true);
  Object()->GetComponentsInChildren<Text>(texts, true);
  for (SpriteRenderer* r : sprites) alphas_.push_back({Ref<Component>(r), Tinted::Sprite, r->GetColor().a});
  for (Image* r : images) alphas_.push_back({Ref<Component>(r), Tinted::Image, r->GetColor().a});
  for (Text* r : texts) alphas_.push_back({Ref<Component>(r), Tinted::Text, r->GetColor().a});
}

void StateAnimator::SetAlphas(float factor) {
  for (const AlphaTarget& t : alphas_) {
    Component* c = t.renderer.Get();
    if (!c) continue;
    // Scales the captured alpha, not the present one, so repeated calls do not compound: a base of
    // 0.8 at factor 0.25 gives 0.2 each time.
    const float a = t.base * factor;
    switch (t.kind) {
      case Tinted::Sprite: {
        auto* r = static_cast<SpriteRenderer*>(c);
        Color col = r->GetColor();
        col.a = a;
        r->SetColor(col);
        break;
      }
      case Tinted::Image: {
        auto* r = static_cast<Image*>(c);
        Color col = r->GetColor();
        col.a = a;
        r->SetColor(col);
        break;
      }
      case Tinted::Text: {
        auto* r = static_cast<Text*>(c);
        Color col = r->GetColor();
        col.a = a;
        r->SetColor(col);
        break;
      }
    }
  }
}

}  // namespace engine
