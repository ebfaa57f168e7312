/*
 * Activation writes the current restaurant to saved state, while the visible name and picture
 * arrive separately through SetRestaurent. The two paths are independent: what is saved comes from
 * GameManager and never from the name passed in for display.
 */
#include "game/ui/OpenPopup.h"

#include "engine/core/Fields.h"
#include "game/core/GameManager.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"

ENGINE_REGISTER_COMPONENT(OpenPopup, BasePopup) {
  t.Field("title", &OpenPopup::title).Field("image", &OpenPopup::image);
}

void OpenPopup::LoadComponents() {
  BasePopup::LoadComponents();
  if (!title)
    if (engine::SceneObject* o = FindChildByName("Title")) title = o->GetComponent<engine::Text>();
  if (!image)
    if (engine::SceneObject* o = FindChildByName("Image")) image = o->GetComponent<engine::Image>();
}

// Runs inside ShowPopup, so the save happens before the caller reaches SetRestaurent.
void OpenPopup::OnActivated() {
  BasePopup::OnActivated();
  if (GameManager* game = GameManager::Instance())
    if (const ::RestaurantSO* current = game->RestaurantSO()) Prefs::OpenRestaurant(current->Name());
}

void OpenPopup::SetRestaurent(std::string_view name, engine::Sprite* sprite) {
  if (engine::Text* t = title.Get()) t->SetText(name);
  if (engine::Image* i = image.Get()) i->SetSprite(sprite);
}
