/*
 * Moves a damaged store file and its SQLite companions to a free, time-stamped name. MoveAside
 * asks AsideName for the name, renames the main file first and lets the companions follow only if
 * that worked, so a failed first rename leaves the whole set in place.
 */
#include "engine/store/DamagedStoreFile.h"

#include <cmath>
#include <ctime>
#include <system_error>

#include "engine/core/Clock.h"

namespace engine {
namespace {
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  std::filesystem::path p = file;
  p += suffix;
  return p;
}

// symlink_status does not follow links, so a dangling link still counts as a taken name.
bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found && !ec;
}
}  // namespace

std::filesystem::path DamagedStoreFile::AsideName(const std::filesystem::path& file, double utcSeconds) {
  const std::string base = ".damaged-" + Clock::FileStamp(utcSeconds);
  std::filesystem::path candidate = WithSuffix(file, base);
  // The log name is tested too, since a rename on POSIX replaces an existing file and would
  // overwrite a log left from an earlier set.
  for (int n = 2; Exists(candidate) || Exists(WithSuffix(candidate, "-wal")); ++n) {
    candidate = WithSuffix(file, base + "-" + std::to_string(n));
  }
  return candidate;
}

std::filesystem::path DamagedStoreFile::MoveAside(const std::filesystem::path& file, std::string* error) {
  const std::filesystem::path aside = AsideName(file, Clock::UtcNowSeconds());
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    if (error) *error = "cannot rename '" + file.string() + "' to '" + aside.string() + "': " + ec.message();
    return {};
  }
  for (const char* companion : {"-wal", "-shm"}) {
    const std::filesystem::path from = WithSuffix(file, companion);
    if (!Exists(from)) continue;
    // Same folder as the file just renamed, so this cannot fail for a reason the first rename did not.
    std::error_code ignored;
    // SQLite finds a log by the database's name plus "-wal", so the suffix goes after the new
    // name.
    std::filesystem::rename(from, WithSuffix(aside, companion), ignored);
  }
  return aside;
}

}  // namespace engine
