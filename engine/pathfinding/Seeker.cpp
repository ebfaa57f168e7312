/*
 * Hands a seeker's path request to the scene's PathService and withdraws it. Starting and
 * cancelling both advance the ticket, which is what makes entries already queued stale.
 */
#include "engine/pathfinding/Seeker.h"

#include "engine/content/FieldTraits.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/pathfinding/PathGrid.h"
#include "engine/pathfinding/PathService.h"

ENGINE_REGISTER_COMPONENT(engine::Seeker, void) { t.Field("grid", &engine::Seeker::grid); }

namespace engine {

void Seeker::StartPath(Vec3 from, Vec3 to, Callback onComplete) {
  Scene* scene = GetScene();
  if (!ENGINE_EXPECT(scene, "a seeker on an object of a scene")) return;
  from_ = from;
  to_ = to;
  callback_ = std::move(onComplete);
  ++ticket_;  // an older entry still queued for this seeker now reads stale
  pending_ = true;
  scene->System<PathService>().Enqueue(*this);
}

void Seeker::CancelPath() {
  // With nothing unanswered the ticket stays, so repeated cancels and deactivations change
  // nothing.
  if (!pending_) return;
  pending_ = false;
  ++ticket_;
  callback_ = nullptr;
}

}  // namespace engine
