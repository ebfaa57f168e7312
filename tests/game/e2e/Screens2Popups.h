#pragma once
// Small popup templates with the contract names of the vault, renovation, map, settings and rating
// screens, for the unit tests (the real templates are checked against the same names by the content
// test). Every button has a rectangle of its own, apart from the others, so a test can tap it.
#include <string>

namespace screens2 {

// A rectangle: `x`, `y` offsets from the parent's centre, 160 × 160 unless given.
inline std::string Rect(int x, int y, int w = 160, int h = 160) {
  return R"({"class": "RectTransform", "anchoredPosition": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(], "sizeDelta": [)" + std::to_string(w) + ", " + std::to_string(h) + "]}";
}
inline std::string Stretch() {
  return R"({"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})";
}
// A button object `name` carrying `cls`, at (x, y), with `children`.
inline std::string ButtonNode(const std::string& name, const std::string& cls, int x, int y,
                              const std::string& children = "") {
  return R"({"name": ")" + name + R"(", "components": [)" + Rect(x, y) + R"(, {"class": "Button"}, {"class": ")" + cls +
         R"("}], "children": [)" + children + "]}";
}
inline std::string TextNode(const std::string& name) {
  return R"({"name": ")" + name + R"(", "components": [{"class": "Text"}]})";
}
inline std::string ImageNode(const std::string& name, const std::string& children = "") {
  return R"({"name": ")" + name + R"(", "components": [{"class": "Image"}], "children": [)" + children + "]}";
}
inline std::string GemFaces() {
  return R"({"name": "FreeUnlock"}, {"name": "GemUnlock", "children": [)" + TextNode("GemText") + "]}";
}

// VAULT: a grid of tiles (template under "Template", copies under "Content"), the unlock panel.
inline std::string VaultPopupJson() {
  return R"({"name": "VaultPopup", "components": [)" + Stretch() + R"(, {"class": "VaultPopup"}], "children": [
    {"name": "Grid", "components": [)" +
         Rect(0, 300, 1000, 800) + R"(, {"class": "VaultGenerateItem"}], "children": [
      {"name": "Template", "children": [
        {"name": "Tile", "components": [)" +
         Rect(0, 0, 150, 150) + R"(, {"class": "Button"}, {"class": "VaultItem"},
                                        {"class": "OpenDetailVaultButton"}], "children": [
          {"name": "Lock"},
          {"name": "Unlock", "children": [)" +
         ImageNode("VaultImage") + ", " + TextNode("LevelText") + R"(]}]}]},
      {"name": "Content", "components": [{"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                          "sizeDelta": [0, 0]},
                                         {"class": "GridLayoutGroup", "cellSize": [150, 150], "spacing": [20, 20],
                                          "constraint": "FixedColumnCount", "constraintCount": 4}]}]},
    {"name": "UnlockPanel", "components": [)" +
         Rect(0, -500, 600, 300) + R"(], "children": [)" +
         ButtonNode("UnlockVaultButton", "UnlockVaultButton", 0, 0, GemFaces()) + R"(]},)" +
         ButtonNode("ExitVaultButton", "ExitVaultButton", 400, 850) + "]}";
}

// VAULT_DETAIL: texts, arrow, thumbnail, the upgrade button with its faces and "Max".
inline std::string DetailVaultPopupJson() {
  return R"({"name": "DetailVaultPopup", "components": [)" + Stretch() +
         R"(, {"class": "DetailVaultPopup"}], "children": [
    {"name": "Panel", "components": [)" +
         Stretch() + R"(], "children": [)" + ImageNode("ThumbImage") + ", " + TextNode("TitleText") + ", " +
         TextNode("LevelText") + ", " + TextNode("DesText") + ", " + TextNode("ShortDesText") + ", " +
         TextNode("CurrentText") + ", " + ImageNode("ArrowImage") + ", " + TextNode("NextText") + ", " +
         ButtonNode("UpgradeVaultButton", "UpgradeVaultButton", 0, -400, GemFaces() + R"(, {"name": "Max"})") + ", " +
         ButtonNode("ExitDetailVaultButton", "ExitDetailVaultButton", 400, 700) + "]}]}";
}

// RENOVATE: before / after, price, coming soon, the confirm button, exit. `citySO` names the city list.
inline std::string RenovatePopupJson(const std::string& citySO) {
  return R"({"name": "RenovatePopup", "components": [)" + Stretch() + R"(, {"class": "RenovatePopup", "citySO": ")" +
         citySO + R"("}], "children": [)" + TextNode("RestaurantBeforeNameText") + ", " +
         TextNode("RestaurantAfterNameText") + ", " + TextNode("PriceText") + ", " + ImageNode("BeforeImage") + ", " +
         ImageNode("AfterImage") + R"(, {"name": "ComingSoonImage"}, )" +
         ButtonNode("UpgradeButton", "UpgradeRenovateButton", 0, -500) + ", " +
         ButtonNode("ExitRenovateButton", "ExitRenovateButton", 400, 700) + ", " + TextNode("KeptText") + ", " +
         TextNode("ChecklistTitle") + ", " + TextNode("UpgradesLine") + ", " + TextNode("DishesLine") + ", " +
         TextNode("GoldLine") + "]}";
}

// RENOVATE_CONFIRM: the question asked before a move, with its confirm and cancel buttons.
inline std::string RenovateConfirmPopupJson() {
  return R"({"name": "RenovateConfirmPopup", "components": [)" + Stretch() +
         R"(, {"class": "RenovateConfirmPopup"}], "children": [)" + TextNode("TitleText") + ", " +
         TextNode("MessageText") + ", " +
         ButtonNode("ConfirmButton", "ConfirmRenovateButton", 0, -300, TextNode("ConfirmLabel")) + ", " +
         ButtonNode("CancelButton", "CancelRenovateButton", 0, -600) + "]}";
}

inline std::string LoadingRenovatePopupJson(const std::string& loadingTime = "") {
  return R"({"name": "LoadingRenovatePopup", "components": [)" + Stretch() + R"(, {"class": "LoadingRenovatePopup")" +
         loadingTime + R"(}], "children": [)" +
         ImageNode("Bar", R"({"name": "Fill", "components": [{"class": "Image", "fillMethod": "Horizontal"}]})") + "]}";
}

// MAP: a scroll view whose content holds `items` restaurant items (each with Unlock, Lock, Thumb, two
// name labels and the "you are here" mark), the shop entry, the exit and the next city's panel.
inline std::string MapPopupJson(const std::string& citySO, int items) {
  std::string list;
  for (int i = 0; i < items; ++i)
    list += std::string(i ? ", " : "") + R"({"name": "Item)" + std::to_string(i) + R"(", "components": [)" +
            Rect(0, 0, 800, 400) + R"(, {"class": "RestaurantItem"}], "children": [
              {"name": "Unlock", "children": [)" +
            TextNode("UnlockName") + R"(]},
              {"name": "Lock", "active": false, "children": [)" +
            TextNode("LockedName") + R"(]},
              {"name": "Here", "active": false, "children": [)" +
            TextNode("HereText") + R"(]}, )" + ImageNode("Thumb") + "]}";
  return R"({"name": "MapPopup", "components": [)" + Stretch() + R"(, {"class": "MapPopup"}], "children": [
    {"name": "Scroll View", "components": [)" +
         Rect(0, 0, 1000, 1200) + R"(, {"class": "RectMask2D"},
        {"class": "ScrollRect", "content": "Scroll View/Content", "horizontal": false}], "children": [
      {"name": "Content", "components": [{"class": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                          "pivot": [0.5, 1], "sizeDelta": [0, 2400]},
                                         {"class": "VerticalLayoutGroup"}, {"class": "RestaurantItemCtrl", "citySO": ")" +
         citySO + R"("}], "children": [)" + list + R"(]}]},)" + R"({"name": "ShopButton", "components": [)" +
         Rect(-400, 850) + "]}, " + ButtonNode("ExitMapButton", "ExitMapButton", 400, 850) +
         R"(, {"name": "NextCityPanel", "active": false, "children": [)" + TextNode("NextCityText") + ", " +
         ButtonNode("TravelButton", "TravelButton", 0, -850) + "]}]}";
}

// SETTING: the three switches (first child "On", second "Off"), the version line, exit.
inline std::string SettingPopupJson() {
  const std::string faces = R"({"name": "On"}, {"name": "Off"})";
  return R"({"name": "SettingPopup", "components": [)" + Stretch() + R"(, {"class": "SettingPopup"}], "children": [)" +
         ButtonNode("MusicSwitch", "MusicSwitch", 0, 300, faces) + ", " +
         ButtonNode("SoundSwitch", "SoundSwitch", 0, 0, faces) + ", " +
         ButtonNode("VibrationSwitch", "VibrationSwitch", 0, -300, faces) + ", " + TextNode("VersionText") + ", " +
         ButtonNode("ExitSettingButton", "ExitSettingButton", 400, 700) + "]}";
}

// RATE: the question, five stars (each with its filled look as first child), rate and decline.
inline std::string RatePopupJson() {
  std::string stars;
  for (int i = 0; i < 5; ++i)
    stars += std::string(i ? ", " : "") + R"({"name": "Star)" + std::to_string(i) + R"(", "components": [)" +
             Rect(-400 + 200 * i, 0, 180, 180) + R"(, {"class": "Image"}], "children": [
               {"name": "Filled", "components": [{"class": "RectTransform", "sizeDelta": [120, 120]},
                                                 {"class": "Image", "raycastTarget": false}]}]})";
  return R"({"name": "RatePopup", "components": [)" + Stretch() + R"(, {"class": "RatePopup"}], "children": [)" +
         TextNode("Text") + R"(, {"name": "Stars", "components": [)" + Rect(0, 0, 1000, 200) +
         R"(, {"class": "RateCtrl"}], "children": [)" + stars + "]}, " +
         ButtonNode("RateButton", "RateButton", -200, -400) + ", " +
         ButtonNode("NoThanksButton", "NoThanksButton", 200, -400) + "]}";
}

}  // namespace screens2
