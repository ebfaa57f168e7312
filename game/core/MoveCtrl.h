#pragma once
// Walks a character along grid paths. It sits on a child object of the character and moves the
// character's root (its parent) one step per frame along the last path the path-finding service
// returned for the current target.
//
// Contracts:
// - SetTarget replaces the target and both callbacks at once and asks for a new path. Until that path
//   arrives the character keeps walking the old one; reaching the end of the old path then runs no
//   arrival callback (the callback belongs to the new target's path only). When the new path arrives,
//   walking restarts on it from its first waypoint.
// - A path that reports an error is ignored: nothing moves and no callback runs for that request.
// - A path with no waypoints ends at once: the arrival callback runs on the first step.
// - Intermediate waypoints count as reached within nextWPDistance (0.5), the last within 0.1; the
//   arrival callback runs on the frame after the last waypoint was reached (no snapping).
// - The movement stops when this component becomes inactive; its callbacks then never run. A target
//   set before the component is active (a character set walking while it is being activated) is
//   requested when it becomes active.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "game/base/BaseBehaviour.h"

#include "engine/pathfinding/Path.h"
#include "engine/pathfinding/Seeker.h"

class MoveCtrl : public BaseBehaviour {
  ENGINE_REFLECT(MoveCtrl)

 public:
  float MoveSpeed() const { return moveSpeed; }
  void SetMoveSpeed(float v) { moveSpeed = v; }
  float NextWPDistance() const { return nextWPDistance; }
  engine::SceneObject* Target() const { return target.Get(); }
  const std::vector<engine::Vec3>& PathWaypoints() const { return path; }
  bool IsMoving() const;

  void LoadComponents() override;
  void OnCreated() override;
  // A target set while this component was not yet active (its character is activated first, its
  // children after) is asked for now.
  void OnActivated() override;
  void OnDeactivated() override;

  void SetTarget(engine::SceneObject* target, std::function<void()> OnMoveToTargetDone,
                 std::function<void(engine::Vec2)> OnDirection);
  void OnPathComplete(const engine::Path& p);

 private:
  // The answer to request `serial`: ignored when it reports an error.
  void UsePath(uint32_t serial, bool error, const std::vector<engine::Vec3>& waypoints);
  // Without a path requester (Seeker) on this object the character walks straight to the target; the
  // answer still comes on a later frame, as the service's would.
  engine::Sequence StraightPath(uint32_t serial, engine::Vec3 to);
  engine::Sequence Move();
  engine::SceneObject* Root() const;
  void RequestPath();

  engine::Ref<engine::Seeker> seeker;
  float moveSpeed = 2.0f;
  float nextWPDistance = 0.5f;
  engine::ObjectRef target;
  std::vector<engine::Vec3> path;  // waypoints of the last path received without error, start first
  engine::SequenceHandle moveSequence;
  std::function<void()> OnMoveToTargetDone;
  std::function<void(engine::Vec2)> OnDirection;
  // Which SetTarget the walked path answers: the arrival callback runs only for the latest request.
  uint32_t requestSerial = 0;
  uint32_t pathSerial = 0;
  engine::SequenceHandle straightSequence;
  bool requestPending = false;
  std::vector<engine::Vec3> straight;
};
