#include "game/app/GameHost.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/ads/TestAdOverlay.h"
#include "engine/attribution/OutboxAttribution.h"
#include "engine/backends/headless/RecordingPlatform.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Template.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/ManifestMetadata.h"
#include "engine/render/Screen.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreBackup.h"
#include "game/app/ContentRules.h"
#include "game/app/SaveFileCommand.h"
#include "game/core/GameReload.h"
#include "game/data/CitySO.h"
#include "game/data/SaveSummary.h"
#include "game/ui/BackupOfferCtrl.h"
#include "game/ui/BackupPopup.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kAppFolder = "snacktown";
constexpr const char* kSceneName = ContentRules::kGameScene;

std::string ExecutableDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}
}  // namespace

std::string GameHost::DefaultContentDir() {
  if (const char* env = std::getenv("SNACK_CONTENT_DIR"); env && *env) return env;
  const std::string besideExe = ExecutableDir() + "/content";
  std::error_code ec;
  if (!ExecutableDir().empty() && fs::is_directory(besideExe, ec)) return besideExe;
  return std::string(SNACK_SOURCE_DIR) + "/content";
}

int GameHost::Run(const HostOptions& options, const std::function<bool(engine::Scene&)>& onFrame,
                  const WindowRunner& window) {
  engine::Application::SetIdentity("Snack Town", SNACK_VERSION, "com.mivok.snacktown");
  const std::string contentDir = options.contentDir.empty() ? DefaultContentDir() : options.contentDir;
  // A window is the desktop, which cannot vibrate (the plain Platform); a headless run records the
  // pulses it is asked for. Set before the manifest metadata is read into it.
  if (options.headless || !window)
    engine::Application::SetPlatform(std::make_unique<engine::RecordingPlatform>());
  else
    engine::Application::SetPlatform(nullptr);

  engine::AssetDatabase assets;
  engine::AssetDatabase::SetCurrent(&assets);
  engine::ContentLoader loader(assets);
  engine::ContentError playable;
  if (!loader.LoadAll(contentDir) || !ContentRules::CheckPlayable(assets, playable)) {
    std::fprintf(stderr, "Content error: %s\n",
                 (loader.Error().message.empty() ? playable : loader.Error()).ToString().c_str());
    engine::AssetDatabase::SetCurrent(nullptr);
    return 2;
  }
  // The manifest metadata (ad and attribution ids, event tokens) is a file of ours beside the content;
  // a broken one stops the start like broken content. Its values are never logged.
  std::string manifestError;
  if (!engine::ManifestMetadata::Load(fs::path(contentDir) / "manifest.json", engine::Application::GetPlatform(),
                                      &manifestError)) {
    std::fprintf(stderr, "Content error: %s\n", manifestError.c_str());
    engine::AssetDatabase::SetCurrent(nullptr);
    return 2;
  }
  if (options.checkContent) {
    for (const std::string& line : loader.ListAssets()) std::printf("%s\n", line.c_str());
    std::printf("Content is sound: %zu assets in %s\n", assets.Count(), contentDir.c_str());
    engine::AssetDatabase::SetCurrent(nullptr);
    return 0;
  }
  engine::Template* sceneTemplate = assets.Find<engine::Template>(kSceneName);
  if (!sceneTemplate) {
    std::fprintf(stderr, "Content error: %s/scenes/%s.json: the game scene is missing\n", contentDir.c_str(),
                 kSceneName);
    engine::AssetDatabase::SetCurrent(nullptr);
    return 2;
  }

  std::unique_ptr<engine::SqliteStore> savedGame;
  std::unique_ptr<engine::StoreBackup> backups;  // after savedGame: its worker reads the save file
  engine::KeyValueStore* store = options.store;
  if (!store) {
    std::string error;
    const auto storePath = engine::DataDirectory::PrepareStorePath(kAppFolder, options.dataDir, &error);
    if (!storePath) {
      std::fprintf(stderr, "Cannot use the data folder: %s\n", error.c_str());
      engine::AssetDatabase::SetCurrent(nullptr);
      return 3;
    }
    savedGame = std::make_unique<engine::SqliteStore>(*storePath);
    if (savedGame->CurrentState() == engine::SqliteStore::State::Unreadable) {
      // Starting from zero here would play over the player's progress: refuse, and say what to fix.
      std::fprintf(stderr, "Cannot read the saved game: %s.\nNothing was changed; fix this and start the game again.\n",
                   savedGame->Problem().c_str());
      // The newest backup is the way back when the file itself is lost.
      engine::StoreBackup copies(*storePath, storePath->parent_path() / "backups");
      copies.Start(false);
      copies.WaitIdle();
      if (!copies.Copies().empty()) {
        const engine::StoreBackup::Copy& newest = copies.Copies().front();
        std::fprintf(stderr,
                     "If the save cannot be mended, the newest backup (%s: %s) is %s; copy it in place of %s.\n",
                     BackupPopup::Age(engine::Clock::UtcNowSeconds() - newest.utcSeconds).c_str(),
                     SaveSummary::Of(newest.entries).Describe().c_str(), newest.path.c_str(), storePath->c_str());
      }
      engine::AssetDatabase::SetCurrent(nullptr);
      return 3;
    }
    store = savedGame.get();
    engine::LogInfo("mivok - saved game: " + storePath->string());
    // Backups beside the save. The launch copy is of the save as the last session left it: none of a
    // first launch, none of a fresh save that replaced one set aside (the player is offered the
    // newest backup instead), none of a save this copy of the game cannot write.
    const bool setAside = !savedGame->MovedAsidePath().empty();
    const bool commandLine = !options.exportSave.empty() || !options.importSave.empty();
    backups = std::make_unique<engine::StoreBackup>(*storePath, storePath->parent_path() / "backups");
    backups->SetBeforeCopy([game = savedGame.get()] { game->Flush(); });
    engine::StoreBackup::SetCurrent(backups.get());
    backups->Start(!setAside && !commandLine && savedGame->IsPersistent() && !savedGame->Entries().empty());
    BackupOfferCtrl::SetReason(setAside ? "Your save could not be read, so it was set aside." : "");
    // Attribution records stay on this machine: an outbox file in the data folder, beside the save.
    engine::OutboxAttribution::BuiltIn().SetFolder(storePath->parent_path());
  }
  engine::KeyValueStore::SetCurrent(store);
  if (!options.exportSave.empty() || !options.importSave.empty()) {
    const std::vector<CitySO*> cities = assets.All<CitySO>();
    int code = options.exportSave.empty() ? 0 : SaveFileCommand::Export(*store, options.exportSave);
    if (code == 0 && !options.importSave.empty()) {
      code = SaveFileCommand::Import(*store, !savedGame || savedGame->IsPersistent(), backups.get(),
                                     cities.size() == 1 ? cities.front() : nullptr, options.importSave);
      if (code == 0 && savedGame && (!savedGame->Flush() || savedGame->HasUnsavedChanges())) {
        std::fprintf(stderr, "%s: the imported save could not be written (see above)\n", options.importSave.c_str());
        code = SaveFileCommand::kFailed;
      }
    }
    engine::StoreBackup::SetCurrent(nullptr);
    engine::KeyValueStore::SetCurrent(nullptr);
    engine::AssetDatabase::SetCurrent(nullptr);
    return code;
  }

  engine::Random::Seed(options.seed ? *options.seed : static_cast<uint64_t>(engine::Clock::UtcNowSeconds() * 1000.0));
  engine::Input::Reset();
  const bool windowed = !options.headless && window;
  // The shape of the screen the game opens on, before anything is fitted to it; the window host then
  // sets the size it really got (and every later one), which refits through Screen::OnSizeChanged.
  if (windowed) engine::Screen::Set(options.windowWidth, options.windowHeight);
  int exitCode = 0;
  {
    engine::Scene scene;
    scene.InstantiateRoots(sceneTemplate->Roots());

    int64_t frame = 0;
    // After each frame: count it and let the caller look; false ends the run.
    auto afterFrame = [&]() -> bool {
      ++frame;
      // A save held back goes once released; the store reports what its writer found meanwhile.
      if (savedGame && savedGame->HasUnsavedChanges()) savedGame->Save();
      // Between two frames: a restored backup or an imported save starts the game again.
      GameReload::RunPending(scene, sceneTemplate->Roots());
      if (backups) {
        backups->Update(options.dt);
        backups->Poll();
      }
      if (onFrame && !onFrame(scene)) return false;
      return !(options.frames && frame >= *options.frames);
    };
    if (windowed) {
      // On the desktop a shown ad is our full-screen test ad, which the player closes.
      engine::TestAdOverlay adOverlay(scene);
      exitCode = window(options, scene, afterFrame);  // the window host steps and sends the launch focus
    } else {
      if (!options.headless) engine::LogWarning("No window available; running headless");
      // A launch counts as gaining focus; it arrives before the first frame.
      engine::Application::SetFocus(true, true);
      bool running = !(options.frames && *options.frames == 0);
      while (running) {
        scene.Step(options.dt);
        // Opened before the caller looks, so touches it feeds now belong to the next frame.
        engine::Input::BeginFrame();
        running = afterFrame();
      }
    }
    // Leaving is a focus loss: the offline moment and a running boost are saved on the way out, and
    // on disk before the process ends.
    engine::Application::SetFocus(false);
    store->Save();
    store->Flush();
  }
  GameReload::Cancel();
  engine::StoreBackup::SetCurrent(nullptr);
  engine::KeyValueStore::SetCurrent(nullptr);
  engine::AssetDatabase::SetCurrent(nullptr);
  return exitCode;
}
