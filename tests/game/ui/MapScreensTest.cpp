// The map: restaurants of the current city bound in order, reached ones unlocked, the scroll position
// by the restaurant index, the shop entry past the very first restaurant, the entry and exit buttons,
// items beyond the city's restaurants, the "you are here" mark, and the journey to the next city from a
// finished last restaurant.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameManager.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/ui/MapPopup.h"
#include "game/ui/RenovateConfirmPopup.h"
#include "game/ui/RestaurantItem.h"
#include "game/ui/RestaurantItemCtrl.h"
#include "tests/game/e2e/Screens2Popups.h"
#include "tests/game/e2e/Screens2World.h"

namespace {

// Opens the map popup in small worlds of named restaurants and checks what each item, page and
// button shows for the saved city and restaurant. Start registers the popups and the map button,
// saves the position and only then starts the scene; Open taps the button and keeps the item list
// that Item, Unlocked and Locked read. Tests therefore call Start, then Open, then look at items.
// Two tests build their own worlds, one for each case, because they need other restaurants or
// another popup layout.
class MapScreensTest : public ::testing::Test {
 protected:
  // City 0 has five restaurants and city 1 three, while the map is built with five items, so city
  // 0 fills the list and city 1 leaves two items over. Both indices count from 0.
  void Start(int city, int restaurant) {
    s.Game({{"Alpha", "Bravo", "Charlie", "Delta", "Echo"}, {"Foxtrot", "Golf", "Hotel"}});
    s.Popup("MAP", "MapPopup", screens2::MapPopupJson("Cities", 5));
    s.Popup("RENOVATE_CONFIRM", "RenovateConfirmPopup", screens2::RenovateConfirmPopupJson());
    s.Popup("LOADING_RENOVATE", "LoadingRenovatePopup", screens2::LoadingRenovatePopupJson());
    s.CanvasChild(screens2::ButtonNode("MapButton", "MapButton", 0, -800));
    Prefs::SetCity(city);
    Prefs::SetRestaurant(restaurant);
    ASSERT_TRUE(s.Start()) << s.Error();
    s.Frames(2);
  }
  // Uses EXPECT because gtest's fatal ASSERT macros can't be used in a function that returns a
  // value; callers check the returned pointer themselves. `list` is refreshed on each successful
  // opening.
  MapPopup* Open() {
    EXPECT_TRUE(s.Tap("MapButton"));
    auto* map = s.PopupOf<MapPopup>(PopupName::MAP);
    if (map) list = map->Object()->GetComponentInChildren<RestaurantItemCtrl>();
    return map;
  }
  RestaurantItem* Item(size_t i) { return list->RestaurantItems()[i].Get(); }
  // Looks at both faces, so an item showing both or neither counts as neither unlocked nor locked.
  // An item that is itself hidden falls in that last group.
  bool Unlocked(size_t i) { return Item(i)->UnlockGo()->ActiveInScene() && !Item(i)->LockGo()->ActiveInScene(); }
  bool Locked(size_t i) { return !Item(i)->UnlockGo()->ActiveInScene() && Item(i)->LockGo()->ActiveInScene(); }

  Screens2World s;
  // Null until Open has found the map; the item helpers must not be used before that.
  RestaurantItemCtrl* list = nullptr;
};

TEST_F(MapScreensTest, InRestaurantTwoTheFirstThreeAreUnlockedAndTheListSitsAtTheBottom) {
  Start(0, 2);
  MapPopup* map = Open();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(list->RestaurantItems().size(), 5u);
  // An item is unlocked when its index is at most the saved restaurant: with 2 saved, items 0, 1
  // and 2 are open and 3 and 4 locked.
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Unlocked(i)) << i;
  for (size_t i = 3; i < 5; ++i) EXPECT_TRUE(Locked(i)) << i;
  EXPECT_FLOAT_EQ(list->GetScrollRect()->VerticalNormalizedPosition(), 0.0f);
  EXPECT_FLOAT_EQ(list->GetScrollRect()->HorizontalNormalizedPosition(), 0.0f);
  // Every label of an item (also the one under the inactive lock face) and its picture.
  ASSERT_EQ(Item(3)->NameText().size(), 1u);  // the lock face was inactive when the item was made
  EXPECT_EQ(Item(3)->NameText()[0]->GetText(), "Delta");
  EXPECT_EQ(Item(4)->Image()->GetSprite()->Name(), "EchoThumb");
  EXPECT_TRUE(map->ShopButton()->ActiveInScene());
}

TEST_F(MapScreensTest, FromRestaurantThreeOnTheListIsScrolledToTheTop) {
  Start(0, 3);
  ASSERT_NE(Open(), nullptr);
  // One restaurant further than the test above, and the position jumps from 0 (bottom) to 1 (top).
  EXPECT_FLOAT_EQ(list->GetScrollRect()->VerticalNormalizedPosition(), 1.0f);
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(Unlocked(i)) << i;
  EXPECT_TRUE(Locked(4));
}

TEST_F(MapScreensTest, TheFirstRestaurantOfTheFirstCityHidesTheShopEntry) {
  struct Case {
    int city;
    int restaurant;
    bool shop;
  };
  // The entry is hidden only when both indices are 0; {1, 0} shows that a first restaurant in a
  // later city keeps it.
  for (const Case c : {Case{0, 0, false}, Case{0, 1, true}, Case{1, 0, true}}) {
    Screens2World world;
    world.Game({{"Alpha", "Bravo"}, {"Charlie"}});
    world.Popup("MAP", "MapPopup", screens2::MapPopupJson("Cities", 2));
    Prefs::SetCity(c.city);
    Prefs::SetRestaurant(c.restaurant);
    ASSERT_TRUE(world.Start()) << world.Error();
    // Shown through the popup manager's name, as this world has no map button to tap.
    auto* map = dynamic_cast<MapPopup*>(world.Show(PopupName::MAP));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->ShopButton()->ActiveInScene(), c.shop) << c.city << "/" << c.restaurant;
  }
}

TEST_F(MapScreensTest, ASecondCityShowsItsOwnRestaurantsAndHidesTheItemsItHasNoRestaurantFor) {
  Start(1, 0);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Item(0)->NameText()[0]->GetText(), "Foxtrot");
  EXPECT_TRUE(Unlocked(0));
  EXPECT_TRUE(Locked(2));
  EXPECT_EQ(Item(2)->NameText()[0]->GetText(), "Hotel");
  // City 1 ends at index 2, so items 3 and 4 have nothing to bind and are hidden altogether rather
  // than shown locked.
  EXPECT_FALSE(Item(3)->Object()->ActiveInScene());
  EXPECT_FALSE(Item(4)->Object()->ActiveInScene());
}

TEST_F(MapScreensTest, TheMapIsReboundOnEveryShowing) {
  Start(0, 0);
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(Locked(1));
  ASSERT_TRUE(s.Tap("ExitMapButton"));
  EXPECT_FALSE(s.PopupOf<MapPopup>(PopupName::MAP)->Object()->ActiveInScene());
  // Only the saved index changes while the map is closed, so item 1 can turn unlocked only if the
  // next showing reads the progress again.
  Prefs::SetRestaurant(1);
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(Unlocked(1));
  EXPECT_TRUE(Locked(2));
}

TEST_F(MapScreensTest, TheMarkShowsWhereThePlayerIsAndAnEarlierRestaurantOffersNoJourney) {
  Start(0, 2);
  MapPopup* map = Open();
  ASSERT_NE(map, nullptr);
  // Compares each item with index 2, so a second mark left on another item fails as well as a
  // missing one.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Item(i)->HereGo()->ActiveInScene(), i == 2) << i;
  EXPECT_FALSE(map->NextCityPanel()->ActiveInScene()) << "not the city's last restaurant";
}

TEST_F(MapScreensTest, TravellingAsksFirstThenOpensTheNextCitysFirstRestaurant) {
  Start(0, 4);     // the city's last restaurant, finished: it has no upgrades and no playing dish
  s.Seconds(1.2);  // the upgrade list is loaded
  MapPopup* map = Open();
  EXPECT_TRUE(Item(4)->HereGo()->ActiveInScene());
  ASSERT_TRUE(map->NextCityPanel()->ActiveInScene());
  EXPECT_NE(std::string(map->NextCityText()->GetText()).find("City1"), std::string::npos);
  ASSERT_TRUE(s.Tap("TravelButton"));
  auto* question = s.PopupOf<RenovateConfirmPopup>(PopupName::RENOVATE_CONFIRM);
  ASSERT_NE(question, nullptr);
  const std::string words(question->MessageText()->GetText());
  // rfind with start position 0 can match only at the very beginning, which makes this a "starts
  // with" check.
  EXPECT_EQ(words.rfind("Travel on to City1?", 0), 0u) << words;
  EXPECT_NE(words.find("vault bonuses"), std::string::npos) << words;
  // Leaves time for a delayed move to happen, so an unchanged city means the journey is really
  // waiting for the answer.
  s.Seconds(1);
  EXPECT_EQ(Prefs::City(), 0) << "nothing moves before the confirm";

  ASSERT_TRUE(s.Tap(question->ConfirmButton()->Object()));
  EXPECT_FALSE(map->Object()->ActiveInScene());
  // The map closes at once on confirming, but the new city is checked only after this wait, which
  // gives the journey time to finish.
  s.Seconds(1.5);
  EXPECT_EQ(Prefs::City(), 1);
  EXPECT_EQ(Prefs::Restaurant(), 0);
  EXPECT_EQ(GameManager::Instance()->RestaurantSO()->Name(), "Foxtrot");
}

TEST_F(MapScreensTest, TheLastRestaurantOfTheLastCityOffersNoJourney) {
  Start(1, 2);
  // The same wait as in the travelling test, so that a hidden panel here comes from there being no
  // next city and not from looking too early.
  s.Seconds(1.2);
  MapPopup* map = Open();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(Item(2)->HereGo()->ActiveInScene());
  EXPECT_FALSE(map->NextCityPanel()->ActiveInScene());
}

TEST(MapPagesTest, TheSavedCitysPageIsShownAndTheOthersHiddenBeforeTheyBind) {
  struct Case {
    int city;
    size_t page;  // past the last page, the last page shows
    const char* thumb;
  };
  // Two pages serve three cities. City 2 has no page of its own and falls back to page 1, yet must
  // show DeltaThumb: the page is bound to the saved city, not to the city matching its own index.
  for (const Case c : {Case{0, 0, "AlphaThumb"}, Case{1, 1, "CharlieThumb"}, Case{2, 1, "DeltaThumb"}}) {
    Screens2World s;
    s.Game({{"Alpha", "Bravo"}, {"Charlie"}, {"Delta"}});
    // Builds one page holding a list with a single item. The item is referenced by its path from
    // the page, such as City0/List/Item, so the two pages don't pick up each other's items.
    auto page = [](const std::string& name, bool active) {
      return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
             R"(, "components": [{"class": "RectTransform"}], "children": [
               {"name": "List", "components": [{"class": "RectTransform"}, {"class": "RestaurantItemCtrl", "citySO": "Cities",
                                               "restaurantItems": [")" +
             name + R"(/List/Item"]}],
                "children": [{"name": "Item", "components": [{"class": "RectTransform"}, {"class": "RestaurantItem"}],
                              "children": [{"name": "Thumb", "components": [{"class": "Image"}]}]}]}]})";
    };
    s.Popup("MAP", "MapPopup",
            R"({"name": "MapPopup", "components": [{"class": "RectTransform"},
        {"class": "MapPopup", "cityMaps": ["City0", "City1"]}], "children": [)" +
                page("City0", true) + ", " + page("City1", false) + "]}");
    Prefs::SetCity(c.city);
    Prefs::SetRestaurant(0);
    ASSERT_TRUE(s.Start()) << s.Error();
    auto* map = dynamic_cast<MapPopup*>(s.Show(PopupName::MAP));
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->CityMaps().size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(map->CityMaps()[i]->ActiveInScene(), i == c.page) << c.city;
    auto* list = map->CityMaps()[c.page]->GetComponentInChildren<RestaurantItemCtrl>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->RestaurantItems().size(), 1u);
    ASSERT_NE(list->RestaurantItems()[0]->Image()->GetSprite(), nullptr) << c.city;
    EXPECT_EQ(list->RestaurantItems()[0]->Image()->GetSprite()->Name(), c.thumb);

    // Renovated into the next city while the map was closed: the other page shows, bound to it.
    ASSERT_NE(PopupManager::Instance()->HidePopup(PopupName::MAP), nullptr);
    // City 0 moves on to 1, and cities 1 and 2 go back to 0, so the page changes in all three
    // cases: 0 to 1, 1 to 0 and 1 to 0.
    const int next = c.city == 0 ? 1 : 0;
    Prefs::SetCity(next);
    s.Show(PopupName::MAP);
    const size_t nextPage = next == 0 ? 0 : 1;
    EXPECT_TRUE(map->CityMaps()[nextPage]->ActiveInScene());
    EXPECT_FALSE(map->CityMaps()[1 - nextPage]->ActiveInScene());
    list = map->CityMaps()[nextPage]->GetComponentInChildren<RestaurantItemCtrl>();
    ASSERT_EQ(list->RestaurantItems().size(), 1u);
    // Checks the picture as well as the page, since the right page could still carry the binding
    // of the city shown before.
    EXPECT_EQ(list->RestaurantItems()[0]->Image()->GetSprite()->Name(), next == 0 ? "AlphaThumb" : "CharlieThumb");
  }
}

}  // namespace
