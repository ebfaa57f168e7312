/*
 * Shows a line of speech over a character by taking a bubble from the pool, setting it up and
 * starting a timer that hands it back.
 */
#include "game/core/ConversationSpawner.h"

#include "engine/core/Fields.h"
#include "game/core/ConversationCtrl.h"

ENGINE_REGISTER_COMPONENT(ConversationSpawner, Spawner) {}

engine::SceneSingleton<ConversationSpawner> ConversationSpawner::instance;

void ConversationSpawner::OnCreated() {
  Spawner::OnCreated();
  if (!instance) instance = this;
}

ConversationCtrl* ConversationSpawner::Spawn(engine::SceneObject* target, std::string_view text) {
  if (!target) return nullptr;
  engine::SceneObject* obj = Spawner::Spawn(target->Position());
  if (!obj) return nullptr;
  ConversationCtrl* bubble = obj->GetComponent<ConversationCtrl>();
  if (bubble) {
    bubble->SetTarget(target);
    bubble->SetText(text);
  }
  // Target and text are set before activation, so the bubble does not appear with the text of its
  // last use.
  obj->SetActive(true);
  if (ActiveInScene()) StartSequence(DespawnLater(obj));
  return bubble;
}

engine::Sequence ConversationSpawner::DespawnLater(engine::ObjectRef bubble) {
  co_await engine::WaitSeconds(2.0);
  // The bubble may have been destroyed or recalled during the wait; then there is nothing to hand
  // back.
  if (bubble && bubble->ActiveInScene()) Despawn(bubble.Get());
}

void ConversationSpawner::DeSpawnAll() {
  StopAllSequences();
  Spawner::DeSpawnAll();
}
