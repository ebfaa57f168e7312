#pragma once
// The pool of speech bubbles. A bubble follows its character for 2 s of game time, then goes back.
#include <string_view>

#include "engine/core/Sequence.h"
#include "game/base/Spawner.h"

class ConversationCtrl;

class ConversationSpawner : public Spawner {
  ENGINE_REFLECT(ConversationSpawner)

 public:
  static ConversationSpawner* Instance() { return instance.Get(); }
  void OnCreated() override;

  using Spawner::Spawn;
  // A bubble over `target` showing `text`, given back 2 s later if it is still active. The timer runs
  // on the pool, so deactivating the pool drops it.
  ConversationCtrl* Spawn(engine::SceneObject* target, std::string_view text);
  // Drops the pending 2 s timers first, so a recalled bubble that is reused is not cut short.
  void DeSpawnAll() override;

 private:
  static engine::Ref<ConversationSpawner> instance;
  engine::Sequence DespawnLater(engine::ObjectRef bubble);
};
