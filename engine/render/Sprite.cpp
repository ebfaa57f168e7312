/*
 * Turns SVG files into Sprite assets by reading the opening <svg> tag alone, without parsing the
 * drawing. The registered loader reads the file into memory, passes its text to ReadSvgHeader and
 * builds a Sprite only when that succeeds; otherwise it returns a null asset with the reason in
 * the ContentError. ReadSvgHeader cuts out the tag, and Attribute and ParseLength pick the values
 * from it.
 */
#include "engine/render/Sprite.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/content/ContentLoader.h"

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The first ` name = "value"` in the tag: white space, the name, optional white space around '=', and a
// value in double quotes (a plain search: a start-up reads the header of every sprite).
bool Attribute(const std::string& tag, std::string_view name, std::string& out) {
  // The bound is written as a sum because subtracting from the unsigned tag.size() would wrap for
  // a tag shorter than the name.
  for (size_t p = 0; p + 1 + name.size() <= tag.size(); ++p) {
    // The white space before the name keeps "width" from matching inside "stroke-width", where a
    // '-' precedes it.
    if (!IsSpace(tag[p]) || tag.compare(p + 1, name.size(), name) != 0) continue;
    size_t i = p + 1 + name.size();
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '"') continue;
    const size_t close = tag.find('"', i + 1);
    if (close == std::string::npos) continue;
    out = tag.substr(i + 1, close - i - 1);
    return true;
  }
  return false;
}

// strtof stops at the first character it can't use, and what remains is the unit: "120px" leaves
// "px" and passes, while "50%" leaves "%" and fails.
bool ParseLength(const std::string& text, float& out) {
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  if (end == text.c_str()) return false;
  const std::string unit(end);
  return unit.empty() || unit == "px";
}

}  // namespace

void Sprite::RegisterFileKind() {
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
    // An absolute path keeps pointing at the file if the working directory changes later.
    sprite->SetPath(std::filesystem::absolute(file).string());
    sprite->SetPixelSize(size);
    sprite->SetPivot(pivot);
    return std::unique_ptr<Asset>(std::move(sprite));
  });
}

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
  // Appended: GCC 12 at -O3 falsely warns (-Wrestrict) on "literal" + std::string&&.
  const std::string tag = std::string(" ").append(svgText, start + 4, end - start - 4);
  std::string w, h, viewBox, pivotText;
  float width = 0, height = 0;
  // Both attributes must be present, or the viewBox decides. Once both are there, an unusable unit
  // is an error and does not fall back to the viewBox.
  if (Attribute(tag, "width", w) && Attribute(tag, "height", h)) {
    if (!ParseLength(w, width) || !ParseLength(h, height)) {
      error = "width and height must be plain pixel sizes (\"120\" or \"120px\")";
      return false;
    }
  } else if (Attribute(tag, "viewBox", viewBox)) {
    std::istringstream vb(viewBox);
    float x0, y0;
    // The origin is read only to get past it: "0 0 120 80" gives a drawing of 120 × 80.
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
  // The outputs are first written here, so a bad data-pivot below returns false with them already
  // changed.
  pixelSize = {width, height};
  pivot = {0.5f, 0.5f};
  if (Attribute(tag, "data-pivot", pivotText)) {
    std::istringstream ps(pivotText);
    // Some standard libraries read "nan" and "inf" as numbers, some do not: neither is a pivot.
    if (!(ps >> pivot.x >> pivot.y) || !std::isfinite(pivot.x) || !std::isfinite(pivot.y)) {
      error = "data-pivot must be two numbers \"px py\" (0 0 = bottom-left)";
      return false;
    }
  }
  return true;
}

}  // namespace engine
