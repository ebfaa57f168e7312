#pragma once
// A least-recently-used cache of backend textures under a byte budget. Entries used in the current
// frame are never evicted (so a frame that needs more than the budget still draws, and memory goes
// back under the budget on the next frame that needs less).
//
// Lookups with a key view (Hash and Eq transparent) do not allocate. The backend owns the textures:
// `release` is called for every entry that leaves the cache, also from the destructor.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

namespace engine {

template <class Key, class Value, class Hash = std::hash<Key>, class Eq = std::equal_to<>>
class RasterCache {
 public:
  using Release = std::function<void(Value&)>;

  RasterCache(size_t budgetBytes, Release release) : budget_(budgetBytes), release_(std::move(release)) {}
  ~RasterCache() { Clear(); }
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  // Starts a frame: entries touched from now on are this frame's.
  void BeginFrame() {
    ++frame_;
    frameBytes_ = 0;
  }

  // The cached value, marked as used this frame; nullptr when absent.
  template <class K>
  Value* Find(const K& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    if (it->second.lastUsed != frame_) frameBytes_ += it->second.bytes;
    it->second.lastUsed = frame_;
    return &it->second.value;
  }

  // Adds (or replaces) an entry of `bytes`, then evicts least recently used entries from earlier
  // frames while over the budget. The returned pointer is valid until the next Insert or Clear.
  Value* Insert(Key key, Value value, size_t bytes) {
    auto it = entries_.find(key);
    if (it != entries_.end()) {
      bytes_ -= it->second.bytes;
      if (it->second.lastUsed == frame_) frameBytes_ -= it->second.bytes;
      release_(it->second.value);
      entries_.erase(it);
    }
    auto [pos, added] = entries_.emplace(std::move(key), Entry{std::move(value), bytes, frame_});
    bytes_ += bytes;
    frameBytes_ += bytes;
    EvictTo(budget_);
    return &pos->second.value;
  }

  // Evicts least recently used entries from earlier frames until `bytes` more fit in the budget. Call it
  // before making a large value, so the old ones are gone before the new one is built, not after.
  void MakeRoom(size_t bytes) { EvictTo(bytes < budget_ ? budget_ - bytes : 0); }

  void Clear() {
    for (auto& [k, e] : entries_) release_(e.value);
    entries_.clear();
    bytes_ = 0;
  }

  size_t Bytes() const { return bytes_; }
  size_t Count() const { return entries_.size(); }
  size_t Budget() const { return budget_; }
  // Bytes of the entries used since BeginFrame: what the current frame needs.
  size_t FrameBytes() const { return frameBytes_; }
  uint64_t Evictions() const { return evictions_; }

 private:
  struct Entry {
    Value value;
    size_t bytes;
    uint64_t lastUsed;
  };

  void EvictTo(size_t limit) {
    while (bytes_ > limit) {
      auto oldest = entries_.end();
      for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.lastUsed < frame_ && (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
          oldest = it;
      if (oldest == entries_.end()) return;  // everything left is in use this frame
      bytes_ -= oldest->second.bytes;
      release_(oldest->second.value);
      entries_.erase(oldest);
      ++evictions_;
    }
  }

  size_t budget_;
  Release release_;
  std::unordered_map<Key, Entry, Hash, Eq> entries_;
  size_t bytes_ = 0;
  size_t frameBytes_ = 0;
  uint64_t frame_ = 1;
  uint64_t evictions_ = 0;
};

}  // namespace engine
