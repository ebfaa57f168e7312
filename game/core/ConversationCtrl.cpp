#include "game/core/ConversationCtrl.h"

#include "engine/core/Fields.h"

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
  if (engine::SceneObject* t = target.Get()) Object()->SetPosition(t->Position() - vector);
}
