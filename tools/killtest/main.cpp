// killtest: kills the real game again and again and checks that no saved value is ever lost.
//
// Each round forks a child that runs the real game (content, scene, GameHost's frame loop, headless)
// on the real store in a data folder, with the autoplayer playing, and with a small checkpoint
// threshold so that the store's writer checkpoints all the time. The child reports every save the
// store hands to its writer, through a pipe: its number, keys and values as it is handed over, then,
// from the writer thread, the number of the newest save on disk after each commit. The parent kills
// the child with SIGKILL at a random moment (a third of the kills land in the first 40 ms: during
// store creation and content loading), then opens the save as the next launch would and checks it: it
// must hold every save reported on disk, and then exactly the saves after it up to some later one (the
// ones in flight land in order, each whole or not at all), and the file must not have been set aside.
// The next round plays on from that save.
//
// --renovation: each round starts a fresh save with 90,000 gold, plays a few seconds, renovates (as
// the renovation screen's confirm button does) and kills the game itself at frame N of the renovation
// (N = --from-frame + the round number: 0 to 79 covers the whole second of it and beyond), up to 3 ms
// after that frame (the store's writer commits a little after the save). The save must then be wholly
// before the renovation (old restaurant, old gold) or wholly after it (next restaurant, its start gold).
//
// Prints one line per failure and the figures at the end; exit code 0 when nothing was lost.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/SqliteStore.h"
#include "game/app/GameHost.h"
#include "game/app/GameTypes.h"
#include "game/autoplayer/Autoplayer.h"
#include "game/core/GameManager.h"
#include "game/data/Prefs.h"
#include "game/economy/VaultCtrl.h"

namespace fs = std::filesystem;
using Entries = std::map<std::string, std::string>;  // key -> "kind:value"

namespace {

std::string Encode(const engine::StoreValue& v) {
  if (const auto* i = std::get_if<int32_t>(&v)) return "i:" + std::to_string(*i);
  if (const auto* f = std::get_if<float>(&v)) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "f:%.9g", static_cast<double>(*f));
    return buf;
  }
  return "s:" + std::get<std::string>(v);
}

// What the store holds for `key`, encoded; empty when absent.
std::string Current(const engine::SqliteStore& store, const std::string& key) {
  const auto it = store.Entries().find(key);
  return it == store.Entries().end() ? std::string() : Encode(it->second);
}

// Records on the pipe, one per line: "W <number> <count> <clearAll>", then <count> lines
// "<key>\t<value>" (value empty: deleted), as a save is handed over; "C <number>" once the saves up to
// it are on disk; "S <text>": the start gold of a renovation under way. Both the saving thread and the
// store's writer send, so a record goes out whole, under a lock.
void Send(int fd, const std::string& record) {
  static std::mutex sending;
  const std::lock_guard lock(sending);
  const std::string out = record + "\n";
  for (size_t done = 0; done < out.size();) {
    const ssize_t n = write(fd, out.data() + done, out.size() - done);
    if (n <= 0) _exit(5);
    done += static_cast<size_t>(n);
  }
}

struct ChildPlan {
  fs::path file;
  std::string contentDir;
  uint64_t seed = 1;
  bool renovation = false;
  int renovateAtFrame = 240;
  int killAfterFrames = -1;  // renovation: frames after Renovate() at which the child kills itself
  int killDelayUs = 0;       // renovation: and how long after that frame (the writer commits meanwhile)
};

[[noreturn]] void RunChild(const ChildPlan& plan, int fd) {
  engine::SetLogThreshold(engine::LogLevel::Error);
  engine::SqliteStore store(plan.file, engine::SqliteStore::Options{.checkpointPages = 8});
  using Stage = engine::SqliteStore::CommitStage;
  store.SetCommitListener([&](Stage stage, uint64_t number, const engine::StoreKeySet& keys, bool clearAll) {
    if (stage == Stage::Queued) {
      // On the saving thread, before the writer has it: the store reads as the save.
      std::string record =
          "W " + std::to_string(number) + " " + std::to_string(keys.size()) + " " + (clearAll ? "1" : "0");
      for (const std::string& key : keys) record += "\n" + key + "\t" + Current(store, key);
      Send(fd, record);
    } else if (stage == Stage::Committed) {
      Send(fd, "C " + std::to_string(number));  // on the writer thread: only the number
    }
  });
  engine::KeyValueStore::SetCurrent(&store);
  if (plan.renovation) Prefs::SetGold(90000);
  Autoplayer player;
  HostOptions host;
  host.headless = true;
  host.store = &store;
  host.seed = plan.seed;
  host.contentDir = plan.contentDir;
  int64_t frame = 0;
  int64_t renovatedAt = -1;
  GameHost::Run(host, [&](engine::Scene& scene) {
    ++frame;
    if (store.HasUnsavedChanges()) store.Save();  // as the game's host does every frame
    if (plan.renovation) {
      if (frame == plan.renovateAtFrame && GameManager::Instance()) {
        GameManager::Instance()->Renovate();
        renovatedAt = frame;
        if (VaultCtrl* vault = VaultCtrl::Instance())
          Send(fd, "S " + std::to_string(static_cast<double>(vault->GetStartGold())));
      }
      if (renovatedAt >= 0 && frame - renovatedAt >= plan.killAfterFrames) {
        std::this_thread::sleep_for(std::chrono::microseconds(plan.killDelayUs));
        raise(SIGKILL);
      }
      return true;
    }
    player.BeforeFrame(scene);
    return true;
  });
  _exit(0);
}

struct Save {
  uint64_t number = 0;
  Entries changes;
  bool clear = false;
};

struct Round {
  Entries acked;            // as the file must read at least: every save reported on disk applied
  std::vector<Save> later;  // the saves handed over after those, in order (each may have landed)
  uint64_t durable = 0;     // the newest save reported on disk
  std::string startGold;
  int handedOver = 0;
  int commits = 0;
};

void Apply(Entries& into, const Entries& changes, bool clear) {
  if (clear) into.clear();
  for (const auto& [k, v] : changes) {
    if (v.empty())
      into.erase(k);
    else
      into[k] = v;
  }
}

// Reads the child's records into `buffer` until `deadline` (or, with none, until the pipe closes), so
// that the child never waits on a full pipe.
void Drain(int fd, std::string& buffer, std::optional<std::chrono::steady_clock::time_point> deadline) {
  char chunk[65536];
  for (;;) {
    int timeoutMs = -1;
    if (deadline) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return;
      timeoutMs = static_cast<int>(left.count());
    }
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, timeoutMs);
    if (ready == 0) return;
    if (ready < 0) continue;
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n <= 0) return;
    buffer.append(chunk, static_cast<size_t>(n));
  }
}

// Turns the child's records into the acknowledged state and the saves in flight.
void Collect(const std::string& buffer, Round& round) {
  size_t pos = 0;
  auto nextLine = [&](std::string& line) {
    const size_t end = buffer.find('\n', pos);
    if (end == std::string::npos) return false;  // a torn last line: the kill cut it
    line = buffer.substr(pos, end - pos);
    pos = end + 1;
    return true;
  };
  std::vector<Save> saves;
  std::string line;
  while (nextLine(line)) {
    if (line.rfind("S ", 0) == 0) {
      round.startGold = line.substr(2);
    } else if (line.rfind("W ", 0) == 0) {
      unsigned long long number = 0;
      int count = 0, clear = 0;
      std::sscanf(line.c_str(), "W %llu %d %d", &number, &count, &clear);
      Save save{number, {}, clear != 0};
      bool complete = true;
      for (int i = 0; i < count; ++i) {
        if (!nextLine(line)) {
          complete = false;
          break;
        }
        const size_t tab = line.find('\t');
        save.changes[line.substr(0, tab)] = tab == std::string::npos ? "" : line.substr(tab + 1);
      }
      // A record cut short was being sent before the save was handed over: the kill came first, so
      // it did not land.
      if (!complete) break;
      saves.push_back(std::move(save));
      ++round.handedOver;
    } else if (line.rfind("C ", 0) == 0) {
      round.durable = std::max<uint64_t>(round.durable, std::stoull(line.substr(2)));
      ++round.commits;
    }
  }
  for (Save& save : saves) {
    if (save.number <= round.durable)
      Apply(round.acked, save.changes, save.clear);
    else
      round.later.push_back(std::move(save));
  }
}

// The differences between the file and a model, as "key: file X, expected Y" (at most a few).
std::string Differences(const engine::SqliteStore& store, const Entries& model, int* count) {
  std::string text;
  *count = 0;
  for (const auto& [key, value] : model) {
    const std::string found = Current(store, key);
    if (found == value) continue;
    if (++*count <= 3) text += " " + key + ": file '" + found + "', acknowledged '" + value + "';";
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  // The engine state of this run (services, handle tables, scenes), ended when main returns.
  engine::ScopedEngineContext engineContext;
  RegisterGameTypes();
  CLI::App app{"Kills the real game (autoplayer playing) at random moments and checks every saved value."};
  int rounds = 300;
  uint64_t seed = 0;
  double maxSeconds = 3.0;
  std::string contentDir;
  std::string dataDir;
  bool renovation = false;
  int fromFrame = 0;
  app.add_option("--rounds", rounds, "Kills to make (default 300)")->check(CLI::Range(1, 1000000));
  app.add_option("--seed", seed, "Seed of the kill moments (default: from the clock)");
  app.add_option("--max-seconds", maxSeconds, "Latest kill moment after the start, seconds (default 3)")
      ->check(CLI::Range(0.01, 600.0));
  app.add_option("--content-dir", contentDir, "Game content (default: the game's)");
  app.add_option("--data-dir", dataDir, "Folder of the save (default: a fresh temporary folder, removed after)");
  app.add_flag("--renovation", renovation, "Kill at every frame of a renovation (round r: frame r after it)");
  app.add_option("--from-frame", fromFrame, "--renovation: the first frame to kill at (default 0)")
      ->check(CLI::Range(0, 100000));
  CLI11_PARSE(app, argc, argv);
  if (seed == 0) seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());

  bool temporary = dataDir.empty();
  if (temporary) {
    std::string pattern = (fs::temp_directory_path() / "snack-killtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 2;
    dataDir = pattern;
  }
  const fs::path file = fs::path(dataDir) / "save.db";
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> early(0.0, 0.04), late(0.04, maxSeconds);

  Entries acked;  // what the file held after the previous round
  int failures = 0, lost = 0, commits = 0, inFlightLanded = 0, renovatedSaves = 0, durableSaves = 0, handedOver = 0;
  const auto started = std::chrono::steady_clock::now();
  for (int r = 0; r < rounds; ++r) {
    ChildPlan plan{file, contentDir, seed + static_cast<uint64_t>(r), renovation};
    if (renovation) {
      std::error_code ec;
      for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(fs::path(file.string() + suffix), ec);
      acked.clear();
      plan.killAfterFrames = fromFrame + r;
      plan.killDelayUs = static_cast<int>(rng() % 3000);
    }
    int fds[2];
    if (pipe(fds) != 0) return 2;
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      RunChild(plan, fds[1]);
    }
    close(fds[1]);
    std::string records;
    if (!renovation) {
      const double at = (rng() % 3 == 0) ? early(rng) : late(rng);
      Drain(fds[0], records,
            std::chrono::steady_clock::now() + std::chrono::microseconds(static_cast<int64_t>(at * 1e6)));
      kill(pid, SIGKILL);
    }
    Drain(fds[0], records, std::nullopt);
    Round round;
    round.acked = acked;
    Collect(records, round);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    commits += round.commits;

    // The next launch's view of the save.
    engine::SqliteStore store(file);
    std::string problem;
    if (!store.MovedAsidePath().empty())
      problem = "the save was set aside as damaged: " + store.MovedAsidePath().string();
    if (store.CurrentState() != engine::SqliteStore::State::Saving)
      problem = "the save does not open: " + store.Problem();
    // The file must read as the saves reported on disk, or as those and the next few in flight.
    Entries candidate = round.acked;
    int diffAcked = 0;
    const std::string textAcked = Differences(store, candidate, &diffAcked);
    int differences = diffAcked;
    size_t landed = 0;
    for (size_t i = 0; differences != 0 && i < round.later.size(); ++i) {
      Apply(candidate, round.later[i].changes, round.later[i].clear);
      Differences(store, candidate, &differences);
      landed = i + 1;
    }
    const bool matches = differences == 0;
    if (matches && landed > 0) ++inFlightLanded;
    if (!problem.empty() || !matches) {
      ++failures;
      lost += diffAcked;
      std::printf("round %d: %s%s\n", r, problem.c_str(), matches ? "" : textAcked.c_str());
    }
    acked = matches ? candidate : round.acked;
    durableSaves += static_cast<int>(round.durable);
    handedOver += round.handedOver;

    if (renovation) {
      const bool advanced = store.GetInt(std::string(Prefs::RESTAURANT), 0) == 1;
      const std::string name = store.GetString(std::string(Prefs::RESTAURANT_NAME), "");
      const std::string gold = store.GetString(std::string(Prefs::GOLD), "");
      const bool goldIsStart =
          !round.startGold.empty() && std::stod(gold.empty() ? "0" : gold) == std::stod(round.startGold);
      const bool nameIsNext = name == "Diner";
      if (advanced != nameIsNext || advanced != goldIsStart || (!advanced && gold != "90000")) {
        ++failures;
        std::printf("renovation killed at frame %d: restaurant %s, name '%s', gold %s (start gold %s)\n", fromFrame + r,
                    advanced ? "advanced" : "not advanced", name.c_str(), gold.c_str(), round.startGold.c_str());
      }
      if (advanced) ++renovatedSaves;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const std::string what = renovation ? " (renovation, at frames " + std::to_string(fromFrame) + " to " +
                                            std::to_string(fromFrame + rounds - 1) + ")"
                                      : "";
  std::printf(
      "killtest: %d kills%s, %d saves handed over, %d reported on disk (in %d transactions), %d kills found "
      "saves on disk past the last report, %d failed rounds, %d lost values; seed %llu, %.0f s\n",
      rounds, what.c_str(), handedOver, durableSaves, commits, inFlightLanded, failures, lost,
      static_cast<unsigned long long>(seed), seconds);
  if (renovation)
    std::printf("killtest: %d of %d renovation kills left the save after the renovation, the rest before it\n",
                renovatedSaves, rounds);
  if (temporary) {
    std::error_code ec;
    fs::remove_all(dataDir, ec);
  }
  return failures == 0 ? 0 : 1;
}
