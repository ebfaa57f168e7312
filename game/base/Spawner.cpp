/*
 * Hands out copies of template objects and keeps returned ones for reuse. Spawn takes a pooled
 * object with the template's name or instantiates a new one, places it and puts it under the
 * holder; Despawn deactivates it and queues it again. An object leaves `poolObjs` when it is
 * taken, and `spawnedCount` follows the two calls.
 */
#include "game/base/Spawner.h"

#include <algorithm>

#include "engine/content/FieldTraits.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

ENGINE_REGISTER_COMPONENT(Spawner, BaseBehaviour) {
  t.Field("holder", &Spawner::holder).Field("templates", &Spawner::templates);
}

void Spawner::LoadComponents() {
  BaseBehaviour::LoadComponents();
  LoadTemplates();
  LoadHolder();
}

void Spawner::LoadHolder() {
  if (holder) return;
  holder = Object()->FindDirectChild("Holder");
}

void Spawner::LoadTemplates() {
  // Entries set by the content but gone since count as missing.
  std::erase_if(templates, [](const engine::ObjectRef& t) { return !t; });
  // A list set by the content is kept as it is; HideTemplates runs only for a list gathered here.
  if (!templates.empty()) return;
  if (engine::SceneObject* list = Object()->FindDirectChild("Templates")) {
    for (size_t i = 0; i < list->ChildCount(); ++i) templates.push_back(list->Child(i));
  }
  HideTemplates();
}

void Spawner::HideTemplates() {
  for (const engine::ObjectRef& t : templates)
    if (t) t->SetActive(false);
}

engine::SceneObject* Spawner::Spawn(std::string_view templateName, engine::Vec3 spawnPos, float rotation) {
  engine::SceneObject* tpl = GetTemplateByName(templateName);
  if (!tpl) return nullptr;
  return Spawn(tpl, spawnPos, rotation);
}

// The other Spawn overloads all end here, so overriding this one affects every spawn.
engine::SceneObject* Spawner::Spawn(engine::SceneObject* tpl, engine::Vec3 spawnPos, float rotation) {
  engine::SceneObject* obj = GetObjectFromPool(tpl);
  if (!obj) return nullptr;
  obj->SetPosition(spawnPos);
  obj->SetRotation(rotation);
  // A reused object may have been moved under another parent since it was last handed out.
  if (engine::SceneObject* h = holder.Get(); h && obj->Parent() != h) obj->SetParent(h, true);
  ++spawnedCount;
  return obj;
}

engine::SceneObject* Spawner::Spawn(engine::Vec3 spawnPos, float rotation) {
  if (templates.empty() || !templates.front()) return nullptr;
  return Spawn(templates.front().Get(), spawnPos, rotation);
}

engine::SceneObject* Spawner::Spawn(engine::Vec3 spawnPos) { return Spawn(spawnPos, 0.0f); }

engine::SceneObject* Spawner::GetObjectFromPool(engine::SceneObject* tpl) {
  if (!tpl) return nullptr;
  for (size_t i = 0; i < poolObjs.size();) {
    engine::SceneObject* candidate = poolObjs[i].Get();
    if (!candidate) {
      // The index is not advanced, because the next entry slides into this place. Erasing in order
      // also keeps the oldest object first.
      poolObjs.erase(poolObjs.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (candidate->Name() == tpl->Name()) {
      poolObjs.erase(poolObjs.begin() + static_cast<std::ptrdiff_t>(i));
      return candidate;
    }
    ++i;
  }
  engine::Scene* scene = GetScene();
  if (!scene) return nullptr;
  // Created under the holder right away, so a warm-up copy never shows at the scene root.
  engine::SceneObject* copy = scene->Instantiate(*tpl, holder.Get());
  // Under any other name the search above would never match this copy, and later spawns would keep
  // creating objects.
  if (copy) copy->SetName(tpl->Name());
  return copy;
}

void Spawner::Despawn(engine::SceneObject* obj) {
  if (!obj) return;
  // An object queued twice would later be handed to two callers, and the count would drop twice.
  for (const engine::ObjectRef& p : poolObjs)
    if (p == obj) return;
  // Queued before it is deactivated, so a deactivation hook that gives the same object back is
  // stopped by the check above.
  poolObjs.push_back(obj);
  obj->SetActive(false);
  --spawnedCount;
}

engine::SceneObject* Spawner::GetTemplateByName(std::string_view templateName) {
  for (const engine::ObjectRef& t : templates)
    if (t && t->Name() == templateName) return t.Get();
  return nullptr;
}

engine::SceneObject* Spawner::RandomTemplate() {
  if (templates.empty()) return nullptr;
  // The index is valid because the upper bound is exclusive: 3 templates give 0 to 2.
  return templates[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(templates.size())))].Get();
}

void Spawner::Hold(engine::SceneObject* obj) {
  if (obj && holder && obj->Parent() != holder.Get()) obj->SetParent(holder.Get(), true);
}

void Spawner::DeSpawnAll() {
  engine::SceneObject* h = holder.Get();
  if (!h) return;
  // Despawn deactivates, whose hooks may move objects; walk a snapshot.
  for (const engine::ObjectRef& child : h->ChildrenSnapshot()) {
    // Each child is checked again, since an earlier Despawn in this loop may have moved,
    // deactivated or destroyed it.
    if (child && child->Parent() == h && child->ActiveInScene()) Despawn(child.Get());
  }
}
