/*
 * Turns a JSON layout into a PNG in a single pass: the canvas settings are read first, then the
 * items are checked and drawn one by one. A malformed entry stops the run, and because saving is
 * the last step, no picture is written then. A missing sprite or character part goes to the
 * library's error list instead and drawing goes on, so a true result does not mean the list is
 * empty.
 */
#include "tools/svgsheet/ScenePreview.h"

#include "tools/svgsheet/Canvas.h"
#include "tools/svgsheet/CharacterPainter.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace svgsheet {
namespace {

// Requiring seven characters limits the value to 24 bits, and the end check rejects text where
// parsing stops early, such as "#12345g". The casts keep the low byte: "#ff8000" gives 255, 128,
// 0. On failure `out` is left unchanged.
bool ParseColour(const std::string& s, SDL_Color& out) {
  if (s.size() != 7 || s[0] != '#') return false;
  char* end = nullptr;
  unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
  if (*end != '\0') return false;
  out = SDL_Color{static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v), 255};
  return true;
}

// A value of the wrong type is treated like a missing one, so "x": "3" silently becomes the
// fallback.
float Number(const nlohmann::json& o, const char* key, float fallback) {
  auto it = o.find(key);
  return it != o.end() && it->is_number() ? it->get<float>() : fallback;
}

bool Flag(const nlohmann::json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_boolean() && it->get<bool>();
}

std::string Text(const nlohmann::json& o, const char* key, const std::string& fallback) {
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace

bool ScenePreview::Render(const std::string& layoutPath, SpriteLibrary& library, const CharacterAssembly* assembly,
                          const std::string& outPath, std::string& error) {
  // Returns false so that a caller can set the error and leave in one statement.
  auto fail = [&](const std::string& field, const std::string& expected) {
    error = layoutPath + ": " + field + ": expected " + expected;
    return false;
  };
  std::ifstream in(layoutPath);
  if (!in) return fail("file", "a readable file");
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
  // catches.
  nlohmann::json root = nlohmann::json::parse(buffer.str(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) return fail("file", "a JSON object");

  int width = 1080, height = 1920;
  if (auto size = root.find("size"); size != root.end()) {
    if (!size->is_array() || size->size() != 2 || !(*size)[0].is_number_integer() || !(*size)[1].is_number_integer())
      return fail("size", "[width, height] in px");
    width = (*size)[0].get<int>();
    height = (*size)[1].get<int>();
  }
  float scale = Number(root, "scale", 1.0f);
  if (scale <= 0 || scale > 4) return fail("scale", "a number in (0, 4]");
  float camX = 0, camY = 0;
  if (auto cam = root.find("camera"); cam != root.end()) {
    if (!cam->is_array() || cam->size() != 2 || !(*cam)[0].is_number() || !(*cam)[1].is_number())
      return fail("camera", "[x, y] in world units");
    camX = (*cam)[0].get<float>();
    camY = (*cam)[1].get<float>();
  }
  SDL_Color background{90, 70, 60, 255};
  if (auto bg = root.find("background"); bg != root.end())
    if (!bg->is_string() || !ParseColour(bg->get<std::string>(), background)) return fail("background", "\"#rrggbb\"");
  auto items = root.find("items");
  if (items == root.end() || !items->is_array()) return fail("items", "an array of sprites and characters");

  Canvas canvas;
  // The layout size is in unscaled pixels: 1080 x 1920 at scale 0.5 makes a 540 x 960 canvas.
  if (!canvas.Create(static_cast<int>(width * scale), static_cast<int>(height * scale), error)) return false;
  canvas.Fill(background);
  // The camera position lands at the canvas centre. With the default size and camera and scale
  // 0.5, x = 1 gives (540 + 100) * 0.5 = 320 and y = 1 gives (960 - 100) * 0.5 = 430, since screen
  // y runs downwards.
  auto toScreenX = [&](float x) { return (width / 2.0f + (x - camX) * 100.0f) * scale; };
  auto toScreenY = [&](float y) { return (height / 2.0f - (y - camY) * 100.0f) * scale; };

  std::unique_ptr<CharacterPainter> painter;
  if (assembly) painter = std::make_unique<CharacterPainter>(library, *assembly);
  for (size_t i = 0; i < items->size(); ++i) {
    const auto& item = (*items)[i];
    std::string field = "items[" + std::to_string(i) + "]";
    if (!item.is_object()) return fail(field, "an object");
    float x = Number(item, "x", 0), y = Number(item, "y", 0);
    bool flip = Flag(item, "flip");
    if (auto sprite = item.find("sprite"); sprite != item.end()) {
      if (!sprite->is_string()) return fail(field + ".sprite", "a sprite name");
      const SvgFile* svg = library.Find(sprite->get<std::string>());
      if (!svg) {
        // Reported, but the rest of the mock-up is still drawn so a missing piece does not hide the others.
        library.AddError(layoutPath + ": " + field + ".sprite: expected a sprite that exists (\"" +
                         sprite->get<std::string>() + "\")");
        continue;
      }
      float itemScale = Number(item, "scale", 1.0f);
      if (itemScale <= 0 || itemScale > 4) return fail(field + ".scale", "a number in (0, 4]");
      // Draw takes no scale, so both scales must already be in the rasterised image.
      SDL_Surface* image = library.Image(svg->Name(), scale * itemScale);
      if (!image) continue;
      int cols = 1, rows = 1;
      if (auto rep = item.find("repeat"); rep != item.end()) {
        if (!rep->is_array() || rep->size() != 2 || !(*rep)[0].is_number_integer() || !(*rep)[1].is_number_integer())
          return fail(field + ".repeat", "[columns, rows]");
        cols = (*rep)[0].get<int>();
        rows = (*rep)[1].get<int>();
      }
      // The step is one sprite size in world units: 200 px wide at item scale 0.5 moves each
      // column by 1 unit. The layout scale is left out because toScreenX and toScreenY apply it.
      // Rows stack upwards, and a count of zero or less draws nothing.
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
          canvas.Draw(image, toScreenX(x + c * itemScale * svg->Width() / 100.0f),
                      toScreenY(y + r * itemScale * svg->Height() / 100.0f), svg->PivotX() * image->w,
                      (1.0f - svg->PivotY()) * image->h, 0, flip);
    } else if (auto skin = item.find("character"); skin != item.end()) {
      if (!skin->is_string()) return fail(field + ".character", "a skin name");
      if (!painter) return fail(field + ".character", "characters/assembly.json in the sprite folder");
      std::string view = Text(item, "view", "front");
      if (view != "front" && view != "back") return fail(field + ".view", "\"front\" or \"back\"");
      // Unlike an unknown view, an unknown pose is no error and falls back to idle.
      Pose pose = Text(item, "pose", "idle") == "walk" ? Pose::Walk : Pose::Idle;
      // Only the layout scale is passed, so a "scale" on a character item has no effect.
      painter->Paint(canvas, skin->get<std::string>(), view, toScreenX(x), toScreenY(y), scale, pose, flip);
    } else {
      return fail(field, "a \"sprite\" or a \"character\" entry");
    }
  }
  return canvas.SavePng(outPath, error);
}

}  // namespace svgsheet
