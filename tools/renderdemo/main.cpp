// A look at the desktop renderer with the real sprites: floor, furniture, assembled characters sorted by
// their feet, a progress ring filled to 0.6, bars, world texts with outlines, and an overlay panel as
// the UI would emit it. Runs in a window, or for N frames and saves a screenshot (for scripts/screenshot.sh).
//
//   renderdemo [--content-dir DIR] [--frames N] [--screenshot out.png] [--window 540x960]
//              [--view X,Y,SIZE]   (camera centre and orthographic size, to look closer)
//   renderdemo --check              (draws known items and checks the pixels; exit code = failures)
//   SDL_VIDEODRIVER=offscreen runs either without a display.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/backends/sdl/DesktopHost.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "game/app/FlagCheck.h"
#include "game/app/GameTypes.h"
#include "tools/renderdemo/PixelCheck.h"

namespace fs = std::filesystem;
using engine::SceneObject;
using engine::SortingLayer;
using engine::Sprite;
using engine::Vec2;
using engine::Vec3;

namespace {

// SNACK_SOURCE_DIR has to be a string literal, as it is joined to "/content" at compile time. The
// view fields place the camera in Build, while host goes to DesktopHost unchanged.
struct Args {
  std::string contentDir = SNACK_SOURCE_DIR "/content";
  engine::sdl::DesktopHostOptions host;
  float viewX = 0.0f, viewY = 0.0f, viewSize = 9.6f;
  bool check = false;
};

// The shared strict readers of command-line numbers: no hexadecimal, no "nan", nothing out of range.
bool ParseInt(std::string_view text, int min, int max, int& out) {
  std::string error;
  const auto v = FlagCheck::ReadWhole(text, min, static_cast<uint64_t>(max), error);
  // ReadWhole has already held the value to max, itself an int, so std::stoi cannot overflow. On
  // failure out keeps its old value.
  if (v) out = std::stoi(*v);
  return v.has_value();
}

// "A<sep>B<sep>C" as `count` numbers.
bool ParseReals(std::string_view text, char sep, size_t count, double min, double max, float* out) {
  for (size_t i = 0; i < count; ++i) {
    // The last number takes all the remaining text, so a surplus separator ends up inside it and
    // is left for the number reader to refuse. "0,-6,3" is read as "0", then "-6", then "3".
    const size_t end = i + 1 < count ? text.find(sep) : text.size();
    if (end == std::string_view::npos) return false;
    std::string error;
    const auto v = FlagCheck::ReadReal(text.substr(0, end), min, max, false, error);
    if (!v) return false;
    out[i] = static_cast<float>(*v);
    // After the last number end equals the text's size, and substr(end + 1) would throw, hence the
    // empty view.
    text = end < text.size() ? text.substr(end + 1) : std::string_view{};
  }
  return true;
}

// Stops at the first bad option, after a message on stderr. A branch that takes a value also steps
// i past it, or the value would be read as the next option. When an option is repeated, the later
// one wins.
bool ParseArgs(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    auto need = [&](const char* what) {
      if (value) return true;
      std::fprintf(stderr, "renderdemo: %s: expected %s\n", flag.c_str(), what);
      return false;
    };
    if (flag == "--content-dir") {
      if (!need("a folder")) return false;
      a.contentDir = value, ++i;
    } else if (flag == "--screenshot") {
      if (!need("a PNG path")) return false;
      a.host.screenshotPath = value, ++i;
    } else if (flag == "--frames") {
      // need comes first because value may be null, and a string_view must not be built from a
      // null pointer.
      if (!need("a number of frames") || !ParseInt(value, 1, 1000000, a.host.frames)) {
        std::fprintf(stderr, "renderdemo: --frames: expected a whole number from 1 to 1000000\n");
        return false;
      }
      ++i;
    } else if (flag == "--window") {
      int w = 0, h = 0;
      // A null value becomes an empty text here, so the search for 'x' can run before need has
      // reported the absent value.
      const std::string_view size = value ? value : "";
      const size_t x = size.find('x');
      // "540x960" splits at index 3 into "540" and "960". Both go into locals first, so the host
      // options change only when both are good.
      if (!need("WIDTHxHEIGHT") || x == std::string_view::npos || !ParseInt(size.substr(0, x), 16, 8192, w) ||
          !ParseInt(size.substr(x + 1), 16, 8192, h)) {
        std::fprintf(stderr, "renderdemo: --window: expected WIDTHxHEIGHT from 16 to 8192 each, for example 540x960\n");
        return false;
      }
      a.host.width = w, a.host.height = h, ++i;
    } else if (flag == "--check") {
      a.check = true;
    } else if (flag == "--view") {
      float view[3] = {};
      // The range of -1000 to 1000 is shared by all three numbers, so SIZE needs its own test
      // against zero and below.
      if (!need("X,Y,SIZE") || !ParseReals(value, ',', 3, -1000.0, 1000.0, view) || !(view[2] > 0.0f)) {
        std::fprintf(stderr, "renderdemo: --view: expected X,Y,SIZE with SIZE above 0, for example 0,-6,3\n");
        return false;
      }
      a.viewX = view[0], a.viewY = view[1], a.viewSize = view[2];
      ++i;
    } else {
      std::fprintf(
          stderr,
          "renderdemo: unknown option %s (try --content-dir, --frames, --screenshot, --window, --view, --check)\n",
          flag.c_str());
      return false;
    }
  }
  return true;
}

// Owns the loaded sprites and clips, and fills a scene whose components are given raw pointers to
// them. The overlay provider also captures this, so a Demo has to outlive the scene it built. Load
// first, then call Build, then Frame once per frame: Build looks names up as it goes, and a sprite
// loaded later would not appear in what it has placed.
class Demo {
 public:
  bool LoadSprites(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
      std::fprintf(stderr, "renderdemo: %s: expected the content sprites folder\n", dir.string().c_str());
      return false;
    }
    // The error_code forms do not throw on a filesystem error: the walk simply ends, and the
    // sprites found so far are kept.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (it->path().extension() != ".svg") continue;
      std::ifstream in(it->path(), std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      Vec2 size, pivot;
      std::string error;
      // A file with an unreadable header is reported and skipped. The rest of the demo then treats
      // its name like one that was not found.
      if (!engine::ReadSvgHeader(ss.str(), size, pivot, error)) {
        std::fprintf(stderr, "renderdemo: %s: %s\n", it->path().string().c_str(), error.c_str());
        continue;
      }
      auto s = std::make_unique<Sprite>();
      s->SetName(it->path().stem().string());
      s->SetPath(fs::absolute(it->path()).string());
      s->SetPixelSize(size);
      s->SetPivot(pivot);
      // The key is the file name without folder or extension, so of two equal names in different
      // subfolders the one met later replaces the other. std::move is only a cast here; s is still
      // intact when Name() is read.
      sprites_[s->Name()] = std::move(s);
    }
    std::printf("renderdemo: %zu sprites\n", sprites_.size());
    return true;
  }

  bool LoadAssembly(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    // The false turns exceptions off: bad JSON, or the empty text of a file that did not open,
    // gives a discarded value instead.
    assembly_ = nlohmann::json::parse(ss.str(), nullptr, false);
    if (assembly_.is_discarded() || !assembly_.is_object() || !assembly_.contains("front")) {
      std::fprintf(stderr, "renderdemo: %s: expected the character assembly (an object with \"front\")\n",
                   file.string().c_str());
      // A null value makes Character return early, so the scene is still built, just without its
      // people.
      assembly_ = nlohmann::json();
    }
    return true;
  }

  // The music loops from the start; a click plays every second (to hear the mixer, or see it in the log).
  void LoadSounds(const fs::path& dir) {
    for (const char* name : {"background", "click"}) {
      const fs::path file = dir / (std::string(name) + ".wav");
      std::ifstream in(file, std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      engine::AudioFileInfo info;
      std::string error;
      // A sound that cannot be read is left out of clips_. Build and Frame both look for their
      // clip before playing it.
      if (!engine::AudioFileInfo::ReadWav(ss.str(), info, error)) {
        std::fprintf(stderr, "renderdemo: %s: %s\n", file.string().c_str(), error.c_str());
        continue;
      }
      auto clip = std::make_unique<engine::AudioClip>();
      clip->SetName(name);
      clip->SetPath(fs::absolute(file).string());
      clip->SetLength(info.seconds);
      clips_[name] = std::move(clip);
    }
  }

  // The pointer stays owned by sprites_. Null means no such sprite, and callers choose what to do:
  // Put adds nothing, Filled draws a plain square.
  Sprite* Find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second.get();
  }

  engine::SpriteRenderer* Put(engine::Scene& scene, const std::string& sprite, Vec3 at, SortingLayer layer,
                              int order = 0, SceneObject* parent = nullptr) {
    Sprite* s = Find(sprite);
    // Tested before the object is created, so a sprite that was not found leaves no empty object
    // in the scene.
    if (!s) return nullptr;
    SceneObject* o = scene.CreateObject(sprite, parent);
    o->SetLocalPosition(at);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(s);
    r->SetLayer(layer);
    r->SetOrder(order);
    return r;
  }

  SceneObject* Character(engine::Scene& scene, const std::string& skin, const std::string& view, Vec3 at) {
    // contains is asked before the [] because [] on a json that is not const would insert the key.
    if (!assembly_.is_object() || !assembly_.contains(view) || !assembly_[view].is_array()) return nullptr;
    SceneObject* root = scene.CreateObject("char_" + skin);
    root->SetLocalPosition(at);
    root->AddComponent<engine::SortingGroup>();
    int order = 0;
    for (const auto& part : assembly_[view]) {
      if (!part.is_object() || !part.contains("part") || !part["part"].is_string()) continue;
      // Sprite names are built from skin, part and view: skin "chef" with a part "head" seen from
      // the "front" gives "char_chef_head_front".
      const std::string name = "char_" + skin + "_" + part["part"].get<std::string>() + "_" + view;
      // The assembly gives offsets in sprite pixels, turned into world units here. An absent x or
      // y counts as 0.
      const float x = part.value("x", 0.0f) / Sprite::kPixelsPerUnit;
      const float y = part.value("y", 0.0f) / Sprite::kPixelsPerUnit;
      // Parts are numbered in the order of the JSON list. A part whose sprite is not found still
      // uses up its number, which leaves the order of the others unchanged.
      Put(scene, name, {x, y, 0}, SortingLayer::Characters, order++, root);
    }
    return root;
  }

  // Background and fill sit on one object, so at and scale move both together. A bg that matches
  // no sprite simply gives a fill without a background.
  engine::Image* Filled(engine::Scene& scene, const std::string& bg, const std::string& fill, Vec3 at, float scale,
                        engine::FillMethod method, float amount) {
    SceneObject* o = scene.CreateObject(fill);
    o->SetLocalPosition(at);
    o->SetLocalScale({scale, scale, 1});
    if (Sprite* s = Find(bg)) {
      auto* back = o->AddComponent<engine::SpriteRenderer>();
      back->SetSprite(s);
      back->SetLayer(SortingLayer::Effects);
    }
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(Find(fill));
    // Without a sprite there is no size to take over, so the fill becomes a green square a little
    // under one unit wide, still cut by method and amount.
    if (!image->GetSprite()) image->SetSize({0.96f, 0.96f});
    image->SetColor(image->GetSprite() ? engine::Color::White() : engine::Color{0.35f, 0.75f, 0.3f, 1});
    image->SetLayer(SortingLayer::Effects);
    image->SetOrder(1);
    image->SetFill(method);
    image->SetFillAmount(amount);
    return image;
  }

  // Each call makes a new object, and they all have the same name. The returned Text is therefore
  // the way to change a label later, as the tilted title does.
  engine::Text* Label(engine::Scene& scene, const std::string& text, Vec3 at, float size, engine::Color color,
                      float outline, float wrap = 0.0f) {
    SceneObject* o = scene.CreateObject("label");
    o->SetLocalPosition(at);
    auto* t = o->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetOutlineWidth(outline);
    t->SetWrapWidth(wrap);
    return t;
  }

  void Build(engine::Scene& scene, const Args& args) {
    SceneObject* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    // The scene is laid out at z 0, so the camera stands back from it at -10.
    cam->SetLocalPosition({args.viewX, args.viewY, -10});
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(args.viewSize);
    // Added even when there is no music, because Frame plays the click through audio_ without a
    // null test.
    audio_ = cam->AddComponent<engine::AudioSource>();
    if (auto it = clips_.find("background"); it != clips_.end()) {
      audio_->SetClip(it->second.get());
      audio_->SetLoop(true);
      audio_->SetVolume(0.8f);
      audio_->Play();
    }

    // Rows run from -9 to 9 and columns from -5 to 5 in steps of 2, which makes 10 * 6 = 60 tiles.
    // These floats are exact, so the <= does reach the last row and column.
    for (float y = -9.0f; y <= 9.0f; y += 2.0f)
      for (float x = -5.0f; x <= 5.0f; x += 2.0f) Put(scene, "floor_diner", {x, y, 0}, SortingLayer::Floor);
    for (float x = -5.0f; x <= 5.0f; x += 2.0f) Put(scene, "wall_back_diner", {x, 8.4f, 0}, SortingLayer::Background);

    Put(scene, "food_counter", {-3.2f, 5.2f, 0}, SortingLayer::Characters);
    Put(scene, "cash_desk", {3.0f, 5.2f, 0}, SortingLayer::Characters);
    Put(scene, "plant_1", {-4.8f, 6.5f, 0}, SortingLayer::Characters);
    // Furniture shares the Characters layer with the people, so that position can decide who is in
    // front: the customer at y 2.5 belongs behind this table at 2.0, the one at 1.4 before it.
    Put(scene, "table_4", {0.0f, 2.0f, 0}, SortingLayer::Characters);
    Put(scene, "chair_front", {-0.7f, 2.35f, 0}, SortingLayer::Characters);
    // One customer behind the table (hidden by it), one in front of it.
    Character(scene, "customer2", "front", {0.4f, 2.5f, 0});
    Character(scene, "customer3", "back", {-0.3f, 1.4f, 0});
    Character(scene, "chef", "front", {-3.2f, 4.4f, 0});
    Character(scene, "orderstaff", "front", {3.6f, 4.4f, 0});
    Put(scene, "dish_burger", {0.3f, 2.95f, 0}, SortingLayer::Effects);
    Put(scene, "order_bubble", {-3.9f, 6.3f, 0}, SortingLayer::Effects);

    const char* skins[] = {"boss",      "staff",     "chef",      "orderstaff", "investor", "customer1",
                           "customer2", "customer3", "customer4", "customer5",  "customer6"};
    // The 11 must match the length of skins. Six stand in the upper row and five in the lower,
    // shifted by half a step of 1.8 to stay centred. For i = 7: column 1, x = -4.5 + 1.8 + 0.9 =
    // -1.8, y = -3.4, seen from the back.
    for (int i = 0; i < 11; ++i) {
      const float x = -4.5f + static_cast<float>(i % 6) * 1.8f;
      const float y = i < 6 ? -1.2f : -3.4f;
      Character(scene, skins[i], i % 2 == 0 ? "front" : "back", {x + (i < 6 ? 0.0f : 0.9f), y, 0});
    }

    ring_ = Filled(scene, "progress_ring_bg", "progress_ring_fill", {-3.6f, -6.0f, 0}, 1.5f,
                   engine::FillMethod::Radial360, 0.6f);
    // The bar's fill has its pivot at its left end; the background is centred.
    if (auto* bg = Put(scene, "progress_bar_bg", {1.6f, -6.0f, 0}, SortingLayer::Effects))
      Filled(scene, "", "progress_bar_fill", {1.6f - bg->GetSprite()->WorldSize().x * 0.5f, -6.0f, 0}, 1.0f,
             engine::FillMethod::Horizontal, 0.6f);
    Filled(scene, "", "coin", {-1.4f, -6.0f, 0}, 1.5f, engine::FillMethod::Vertical, 0.6f);
    // When no sprite of this name is loaded, this shows the plain square of Filled under a radial
    // fill.
    Filled(scene, "", "no_such_sprite", {4.3f, -7.6f, 0}, 1.0f, engine::FillMethod::Radial360, 0.6f);

    // spinner_ stays null if the sprite is not found, and Frame then has nothing to turn.
    if (auto* spin = Put(scene, "dish_pizza", {-3.6f, -8.0f, 0}, SortingLayer::Effects)) spinner_ = spin->Object();
    Put(scene, "dish_coffee", {-1.4f, -8.0f, 0}, SortingLayer::Effects)->Object()->SetLocalRotation(30.0f);
    Put(scene, "tip_medium", {1.0f, -8.2f, 0}, SortingLayer::Effects)->SetFlipX(true);

    Label(scene, "$1.5K", {3.0f, 7.3f, 0}, 0.42f, {1.0f, 0.86f, 0.25f, 1}, 0.06f);
    Label(scene, "0.6", {-3.6f, -6.0f, 0}, 0.36f, engine::Color::White(), 0.05f);
    Label(scene, "Not Enough Gem: a wrapped world label", {1.6f, -4.9f, 0}, 0.3f, engine::Color::White(), 0.04f, 4.0f);
    Label(scene, "Snack Town", {0.0f, -9.0f, 0}, 0.6f, {1.0f, 0.55f, 0.2f, 1}, 0.08f)->Object()->SetLocalRotation(4);

    // The UI toolkit's provider will emit screen-space items like these.
    scene.System<engine::RenderSystem>().AddOverlayProvider([this](std::vector<engine::DrawItem>& out) {
      // The screen size is read inside the callback, so each call lays the panel out for the size
      // at that moment.
      const float w = static_cast<float>(engine::Screen::Width());
      const float h = static_cast<float>(engine::Screen::Height());
      const float k = w / 1080.0f;  // canvas scale: the reference width
      engine::DrawItem bar;
      bar.sprite = Find("top_bar_bg");
      // y points up, so the rectangle starts at its lower edge. In a window of 540 x 960, k is 0.5
      // and the bar runs from 875 to 960, right up to the top.
      bar.rect = {0, h - 170 * k, w, 170 * k};
      // The bar falls back to a translucent brown when its sprite is not found; the icon and the
      // button below are left out instead.
      if (!bar.sprite) bar.color = {0.2f, 0.1f, 0.05f, 0.8f};
      out.push_back(bar);
      engine::DrawItem gold;
      gold.sprite = Find("icon_gold");
      gold.rect = {40 * k, h - 140 * k, 100 * k, 100 * k};
      if (gold.sprite) out.push_back(gold);
      engine::DrawItem amount;
      amount.kind = engine::DrawKind::Text;
      amount.text = goldText_;
      amount.fontSize = 56 * k;
      amount.outlineWidth = 5 * k;
      amount.outlineColor = {0.29f, 0.17f, 0.12f, 1};
      amount.align = engine::TextAlign::Left;
      // Uses the same bottom and height as the icon, and starts 20 * k to the right of the icon's
      // end at 140 * k.
      amount.rect = {160 * k, h - 140 * k, 400 * k, 100 * k};
      out.push_back(amount);
      engine::DrawItem clipped;  // half hidden by its clip rect, as in a scroll view
      clipped.sprite = Find("button_green");
      clipped.rect = {w - 420 * k, h - 150 * k, 380 * k, 120 * k};
      clipped.clipped = true;
      // The button spans h - 150 * k to h - 30 * k and the clip starts at h - 90 * k, so just the
      // upper half shows.
      clipped.clipRect = {w - 420 * k, h - 90 * k, 380 * k, 60 * k};
      if (clipped.sprite) out.push_back(clipped);
    });
  }

  void Frame() {
    // 3 degrees a frame make a full turn in 120 frames. The guard covers a scene built without the
    // pizza.
    if (spinner_) spinner_->SetLocalRotation(spinner_->LocalRotation() - 3.0f);
    // The counter advances whether or not there is a click to play. The step is 60 frames, which
    // is one second only at 60 frames per second.
    if (++frames_ % 60 == 0)
      if (auto it = clips_.find("click"); it != clips_.end()) audio_->PlayOneShot(it->second.get());
  }

  bool MusicPlaying() const { return audio_ && audio_->IsPlaying(); }

 private:
  std::map<std::string, std::unique_ptr<Sprite>> sprites_;
  std::map<std::string, std::unique_ptr<engine::AudioClip>> clips_;
  // This pointer and spinner_ refer to things the scene created, so they may be used only while
  // that scene exists.
  engine::AudioSource* audio_ = nullptr;
  int frames_ = 0;
  nlohmann::json assembly_;
  SceneObject* spinner_ = nullptr;
  engine::Image* ring_ = nullptr;
  std::string goldText_ = "12.5K";
};

}  // namespace

// Exit codes: 2 for bad options, 1 when the window or the sprites folder cannot be opened,
// otherwise the result of the checks or of the host's run.
int main(int argc, char** argv) {
  // The engine state of this run (services, handle tables, scenes), ended when main returns.
  engine::ScopedEngineContext engineContext;
  RegisterGameTypes();
  Args args;
  // Options are read before the host is made, since the host takes its size, frame count and
  // screenshot path from them; a bad option therefore ends the run before Init.
  if (!ParseArgs(argc, argv, args)) return 2;
  engine::sdl::DesktopHost host(args.host);
  std::string error;
  if (!host.Init(error)) {
    std::fprintf(stderr, "renderdemo: %s\n", error.c_str());
    return 1;
  }
  // The checks need just the renderer and one SVG, so they run before any content is loaded.
  // However many of them fail, the exit code is 1.
  if (args.check)
    return renderdemo::RunPixelChecks(host.Renderer(), args.contentDir + "/sprites/fx/coin.svg") == 0 ? 0 : 1;
  // Declared before the scene and so destroyed after it, which keeps the sprites and clips alive
  // as long as the components that point to them.
  Demo demo;
  if (!demo.LoadSprites(fs::path(args.contentDir) / "sprites")) return 1;
  // The result is not looked at, because the demo can go on without characters; only the sprites
  // folder is required.
  demo.LoadAssembly(fs::path(args.contentDir) / "sprites" / "characters" / "assembly.json");
  demo.LoadSounds(fs::path(args.contentDir) / "sounds");
  engine::Scene scene;
  demo.Build(scene, args);
  const int code = host.Run(scene, [&](engine::Scene&) { demo.Frame(); });
  // Asked while the scene still exists, as the audio source belongs to it.
  std::printf("renderdemo: music %s\n", demo.MusicPlaying() ? "playing" : "not playing");
  return code;
}
