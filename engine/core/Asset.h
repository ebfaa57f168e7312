#pragma once
// Base of every loaded asset (data assets, sprites, sounds, templates). Assets live for the whole run
// in the AssetDatabase and are never destroyed while the game runs, so plain pointers to them are safe.
// The asset name is the file name without its extension; names of some assets form saved keys, so
// renaming a content file can lose players' progress.
#include <string>

namespace engine {

class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Where the asset was read from (for messages); empty for assets made in code.
  const std::string& SourceFile() const { return sourceFile_; }
  void SetSourceFile(std::string file) { sourceFile_ = std::move(file); }

 private:
  std::string name_;
  std::string sourceFile_;
};

}  // namespace engine
