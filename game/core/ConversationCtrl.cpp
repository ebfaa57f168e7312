/*
 * Places a speech bubble anew each frame from its target's position, then raises it clear of other
 * bubbles. Follow does the placing, and FindDrawn keeps a cached list of the renderers to avoid.
 * The target must be set for every use, since deactivation drops it and Follow does nothing
 * without one.
 */
#include "game/core/ConversationCtrl.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "game/core/BubbleLayout.h"
#include "game/core/CustomerOrderBubbleSpawner.h"

ENGINE_REGISTER_COMPONENT(ConversationCtrl, BaseBehaviour) {
  t.Field("text", &ConversationCtrl::text).Field("vector", &ConversationCtrl::vector);
}

void ConversationCtrl::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!text) text = Object()->GetComponentInChildren<engine::Text>(true);
}

void ConversationCtrl::OnFrame() { Follow(); }

void ConversationCtrl::OnDeactivated() {
  BaseBehaviour::OnDeactivated();
  target.Reset();
}

void ConversationCtrl::SetTarget(engine::SceneObject* t) { target = t; }

void ConversationCtrl::SetText(std::string_view s) {
  if (text) text->SetText(s);
}

void ConversationCtrl::FindDrawn() {
  const engine::SceneObject* holder = Object()->Parent();
  const CustomerOrderBubbleSpawner* orders = CustomerOrderBubbleSpawner::Instance();
  const engine::SceneObject* ordersHolder = orders ? orders->Holder() : nullptr;
  const uint64_t version = GetScene()->LookupVersion();
  if (version == drawnVersion_ && holder == drawnHolder_ && ordersHolder == drawnOrders_) return;
  drawnVersion_ = version;
  drawnHolder_ = holder;
  drawnOrders_ = ordersHolder;
  mine_ = BubbleLayout::DrawnBy(Object());
  // Only earlier siblings count, so no two speech bubbles push each other: of A, B and C in child
  // order, A avoids neither, B avoids A, and C avoids both.
  others_.clear();
  // The speech bubbles out before this one (the older stays put), then every order bubble.
  if (holder)
    for (size_t i = 0; i < holder->ChildCount() && holder->Child(i) != Object(); ++i)
      if (const engine::SceneObject* other = holder->Child(i);
          other->ActiveSelf() && other->GetComponent<ConversationCtrl>())
        if (const engine::SpriteRenderer* r = BubbleLayout::DrawnBy(other)) others_.push_back(r);
  if (ordersHolder)
    for (size_t i = 0; i < ordersHolder->ChildCount(); ++i)
      if (const engine::SceneObject* order = ordersHolder->Child(i); order->ActiveSelf())
        if (const engine::SpriteRenderer* r = BubbleLayout::DrawnBy(order)) others_.push_back(r);
}

void ConversationCtrl::Follow() {
  engine::SceneObject* t = target.Get();
  if (!t) return;
  const engine::Vec3 base = t->Position() - vector;
  // Put back at the unlifted spot before measuring, or last frame's lift would be part of the
  // rectangle. With the default offset, a target at y 1.00 gives 0.95 here; a lift of 0.30 then
  // makes 1.25, and the next frame starts from 0.95 again.
  Object()->SetPosition(base);
  // Clear of the order bubbles and of the speech bubbles out before this one.
  FindDrawn();
  engine::Rect mine;
  if (!BubbleLayout::RectOf(mine_, mine)) return;
  std::vector<engine::Rect>& taken = taken_;
  taken.clear();
  engine::Rect r;
  for (const engine::SpriteRenderer* other : others_)
    if (BubbleLayout::RectOf(other, r)) taken.push_back(r);
  const float lift = BubbleLayout::Lift(mine, taken);
  if (lift > 0.0f) Object()->SetPosition(base + engine::Vec3{0.0f, lift, 0.0f});
}
