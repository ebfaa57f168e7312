// Speech lines: the built-in lists, the draw among the lines of the first entry of a type, and the
// empty text for a type the asset does not have.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/data/ConversationSO.h"

namespace {

// Keeps the order of the entries and any repeated types, so a comparison with its result checks
// both.
std::vector<ConversationType> TypesOf(const ConversationSO& so) {
  std::vector<ConversationType> types;
  for (const Conversation& c : so.Conversations()) types.push_back(c.Type());
  return types;
}

// Collects the distinct lines from repeated draws. The result shows which lines can come up, not
// how often.
std::set<std::string> Drawn(const ConversationSO& so, ConversationType type, int times) {
  std::set<std::string> seen;
  for (int i = 0; i < times; ++i) seen.insert(so.GetConversation(type));
  return seen;
}

class ConversationSOTest : public ::testing::Test {
 protected:
  // Reseeding before each test makes the draws repeatable, whichever tests ran earlier.
  void SetUp() override { engine::Random::Seed(7); }
};

TEST_F(ConversationSOTest, BuiltInStaffAndCustomerListsComeInTheirOrder) {
  ConversationSO staff;
  staff.LoadStaffConversations();
  EXPECT_EQ(TypesOf(staff), (std::vector<ConversationType>{ConversationType::STAFF_DONE, ConversationType::STAFF_ORDER,
                                                           ConversationType::STAFF}));
  // The size is asserted, not just expected, because the lines below index into the list.
  ASSERT_EQ(staff.Conversations().size(), 3u);
  EXPECT_EQ(staff.Conversations()[0].Conversations().size(), 4u);
  EXPECT_EQ(staff.Conversations()[1].Conversations().size(), 4u);
  EXPECT_EQ(staff.Conversations()[2].Conversations().size(), 11u);
  // Straight and typographic apostrophes are kept as written.
  EXPECT_EQ(staff.Conversations()[0].Conversations()[2], "You\u2019re welcome");
  EXPECT_EQ(staff.Conversations()[1].Conversations()[1], "Let's get started");

  ConversationSO customers;
  customers.LoadCustomerConversations();
  EXPECT_EQ(TypesOf(customers),
            (std::vector<ConversationType>{ConversationType::CUSTOMER_DONE, ConversationType::CUSTOMER_BEGIN}));
  ASSERT_EQ(customers.Conversations().size(), 2u);
  EXPECT_EQ(customers.Conversations()[0].Conversations().size(), 7u);
  EXPECT_EQ(customers.Conversations()[1].Conversations().size(), 13u);
  EXPECT_EQ(customers.Conversations()[1].Conversations().front(), "I'm Starving");
  EXPECT_EQ(customers.Conversations()[1].Conversations().back(), "I saw the store on TV");
}

TEST_F(ConversationSOTest, EveryIdleStaffLineIsDrawnAndNothingElse) {
  ConversationSO staff;
  staff.LoadStaffConversations();
  // Entry 2 is the STAFF entry with its 11 lines. The reference stays valid because the list is
  // not changed while it is in use.
  const std::vector<std::string>& lines = staff.Conversations()[2].Conversations();
  EXPECT_EQ(Drawn(staff, ConversationType::STAFF, 500), std::set<std::string>(lines.begin(), lines.end()));
}

TEST_F(ConversationSOTest, ATypeTheAssetDoesNotHaveGivesTheEmptyText) {
  ConversationSO staff;
  staff.LoadStaffConversations();
  // The staff lists have no customer entry, and the next object has no entries at all. Both
  // lookups give empty text, so a caller needs no check beforehand.
  EXPECT_EQ(staff.GetConversation(ConversationType::CUSTOMER_BEGIN), "");
  EXPECT_EQ(ConversationSO().GetConversation(ConversationType::STAFF), "");
}

TEST_F(ConversationSOTest, OnlyTheFirstEntryOfATypeIsUsed) {
  ConversationSO so;
  // Two entries share the type STAFF. If their lines were pooled, "second" would almost surely
  // turn up within 100 draws.
  so.SetConversations({{ConversationType::STAFF, {"first a", "first b"}},
                       {ConversationType::STAFF, {"second"}},
                       {ConversationType::STAFF_DONE, {"done"}}});
  EXPECT_EQ(Drawn(so, ConversationType::STAFF, 100), (std::set<std::string>{"first a", "first b"}));
  // The search has to pass both STAFF entries to reach this one, and with a single line the draw
  // has one possible result.
  EXPECT_EQ(so.GetConversation(ConversationType::STAFF_DONE), "done");
}

}  // namespace
