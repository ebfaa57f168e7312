#include "game/core/MoveCtrl.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"

ENGINE_REGISTER_COMPONENT(MoveCtrl, BaseBehaviour) {
  t.Field("seeker", &MoveCtrl::seeker).Field("moveSpeed", &MoveCtrl::moveSpeed);
}

void MoveCtrl::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!seeker) seeker = Object()->GetComponent<engine::Seeker>();
}

void MoveCtrl::OnCreated() {
  BaseBehaviour::OnCreated();
  // Room for the longest paths of a restaurant, so receiving one never allocates in play.
  path.reserve(64);
}

engine::SceneObject* MoveCtrl::Root() const {
  engine::SceneObject* self = Object();
  return self->Parent() ? self->Parent() : self;
}

bool MoveCtrl::IsMoving() const { return IsRunning(moveSequence); }

void MoveCtrl::SetTarget(engine::SceneObject* newTarget, std::function<void()> onMoveToTargetDone,
                         std::function<void(engine::Vec2)> onDirection) {
  target = newTarget;
  OnMoveToTargetDone = std::move(onMoveToTargetDone);
  OnDirection = std::move(onDirection);
  ++requestSerial;
  // A character being activated has its mover activated after its own components: keep the request
  // for then. A character that is not in play at all (in its pool) asks for nothing.
  requestPending = ActiveInScene() || Root()->ActiveInScene();
  if (ActiveInScene()) RequestPath();
}

void MoveCtrl::OnActivated() {
  BaseBehaviour::OnActivated();
  if (requestPending) RequestPath();
}

void MoveCtrl::OnDeactivated() {
  BaseBehaviour::OnDeactivated();
  requestPending = false;
}

void MoveCtrl::RequestPath() {
  requestPending = false;
  engine::SceneObject* to = target.Get();
  if (!to) return;
  if (engine::Seeker* s = seeker.Get()) {
    s->StartPath(Root()->Position(), to->Position(), [this](const engine::Path& p) { OnPathComplete(p); });
    return;
  }
  StopSequence(straightSequence);
  straightSequence = StartSequence(StraightPath(requestSerial, to->Position()));
}

void MoveCtrl::OnPathComplete(const engine::Path& p) {
  // The seeker answers only its latest request, which is the latest target's.
  UsePath(requestSerial, p.error, p.waypoints);
}

engine::Sequence MoveCtrl::StraightPath(uint32_t serial, engine::Vec3 to) {
  co_await engine::NextFrame();
  straight.clear();
  straight.push_back(Root()->Position());
  straight.push_back(to);
  UsePath(serial, false, straight);
}

void MoveCtrl::UsePath(uint32_t serial, bool error, const std::vector<engine::Vec3>& waypoints) {
  if (error || serial != requestSerial) return;
  path.assign(waypoints.begin(), waypoints.end());
  pathSerial = serial;
  StopSequence(moveSequence);
  if (ActiveInScene()) moveSequence = StartSequence(Move());
}

engine::Sequence MoveCtrl::Move() {
  size_t currentWP = 0;
  engine::SceneObject* root = Root();
  for (;;) {
    if (currentWP >= path.size()) {
      // The end of an old path while a newer request is still unanswered: that request's callback
      // belongs to its own path, so nothing runs here.
      if (pathSerial == requestSerial && OnMoveToTargetDone) {
        // The callback may start a new walk that replaces this sequence; run it last.
        auto done = OnMoveToTargetDone;
        done();
      }
      co_return;
    }
    const engine::Vec3 pos = root->Position();
    const engine::Vec3 wp = path[currentWP];
    const engine::Vec2 dir = engine::Vec2(wp.x - pos.x, wp.y - pos.y).Normalized();
    // Direction times speed, then times the frame time, in 32-bit floats: the walk's own step
    // rounding, so a walk lands on the same spots to the last bit.
    const float dt = static_cast<float>(GetScene()->DeltaTime());
    root->SetPosition({pos.x + dir.x * moveSpeed * dt, pos.y + dir.y * moveSpeed * dt, pos.z});
    const engine::Vec3 moved = root->Position();
    const float d = engine::Vec2::Distance({moved.x, moved.y}, {wp.x, wp.y});
    const bool last = currentWP + 1 == path.size();
    if ((d < nextWPDistance && !last) || (d <= 0.1f && last)) ++currentWP;
    if (OnDirection) OnDirection(dir);
    co_await engine::NextFrame();
  }
}
