#pragma once
// A character that can say a random line in a speech bubble (15 draws in 100).
#include "game/base/BaseBehaviour.h"
#include "game/data/ConversationType.h"

class ConversationSO;

class CharConversationCtrl : public BaseBehaviour {
  ENGINE_REFLECT(CharConversationCtrl)

 public:
  ::ConversationSO* ConversationSO() const { return conversationSO; }
  void SetConversationSO(::ConversationSO* v) { conversationSO = v; }

 protected:
  void ShowConversation(ConversationType type);

 private:
  ::ConversationSO* conversationSO = nullptr;
};
