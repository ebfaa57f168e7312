#pragma once
// SQLite's memory, served from recycled blocks: a save on every gold change then allocates nothing on
// the heap once the first saves have warmed the pool. Installed once, before SQLite is first used.
namespace engine {

class SqliteMemory {
 public:
  // Idempotent; false (and SQLite keeps its own allocator) when SQLite was already initialised.
  static bool Install();
};

}  // namespace engine
