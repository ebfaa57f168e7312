/*
 * Makes the skeleton and state animator components, and the parameter and state records, known to
 * reflection, then lets SkeletonData register its own content kind.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/StateAnimator.h"
#include "engine/core/Reflection.h"

namespace engine {

void RegisterAnimationTypes() {
  RegisterClass<SkeletonAnimation>();
  RegisterClass<AnimatorParameter>();
  RegisterClass<AnimatorState>();
  RegisterClass<StateAnimator>();
  SkeletonData::RegisterContentKind();
}

}  // namespace engine
