/*
 * Picks a random speech line for a conversation type and can fill the asset with built-in staff or
 * customer lines. A lookup stops at the first entry of the type, so a second entry of that type is
 * never reached.
 */
#include "game/data/ConversationSO.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"

ENGINE_REGISTER_RECORD(Conversation, void) {
  t.Field("type", &Conversation::type).Field("conversations", &Conversation::conversations);
}
ENGINE_REGISTER_ASSET(ConversationSO, engine::Asset) { t.Field("conversations", &ConversationSO::conversations); }

const std::string& ConversationSO::GetConversation(ConversationType type) const {
  // Static because the method returns a reference, which must stay valid after the call.
  static const std::string none;
  for (const Conversation& c : conversations) {
    if (c.Type() != type) continue;
    const auto& lines = c.Conversations();
    // The content check refuses empty line lists; an empty one here still must not crash.
    if (lines.empty()) return none;
    // The line count is passed as the upper bound, so this relies on Range excluding it: 4 lines
    // give indices 0 to 3.
    return lines[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(lines.size())))];
  }
  return none;
}

void ConversationSO::LoadStaffConversations() {
  // Replaces the whole list, so customer entries in the same asset are lost and their types then
  // give the empty text. References handed out by GetConversation earlier no longer hold.
  conversations = {
      {ConversationType::STAFF_DONE, {"See you!", "Thanks a lot!", "You’re welcome", "Have a nice day!"}},
      {ConversationType::STAFF_ORDER,
       {"Long time no see.", "Let's get started", "Hello, nice to meet you!", "I’m very glad to be able to help you"}},
      {ConversationType::STAFF,
       {"I need a break", "I'm so sleepy", "I am behind you", "I think that’s quite pretty, don’t you?",
        "I have a high income", "I’m always willing to learn and receive feedback.", "Have you completed your task?",
        "I usually sleep in on weekends", "I want to be lazy", "I want to go on a picnic", "I am coming"}},
  };
}

void ConversationSO::LoadCustomerConversations() {
  // Also a full replacement: run after the staff fill on one asset, it leaves only the two
  // customer types.
  conversations = {
      {ConversationType::CUSTOMER_DONE,
       {"Good service", "So delicious", "10 point for the store", "Thank a lot", "You are so kind!", "Good luck",
        "This is a wonderful meal"}},
      {ConversationType::CUSTOMER_BEGIN,
       {"I'm Starving", "This is too cold", "Good morning!", "This store's food is great",
        "I do envy you. You’re so beautiful", "This restaurant has famous people", "Let’s talk more another time!",
        "I’m so hungry!", "I want to adopt good habits.", "I think I have a healthy diet.", "I’m a picky eater.",
        "I had to work overtime last night", "I saw the store on TV"}},
  };
}
