#pragma once
// Every loaded asset by type and name. Lookups by name are exact (ordinal).
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class AssetDatabase {
 public:
  AssetDatabase() = default;
  AssetDatabase(const AssetDatabase&) = delete;
  AssetDatabase& operator=(const AssetDatabase&) = delete;

  // The database the running game reads from (set by the host; tests may set their own).
  static AssetDatabase& Current();
  static void SetCurrent(AssetDatabase* db);

  // Takes ownership. A second asset of the same type and name is refused (returns nullptr).
  Asset* Add(std::unique_ptr<Asset> asset);

  template <class T>
  T* Find(std::string_view name) const {
    for (const auto& a : assets_)
      if (a->Name() == name)
        if (auto* t = dynamic_cast<T*>(a.get())) return t;
    return nullptr;
  }
  Asset* FindAny(std::string_view name) const;
  // As Find<T>, for a type known only by its cast (dynamic_cast<T*>, as void*): the first asset named
  // `name` that `cast` accepts, as `cast` returned it.
  void* Find(std::string_view name, void* (*cast)(Asset* asset)) const;

  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> out;
    for (const auto& a : assets_)
      if (auto* t = dynamic_cast<T*>(a.get())) out.push_back(t);
    return out;
  }
  size_t Count() const { return assets_.size(); }
  void Clear() { assets_.clear(); }

 private:
  std::vector<std::unique_ptr<Asset>> assets_;
};

}  // namespace engine
