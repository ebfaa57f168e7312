/*
 * Keeps the loaded assets in one list, in the order they were added, and answers name lookups by
 * scanning it; the database in use is reached through a slot of the current EngineContext.
 */
#include "engine/content/AssetDatabase.h"

#include <typeinfo>

#include "engine/core/EngineContext.h"
#include "engine/core/ServiceSlot.h"

namespace engine {
namespace {
using AssetSlot = ServiceSlot<AssetDatabase>;
}  // namespace

AssetDatabase& AssetDatabase::Current() { return EngineContext::Current().Get<AssetSlot>().Current(); }

void AssetDatabase::SetCurrent(AssetDatabase* db) { EngineContext::Current().Get<AssetSlot>().installed = db; }

Asset* AssetDatabase::Add(std::unique_ptr<Asset> asset) {
  // typeid compares exact types, so assets of different types may share a name. A refused asset is
  // destroyed on return.
  for (const auto& a : assets_)
    if (a->Name() == asset->Name() && typeid(*a) == typeid(*asset)) return nullptr;
  assets_.push_back(std::move(asset));
  return assets_.back().get();
}

Asset* AssetDatabase::FindAny(std::string_view name) const {
  for (const auto& a : assets_)
    if (a->Name() == name) return a.get();
  return nullptr;
}

void* AssetDatabase::Find(std::string_view name, void* (*cast)(Asset* asset)) const {
  for (const auto& a : assets_)
    if (a->Name() == name)
      if (void* t = cast(a.get())) return t;
  return nullptr;
}

}  // namespace engine
