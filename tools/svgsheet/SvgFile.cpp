/*
 * Turns one SVG file into checked sprite data and, on request, into pixels. Load keeps the whole
 * file in memory, finds the size, viewBox and optional pivot by searching the root tag as text,
 * then draws the picture once at its authored size to prove that something shows. Rasterise draws
 * from the text and size Load stored, so it has nothing to work on before Load. A failed check
 * stores one message through Fail and ends the load.
 */
#include "tools/svgsheet/SvgFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

namespace svgsheet {
namespace {

// Value of attribute `key` inside the root tag, or empty when absent.
bool FindAttribute(const std::string& tag, const std::string& key, std::string& value) {
  // The leading whitespace keeps "width" from matching inside "stroke-width". Only double-quoted
  // values are found.
  std::regex re("\\s" + key + "\\s*=\\s*\"([^\"]*)\"");
  std::smatch m;
  if (!std::regex_search(tag, m, re)) return false;
  value = m[1].str();
  return true;
}

bool ParseFloats(const std::string& s, std::vector<float>& out) {
  out.clear();
  std::string cleaned = s;
  for (char& c : cleaned)
    if (c == ',') c = ' ';
  std::istringstream in(cleaned);
  std::string token;
  while (in >> token) {
    char* end = nullptr;
    float v = std::strtof(token.c_str(), &end);
    // A token must be a number to its last character, so "12px" fails the whole list. Empty input
    // never gets here and returns true with no numbers, which is why callers also check the count.
    if (end == token.c_str() || *end != '\0') return false;
    out.push_back(v);
  }
  return true;
}

// "120", "120px"; other units would make the game's pixel scale wrong.
bool ParsePixels(const std::string& s, float& out) {
  std::string number = s;
  if (number.size() > 2 && number.compare(number.size() - 2, 2, "px") == 0) number.resize(number.size() - 2);
  char* end = nullptr;
  out = std::strtof(number.c_str(), &end);
  // Text left after the number, as in "12mm" or "50%", is refused, and so are zero and negative
  // sizes.
  return end != number.c_str() && *end == '\0' && out > 0;
}

bool IsSnakeCase(const std::string& s) {
  if (s.empty() || !(s[0] >= 'a' && s[0] <= 'z')) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

}  // namespace

bool SvgFile::Fail(const std::string& field, const std::string& expected) {
  error = path + ": " + field + ": expected " + expected;
  return false;
}

bool SvgFile::Load(const std::string& filePath) {
  path = filePath;
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
  // base.
  std::string base = path.substr(path.find_last_of('/') + 1);
  name = base.size() > 4 ? base.substr(0, base.size() - 4) : base;
  if (!IsSnakeCase(name)) return Fail("file name", "lower_snake_case (a-z, 0-9, _), starting with a letter");

  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail("file", "a readable file");
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();

  size_t open = text.find("<svg");
  // Carries npos on, so a missing tag and an unclosed one meet the same check below.
  size_t close = open == std::string::npos ? open : text.find('>', open);
  if (close == std::string::npos) return Fail("<svg>", "a root <svg ...> element");
  // Cut at the first '>', so a width on a child element cannot be taken for the root's.
  std::string tag = text.substr(open, close - open);

  std::string w, h, viewBox, pivot;
  if (!FindAttribute(tag, "width", w) || !ParsePixels(w, width)) return Fail("width", "a positive size in px");
  if (!FindAttribute(tag, "height", h) || !ParsePixels(h, height)) return Fail("height", "a positive size in px");
  std::vector<float> numbers;
  if (!FindAttribute(tag, "viewBox", viewBox) || !ParseFloats(viewBox, numbers) || numbers.size() != 4)
    return Fail("viewBox", "four numbers \"0 0 width height\"");
  // One viewBox unit must be one pixel: a 120 by 80 file passes with "0 0 120 80" and fails with
  // "0 0 60 40". The 0.01 allows for rounding in decimal sizes.
  if (numbers[0] != 0 || numbers[1] != 0 || std::fabs(numbers[2] - width) > 0.01f ||
      std::fabs(numbers[3] - height) > 0.01f)
    return Fail("viewBox", "\"0 0 " + w + " " + h + "\" (100 px in the file is one world unit)");
  if (FindAttribute(tag, "data-pivot", pivot)) {
    if (!ParseFloats(pivot, numbers) || numbers.size() != 2 || numbers[0] < 0 || numbers[0] > 1 || numbers[1] < 0 ||
        numbers[1] > 1)
      return Fail("data-pivot", "two numbers in 0..1 (\"x y\", 0 0 = bottom-left)");
    pivotX = numbers[0];
    pivotY = numbers[1];
  }

  SDL_Surface* probe = Rasterise(1.0f);
  // Rasterise has already stored the reason; another Fail here would overwrite it.
  if (!probe) return false;
  bool anyPixel = false;
  touchesEdge = false;
  if (SDL_LockSurface(probe) == 0) {
    const auto* pixels = static_cast<const Uint8*>(probe->pixels);
    for (int y = 0; y < probe->h; ++y) {
      // The pitch counts bytes and may include padding, so the row is found through a byte pointer
      // first.
      const auto* row = reinterpret_cast<const Uint32*>(pixels + y * probe->pitch);
      for (int x = 0; x < probe->w; ++x) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(row[x], probe->format, &r, &g, &b, &a);
        // Pixels under half opacity count neither as content nor as touching the edge, so faint
        // antialiasing is ignored.
        if (a < 128) continue;
        anyPixel = true;
        if (x == 0 || y == 0 || x == probe->w - 1 || y == probe->h - 1) touchesEdge = true;
      }
    }
    SDL_UnlockSurface(probe);
  }
  SDL_FreeSurface(probe);
  // The loader skips what it does not understand, so an empty picture means the art was not read.
  if (!anyPixel) return Fail("content", "shapes the SVG loader can draw (the picture rendered empty)");
  return true;
}

SDL_Surface* SvgFile::Rasterise(float scale) {
  // The stream reads text in place without copying it, so text must stay unchanged until the
  // stream is closed.
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  if (!rw) {
    Fail("file", "memory for reading");
    return nullptr;
  }
  // At scale 0.5 a width of 120 gives 60; a width of 1 at 0.25 rounds to 0 and is raised to 1.
  int w = std::max(1, static_cast<int>(std::lround(width * scale)));
  int h = std::max(1, static_cast<int>(std::lround(height * scale)));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
  // The loader leaves the stream open, so it is closed here whether or not a surface came back.
  SDL_RWclose(rw);
  if (!surface) {
    Fail("content", std::string("an SVG the loader accepts (") + IMG_GetError() + ")");
    return nullptr;
  }
  return surface;
}

}  // namespace svgsheet
