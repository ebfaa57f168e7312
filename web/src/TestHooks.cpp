// What the browser tests ask the running game: linked only into the tests' module (build-web/test-module,
// its site build-web/site-test), never into the shipped one, so no page script can set a saved value
// of the shipped game.
#include <emscripten.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/store/KeyValueStore.h"
#include "game/autoplayer/AutoplayerEyes.h"
#include "game/core/RestaurantCtrl.h"
#include "game/economy/DishCtrl.h"
#include "game/economy/MenuCtrl.h"
#include "game/ui/BasePopup.h"

namespace {
std::string g_answer;

std::string Point(bool found, engine::Vec2 at, bool interactable = true) {
  if (!found) return "null";
  char text[96];
  std::snprintf(text, sizeof text, "{\"x\":%.1f,\"y\":%.1f,\"interactable\":%s}", at.x, at.y,
                interactable ? "true" : "false");
  return text;
}

// The colliders of the n-th dish of the restaurant; false when there is no such dish.
bool DishColliders(std::string_view indexText, bool includeInactive, std::vector<engine::Collider2D*>& out) {
  const size_t index = static_cast<size_t>(std::atoi(std::string(indexText).c_str()));
  const RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
  const MenuCtrl* menu = restaurant ? restaurant->MenuCtrl() : nullptr;
  if (!menu || index >= menu->ListDish().size() || !menu->ListDish()[index].Get()) return false;
  menu->ListDish()[index].Get()->Object()->GetComponentsInChildren<engine::Collider2D>(out, includeInactive);
  return true;
}

// What the browser tests ask the running game, read-only. Answers are JSON:
//   "tap NAME"  where a press lands on the control NAME (object name or class), screen pixels, y up,
//               and whether it takes clicks now
//   "dish N"    where a tap picks the N-th dish of the restaurant (its spot, arrow or a machine)
//   "store KEY" the saved value of KEY as text (null when absent)
//   "colliders N"  every collider of the N-th dish: tag, enabled, active, screen centre, what a ray
//               there hits (why a dish cannot be tapped)
//   "popups"    the popups shown now, bottom to top
//   "set K V"   saves the text V under the key K the way every game setting is saved (set, then Save):
//               the kill test's acknowledged values, and saves prepared for a test (as the desktop
//               screenshots do). Only the tests' module has it: the shipped page cannot set a value.
std::string Answer(std::string_view question) {
  engine::Scene* scene = engine::Scene::Current();
  if (!scene) return "null";
  engine::Vec2 at;
  if (question.rfind("tap ", 0) == 0) {
    const std::string_view name = question.substr(4);
    engine::SceneObject* object = AutoplayerEyes::FindActive(*scene, name);
    if (!object)
      if (engine::Component* c = AutoplayerEyes::FindComponent(*scene, name)) object = c->Object();
    return Point(object && AutoplayerEyes::UiTapPoint(object, at), at,
                 object && AutoplayerEyes::IsInteractable(object));
  }
  if (question.rfind("dish ", 0) == 0) {
    std::vector<engine::Collider2D*> colliders;
    if (!DishColliders(question.substr(5), false, colliders)) return "null";
    // The dish's spot, its level-up arrow or a machine: whichever a tap can pick now (a locked dish
    // shows only some of them).
    for (engine::Collider2D* c : colliders)
      if (c->Enabled() &&
          (c->Object()->CompareTag("Dish") || c->Object()->CompareTag("Upgrade Dish") ||
           c->Object()->CompareTag("CookingPosition")) &&
          AutoplayerEyes::WorldTapPoint(*c, at))
        return Point(true, at);
    return "null";
  }
  if (question.rfind("colliders ", 0) == 0) {
    std::vector<engine::Collider2D*> colliders;
    if (!DishColliders(question.substr(10), true, colliders)) return "null";
    const engine::Camera* camera = engine::Camera::Main();
    std::string list = "[";
    for (engine::Collider2D* c : colliders) {
      const engine::Rect b = c->Bounds();
      const engine::Vec2 p =
          camera ? camera->WorldToScreen(engine::Vec3(engine::Vec2{b.x + b.width / 2, b.y + b.height / 2}))
                 : engine::Vec2{};
      const engine::Collider2D* hit = engine::Physics2D::Raycast(engine::Vec2{b.x + b.width / 2, b.y + b.height / 2});
      char text[256];
      std::snprintf(text, sizeof text,
                    "%s{\"tag\":\"%s\",\"on\":%d,\"active\":%d,\"x\":%.0f,\"y\":%.0f,\"hit\":\"%s\"}",
                    list.size() > 1 ? "," : "", c->Object()->Tag().c_str(), c->Enabled() ? 1 : 0,
                    c->Object()->ActiveInScene() ? 1 : 0, p.x, p.y, hit ? hit->Object()->Name().c_str() : "");
      list += text;
    }
    return list + "]";
  }
  if (question.rfind("store ", 0) == 0) {
    // Ints and floats as numbers, strings as JSON strings.
    const std::string key(question.substr(6));
    if (!engine::KeyValueStore::HasCurrent() || !engine::KeyValueStore::Current().HasKey(key)) return "null";
    const engine::KeyValueStore& store = engine::KeyValueStore::Current();
    constexpr int32_t kAbsent = INT32_MIN;
    if (const int32_t i = store.GetInt(key, kAbsent); i != kAbsent) return std::to_string(i);
    if (const float f = store.GetFloat(key, NAN); std::isfinite(f)) {
      char text[32];
      std::snprintf(text, sizeof text, "%.9g", static_cast<double>(f));
      return text;
    }
    std::string quoted = "\"";
    for (char c : store.GetString(key, "")) {
      if (c == '"' || c == '\\') quoted += '\\';
      if (static_cast<unsigned char>(c) >= 0x20) quoted += c;
    }
    return quoted + "\"";
  }
  if (question.rfind("set ", 0) == 0 && engine::KeyValueStore::HasCurrent()) {
    const std::string_view rest = question.substr(4);
    const size_t space = rest.find(' ');
    if (space == std::string_view::npos || space == 0) return "null";
    engine::KeyValueStore::Current().SetString(rest.substr(0, space), rest.substr(space + 1));
    engine::KeyValueStore::Current().Save();
    return "true";
  }
  if (question == "popups") {
    std::vector<BasePopup*> shown;
    scene->FindObjectsOfType<BasePopup>(shown);
    std::sort(shown.begin(), shown.end(),
              [](BasePopup* a, BasePopup* b) { return a->Object()->SiblingIndex() < b->Object()->SiblingIndex(); });
    std::string list = "[";
    for (BasePopup* p : shown) {
      if (!p->Object()->ActiveInScene()) continue;
      if (list.size() > 1) list += ",";
      list += "\"" + std::string(engine::EnumName(p->GetName())) + "\"";
    }
    return list + "]";
  }
  return "null";
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* snack_web_query(const char* question) {
  g_answer = Answer(question ? question : "");
  return g_answer.c_str();
}
