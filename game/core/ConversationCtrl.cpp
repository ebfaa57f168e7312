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

void ConversationCtrl::Follow() {
  engine::SceneObject* t = target.Get();
  if (!t) return;
  const engine::Vec3 base = t->Position() - vector;
  Object()->SetPosition(base);
  // Clear of the order bubbles and of the speech bubbles out before this one (the older stays put).
  engine::Rect mine;
  if (!BubbleLayout::DrawnRect(Object(), mine)) return;
  std::vector<engine::Rect>& taken = taken_;
  taken.clear();
  engine::Rect r;
  if (const engine::SceneObject* holder = Object()->Parent())
    for (size_t i = 0; i < holder->ChildCount() && holder->Child(i) != Object(); ++i)
      if (const engine::SceneObject* other = holder->Child(i);
          other->ActiveSelf() && other->GetComponent<ConversationCtrl>() && BubbleLayout::DrawnRect(other, r))
        taken.push_back(r);
  if (const CustomerOrderBubbleSpawner* orders = CustomerOrderBubbleSpawner::Instance())
    if (const engine::SceneObject* holder = orders->Holder())
      for (size_t i = 0; i < holder->ChildCount(); ++i)
        if (const engine::SceneObject* order = holder->Child(i);
            order->ActiveSelf() && BubbleLayout::DrawnRect(order, r))
          taken.push_back(r);
  const float lift = BubbleLayout::Lift(mine, taken);
  if (lift > 0.0f) Object()->SetPosition(base + engine::Vec3{0.0f, lift, 0.0f});
}
