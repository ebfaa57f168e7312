// contentfuzz: mutates the game's content one file at a time and checks that every mutant is either
// refused by the content check with a message, or playable. Each mutant runs in a child process on a
// copy of the content folder (symbolic links, with the one mutated file written in place): the child
// loads it as the game does and, when the check passes, plays the restaurant the file belongs to with
// the autoplayer until the first purchase (PlayCheck). A crash (a signal), a hang (no end within the
// time limit) and content that passed the check but could not be played are findings; each is listed
// with what was changed, and the mutant is kept for replaying with --only.
//
//   contentfuzz --mutants 600 --jobs 4            # about three minutes on a 15-core machine
//   contentfuzz --only 123 --keep /tmp/m           # one mutant again, its file kept
//
// Exit codes: 0 no finding; 1 findings; 2 the unmutated content is not playable; CLI11's codes for flags.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Template.h"
#include "engine/core/EngineContext.h"
#include "game/app/FlagCheck.h"
#include "game/app/GameHost.h"
#include "game/app/GameTypes.h"
#include "game/data/CitySO.h"
#include "game/data/RestaurantSO.h"
#include "game/data/UpgradeSO.h"
#include "tools/contentfuzz/Mutator.h"
#include "tools/contentfuzz/PlayCheck.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  std::string contentDir;
  int mutants = 300;
  uint64_t seed = 1;
  int jobs = 4;
  double playSeconds = 180.0;
  double timeoutSeconds = 60.0;
  int only = -1;
  std::string keep;
};

struct Mutant {
  int index = 0;
  std::string file;  // relative to the content folder
  std::string what;
  std::string text;
};

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The relative path of an asset's source file ("content/data/x.json" -> "data/x.json").
std::string Relative(const std::string& sourceFile) {
  const size_t slash = sourceFile.find('/');
  return slash == std::string::npos ? sourceFile : sourceFile.substr(slash + 1);
}

// Which restaurant to play for a mutated file: the restaurant whose definition, upgrade list or
// template it is; the first restaurant for everything else (shared assets, the scene, popups).
std::map<std::string, PlayCheck::Placement> Placements(const std::string& contentDir, std::string& error) {
  std::map<std::string, PlayCheck::Placement> out;
  engine::AssetDatabase assets;
  engine::AssetDatabase::SetCurrent(&assets);
  engine::ContentLoader loader(assets);
  if (!loader.LoadAll(contentDir)) {
    error = loader.Error().ToString();
    engine::AssetDatabase::SetCurrent(nullptr);
    return out;
  }
  if (const CitySO* cities = assets.Find<CitySO>("Cities")) {
    for (size_t c = 0; c < cities->Cities().size(); ++c) {
      const auto& list = cities->Cities()[c].Restaurants();
      for (size_t r = 0; r < list.size(); ++r) {
        const RestaurantSO* so = list[r];
        if (!so) continue;
        const PlayCheck::Placement p{static_cast<int>(c), static_cast<int>(r), so->Name(), so->RestaurantName()};
        out[Relative(so->SourceFile())] = p;
        if (so->Upgrade()) out[Relative(so->Upgrade()->SourceFile())] = p;
        if (so->Template()) out[Relative(so->Template()->SourceFile())] = p;
      }
    }
  }
  engine::AssetDatabase::SetCurrent(nullptr);
  return out;
}

// A folder mirroring the content with a symbolic link per file.
bool Mirror(const fs::path& from, const fs::path& to, const std::vector<std::string>& files) {
  std::error_code ec;
  fs::remove_all(to, ec);
  for (const std::string& f : files) {
    fs::create_directories((to / f).parent_path(), ec);
    fs::create_symlink(fs::absolute(from / f), to / f, ec);
    if (ec) return false;
  }
  return true;
}

enum class Verdict { Playable, Refused, NotPlayable, Crash, Hang, Failed };
const char* Name(Verdict v) {
  switch (v) {
    case Verdict::Playable: return "playable";
    case Verdict::Refused: return "refused";
    case Verdict::NotPlayable: return "passed the check, not playable";
    case Verdict::Crash: return "crash";
    case Verdict::Hang: return "hang";
    default: return "failed otherwise";
  }
}

struct Worker {
  fs::path folder;
  pid_t pid = 0;
  Mutant mutant;
  std::chrono::steady_clock::time_point started;
};

}  // namespace

int main(int argc, char** argv) {
  // The engine state of this run (services, handle tables, scenes), ended when main returns.
  engine::ScopedEngineContext engineContext;
  RegisterGameTypes();
  Options o;
  CLI::App app{"contentfuzz: content mutants must be refused with a message or be playable"};
  app.add_option("--content-dir", o.contentDir, "Folder of the game content (default: the game's own)")
      ->check(FlagCheck::NotEmpty("a folder"));
  app.add_option("--mutants", o.mutants, "Number of mutants (default 300)")->check(FlagCheck::Whole(1, 1000000));
  app.add_option("--seed", o.seed, "Seed of the mutations (default 1)")
      ->check(FlagCheck::Whole(0, std::numeric_limits<uint64_t>::max()));
  app.add_option("--jobs", o.jobs, "Mutants checked at once (default 4)")->check(FlagCheck::Whole(1, 64));
  app.add_option("--play-seconds", o.playSeconds, "Game seconds the first purchase may take (default 180)")
      ->check(FlagCheck::RealAbove(0, 36000));
  app.add_option("--timeout", o.timeoutSeconds, "Wall seconds after which a mutant hangs (default 60)")
      ->check(FlagCheck::RealAbove(0, 3600));
  app.add_option("--only", o.only, "Check this one mutant, with its output")->check(FlagCheck::Whole(0, 1000000));
  app.add_option("--keep", o.keep, "Folder for the files of the findings (default: not kept)")
      ->check(FlagCheck::NotEmpty("a folder"));
  CLI11_PARSE(app, argc, argv);
  if (o.contentDir.empty()) o.contentDir = GameHost::DefaultContentDir();
  const fs::path content = fs::absolute(o.contentDir);

  std::vector<std::string> files;
  std::vector<std::string> mutable_;
  for (const auto& e : fs::recursive_directory_iterator(content)) {
    if (!e.is_regular_file()) continue;
    const std::string rel = fs::relative(e.path(), content).string();
    files.push_back(rel);
    const std::string ext = e.path().extension().string();
    if (ext == ".json" || ext == ".svg") mutable_.push_back(rel);
  }
  std::sort(files.begin(), files.end());
  std::sort(mutable_.begin(), mutable_.end());

  std::string error;
  const auto placements = Placements(content.string(), error);
  if (!error.empty()) {
    std::fprintf(stderr, "contentfuzz: the unmutated content does not load: %s\n", error.c_str());
    return 2;
  }

  auto make = [&](int index) {
    Mutant m;
    m.index = index;
    std::mt19937_64 pick(o.seed * 1000003u + static_cast<uint64_t>(index));
    // Data assets and templates hold the rules that matter: two in three mutants go there.
    std::vector<std::string> pool;
    for (const std::string& f : mutable_)
      if ((pick() % 3 != 0) == (f.rfind("data/", 0) == 0 || f.rfind("templates/", 0) == 0)) pool.push_back(f);
    if (pool.empty()) pool = mutable_;
    m.file = pool[pick() % pool.size()];
    Mutator mutator(pick());
    m.text = mutator.Mutate(Read(content / m.file), fs::path(m.file).extension().string(), m.what);
    return m;
  };
  auto placementOf = [&](const std::string& file) {
    auto it = placements.find(file);
    return it == placements.end() ? PlayCheck::Placement{0, 0, "", ""} : it->second;
  };

  const fs::path scratch = fs::temp_directory_path() / ("snack-contentfuzz-" + std::to_string(getpid()));
  std::vector<Worker> workers(static_cast<size_t>(o.only >= 0 ? 1 : o.jobs));
  for (size_t i = 0; i < workers.size(); ++i) {
    workers[i].folder = scratch / ("w" + std::to_string(i));
    if (!Mirror(content, workers[i].folder, files)) {
      std::fprintf(stderr, "contentfuzz: cannot make the work folder %s\n", workers[i].folder.c_str());
      return 2;
    }
  }

  // The child: the mutant written in place of its link, then the check and the play.
  auto start = [&](Worker& w, Mutant m, bool quiet) {
    const fs::path target = w.folder / m.file;
    fs::remove(target);
    std::ofstream(target, std::ios::binary) << m.text;
    w.mutant = std::move(m);
    w.started = std::chrono::steady_clock::now();
    std::fflush(nullptr);
    w.pid = fork();
    if (w.pid == 0) {
      if (quiet) {
        const int out = open((w.folder / ".output").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(out, 2);
        close(out);
      }
      _exit(PlayCheck::Run(w.folder.string(), placementOf(w.mutant.file), o.playSeconds, o.seed));
    }
  };
  auto finish = [&](Worker& w) {
    fs::remove(w.folder / w.mutant.file);
    fs::create_symlink(content / w.mutant.file, w.folder / w.mutant.file);
    w.pid = 0;
  };

  // The unmutated content must play, or every figure below would mean nothing.
  if (o.only < 0) {
    Worker& w = workers[0];
    start(w, Mutant{-1, mutable_.front(), "nothing changed", Read(content / mutable_.front())}, true);
    int status = 0;
    waitpid(w.pid, &status, 0);
    finish(w);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != PlayCheck::kPlayable) {
      std::fprintf(stderr, "contentfuzz: the unmutated content is not playable (status %d):\n%s\n", status,
                   Read(w.folder / ".output").c_str());
      return 2;
    }
  }

  std::map<Verdict, int> counts;
  std::vector<std::string> findings;
  int longMessages = 0;
  const auto began = std::chrono::steady_clock::now();
  int next = o.only >= 0 ? o.only : 0;
  const int end = o.only >= 0 ? o.only + 1 : o.mutants;
  int running = 0;
  while (next < end || running > 0) {
    for (Worker& w : workers)
      if (w.pid == 0 && next < end) {
        start(w, make(next++), o.only < 0);
        ++running;
      }
    usleep(2000);
    for (Worker& w : workers) {
      if (w.pid == 0) continue;
      int status = 0;
      const pid_t done = waitpid(w.pid, &status, WNOHANG);
      const double age = std::chrono::duration<double>(std::chrono::steady_clock::now() - w.started).count();
      Verdict v;
      if (done == 0) {
        if (age < o.timeoutSeconds) continue;
        kill(w.pid, SIGKILL);
        waitpid(w.pid, &status, 0);
        v = Verdict::Hang;
      } else if (WIFSIGNALED(status)) {
        v = Verdict::Crash;
      } else {
        const int code = WEXITSTATUS(status);
        v = code == PlayCheck::kPlayable     ? Verdict::Playable
            : code == PlayCheck::kRefused    ? Verdict::Refused
            : code == PlayCheck::kNoPurchase ? Verdict::NotPlayable
                                             : Verdict::Failed;
      }
      if (v == Verdict::Refused && o.only < 0) {
        // The message must stay readable whatever the mutant holds.
        const std::string output = Read(w.folder / ".output");
        if (output.size() > 1000) ++longMessages;
      }
      ++counts[v];
      if (v != Verdict::Playable && v != Verdict::Refused) {
        findings.push_back("#" + std::to_string(w.mutant.index) + " " + Name(v) + ": " + w.mutant.file + ": " +
                           w.mutant.what);
        if (!o.keep.empty()) {
          fs::create_directories(o.keep);
          std::ofstream(
              fs::path(o.keep) / (std::to_string(w.mutant.index) + "-" + fs::path(w.mutant.file).filename().string()),
              std::ios::binary)
              << w.mutant.text;
        }
      }
      if (o.only >= 0)
        std::printf("#%d %s: %s: %s\n", w.mutant.index, Name(v), w.mutant.file.c_str(), w.mutant.what.c_str());
      finish(w);
      --running;
    }
  }
  std::error_code ec;
  fs::remove_all(scratch, ec);

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  const int tried = end - (o.only >= 0 ? o.only : 0);
  std::printf("contentfuzz: %d mutants (seed %llu) in %.0f s\n", tried, static_cast<unsigned long long>(o.seed),
              seconds);
  for (Verdict v :
       {Verdict::Refused, Verdict::Playable, Verdict::NotPlayable, Verdict::Crash, Verdict::Hang, Verdict::Failed})
    std::printf("  %-32s %d\n", Name(v), counts[v]);
  std::printf("  %-32s %d\n", "refusals longer than 1000 bytes", longMessages);
  for (const std::string& f : findings) std::printf("%s\n", f.c_str());
  return findings.empty() && longMessages == 0 ? 0 : 1;
}
