/*
 * Draws the chance first, then asks the spawner for a bubble on this character with a line of the
 * requested type.
 */
#include "game/core/CharConversationCtrl.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "game/core/ConversationSpawner.h"
#include "game/data/ConversationSO.h"

ENGINE_REGISTER_COMPONENT(CharConversationCtrl, BaseBehaviour) {
  t.Field("conversationSO", &CharConversationCtrl::conversationSO);
}

void CharConversationCtrl::ShowConversation(ConversationType type) {
  // The upper bound is exclusive: a draw of 14 speaks, 15 stays silent.
  if (engine::Random::Range(0, 100) >= 15) return;
  ConversationSpawner* spawner = ConversationSpawner::Instance();
  if (!spawner || !conversationSO) return;
  spawner->Spawn(Object(), conversationSO->GetConversation(type));
}
