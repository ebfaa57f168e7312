#pragma once
// Speech-bubble lines: one list per conversation type. The game uses one asset for staff and one for
// customers; the fill operations are authoring tools (the running game only reads).
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Reflection.h"
#include "game/data/ConversationType.h"

class Conversation {
  ENGINE_REFLECT(Conversation)

 public:
  Conversation() = default;
  Conversation(ConversationType type_, std::vector<std::string> conversations_)
      : type(type_), conversations(std::move(conversations_)) {}
  ConversationType Type() const { return type; }
  void SetType(ConversationType v) { type = v; }
  const std::vector<std::string>& Conversations() const { return conversations; }
  void SetConversations(std::vector<std::string> v) { conversations = std::move(v); }

 private:
  ConversationType type = ConversationType::CUSTOMER_BEGIN;
  std::vector<std::string> conversations;
};

class ConversationSO : public engine::Asset {
  ENGINE_REFLECT(ConversationSO)

 public:
  const std::vector<Conversation>& Conversations() const { return conversations; }
  void SetConversations(std::vector<Conversation> v) { conversations = std::move(v); }

  // A line of the first entry of that type, drawn uniformly; the empty text when no entry has it.
  // The line lives in the asset (assets live for the whole run), so asking allocates nothing.
  const std::string& GetConversation(ConversationType type) const;
  void LoadStaffConversations();
  void LoadCustomerConversations();

 private:
  std::vector<Conversation> conversations;
};
