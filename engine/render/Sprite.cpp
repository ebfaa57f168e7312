/*
 * Turns .svg content files into Sprite assets by reading only the opening svg tag. A handler
 * registered during static initialisation loads the file, has ReadSvgHeader extract size and
 * pivot, and stores them with the absolute path in a new Sprite. On failure it sets the error
 * message and returns a null asset.
 */
#include "engine/render/Sprite.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/content/ContentLoader.h"

namespace engine {
namespace {

bool Attribute(const std::string& tag, const char* name, std::string& out) {
  // The required whitespace before the name keeps a search for width from matching inside
  // stroke-width. Only double-quoted values match.
  const std::regex re(std::string("\\s") + name + "\\s*=\\s*\"([^\"]*)\"");
  std::smatch m;
  if (!std::regex_search(tag, m, re)) return false;
  out = m[1].str();
  return true;
}

// Whatever follows the number must be empty or exactly px: "120px" gives 120, while "50%" and "10
// px" fail.
bool ParseLength(const std::string& text, float& out) {
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  if (end == text.c_str()) return false;
  const std::string unit(end);
  return unit.empty() || unit == "px";
}

const bool kRegistered = [] {
  ContentLoader::RegisterFileKind(".svg", [](const std::filesystem::path& file, ContentError& error) {
    std::unique_ptr<Asset> none;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      error.message = "cannot be read";
      return none;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    Vec2 size, pivot;
    std::string message;
    if (!ReadSvgHeader(ss.str(), size, pivot, message)) {
      error.message = message;
      return none;
    }
    auto sprite = std::make_unique<Sprite>();
    sprite->SetPath(std::filesystem::absolute(file).string());
    sprite->SetPixelSize(size);
    sprite->SetPivot(pivot);
    return std::unique_ptr<Asset>(std::move(sprite));
  });
  return true;
}();

}  // namespace

bool ReadSvgHeader(const std::string& svgText, Vec2& pixelSize, Vec2& pivot, std::string& error) {
  const size_t start = svgText.find("<svg");
  if (start == std::string::npos) {
    error = "expected an <svg> element";
    return false;
  }
  const size_t end = svgText.find('>', start);
  if (end == std::string::npos) {
    error = "the <svg> element is not closed";
    return false;
  }
  const std::string tag = " " + svgText.substr(start + 4, end - start - 4);
  std::string w, h, viewBox, pivotText;
  float width = 0, height = 0;
  // With only one of the two present, the viewBox decides: "0 0 64 32" gives 64 × 32, its origin
  // read but not used. A width such as "100%" is an error even when a viewBox exists.
  if (Attribute(tag, "width", w) && Attribute(tag, "height", h)) {
    if (!ParseLength(w, width) || !ParseLength(h, height)) {
      error = "width and height must be plain pixel sizes (\"120\" or \"120px\")";
      return false;
    }
  } else if (Attribute(tag, "viewBox", viewBox)) {
    std::istringstream vb(viewBox);
    float x0, y0;
    if (!(vb >> x0 >> y0 >> width >> height)) {
      error = "viewBox must be four numbers";
      return false;
    }
  } else {
    error = "the <svg> element needs width and height (or a viewBox)";
    return false;
  }
  if (width <= 0 || height <= 0) {
    error = "the drawing size must be positive";
    return false;
  }
  // The centre is set first so that a missing data-pivot keeps it. A malformed one returns false
  // with pixelSize already written, so callers must check the result.
  pixelSize = {width, height};
  pivot = {0.5f, 0.5f};
  if (Attribute(tag, "data-pivot", pivotText)) {
    std::istringstream ps(pivotText);
    if (!(ps >> pivot.x >> pivot.y)) {
      error = "data-pivot must be two numbers \"px py\" (0 0 = bottom-left)";
      return false;
    }
  }
  return true;
}

}  // namespace engine
