#include "engine/content/AssetDatabase.h"

#include <typeinfo>

#include "engine/core/EngineContext.h"

namespace engine {
namespace {
struct AssetSlot {
  AssetDatabase* current = nullptr;
  AssetDatabase fallback;
};
}  // namespace

AssetDatabase& AssetDatabase::Current() {
  AssetSlot& slot = EngineContext::Current().Get<AssetSlot>();
  return slot.current ? *slot.current : slot.fallback;
}

void AssetDatabase::SetCurrent(AssetDatabase* db) { EngineContext::Current().Get<AssetSlot>().current = db; }

Asset* AssetDatabase::Add(std::unique_ptr<Asset> asset) {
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

}  // namespace engine

#include "engine/content/FieldTraits.h"

// The common base of data assets, registered so their classes can name it; content cannot make a bare
// one (it is not a data-asset class of its own).
ENGINE_REGISTER_RECORD(engine::Asset, void) {}
