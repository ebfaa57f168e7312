// svgsheet: renders every SVG sprite of a folder with the game's SVG loader onto contact-sheet PNGs,
// assembles the character skins, and renders screen mock-ups. With --check it only validates, so
// scripts/art-check.sh can fail a change whose art the game could not load.
#include "game/app/FlagCheck.h"
#include "tools/svgsheet/CharacterAssembly.h"
#include "tools/svgsheet/CharacterSheet.h"
#include "tools/svgsheet/ContactSheet.h"
#include "tools/svgsheet/ScenePreview.h"
#include "tools/svgsheet/SpriteLibrary.h"

#include <SDL.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

namespace {

// Character sprites must belong to a listed skin and every listed skin must have every required part.
void CheckCharacters(svgsheet::SpriteLibrary& library, const svgsheet::CharacterAssembly& assembly) {
  // Holds optional parts too, so that an optional sprite which does exist is not reported as
  // unlisted in the second pass.
  std::set<std::string> expected;
  for (const auto& skin : assembly.Skins())
    for (const auto& view : assembly.Views())
      for (const auto& part : assembly.Parts(view)) {
        std::string name = svgsheet::CharacterAssembly::SpriteName(skin, part.part, view);
        expected.insert(name);
        // Only a missing required part is an error; an optional one may be absent.
        if (!part.optional && !library.Find(name))
          library.AddError("characters/assembly.json: skin \"" + skin + "\" " + view + " part \"" + part.part +
                           "\": expected sprite " + name + ".svg");
      }
  // The reverse check: a char_ sprite in the characters group that no skin, part and view
  // combination asks for. Sprites there with another prefix are left alone, and char_zzz is exempt
  // by name.
  for (const auto& svg : library.Sprites())
    if (svg.Group() == "characters" && svg.Name().rfind("char_", 0) == 0 && !expected.count(svg.Name()) &&
        svg.Name() != "char_zzz")
      library.AddError(svg.Path() +
                       ": file name: expected char_<skin>_<part>_<view> with a skin and part listed in "
                       "characters/assembly.json");
}

}  // namespace

// Problems are collected in the library instead of ending the run, so one pass reports bad
// sprites, assembly faults and failed sheets together. Returns 0 when nothing was collected, 1
// when anything was, and 2 when SDL does not start; a command line that does not parse leaves
// earlier with CLI11's own code.
int main(int argc, char** argv) {
  CLI::App app{"Renders SVG sprites onto contact sheets with the game's SVG loader and checks them."};
  std::string root;
  std::string outDir = "sheets";
  bool checkOnly = false;
  bool pivots = false;
  bool edges = false;
  int maxCell = 320;
  std::vector<std::string> scenes;
  app.add_option("folder", root, "sprite folder (e.g. content/sprites)")->required();
  app.add_option("-o,--out", outDir, "folder for the PNGs");
  app.add_flag("--check", checkOnly, "only load and check every sprite; write nothing");
  app.add_flag("--pivots", pivots, "mark each sprite's pivot on the sheets");
  app.add_flag("--edges", edges, "list sprites whose drawing reaches the edge of their box (a cut outline)");
  app.add_option("--max-cell", maxCell, "largest grid cell in px")->check(FlagCheck::Whole(96, 2048));
  app.add_option("--scene", scenes, "screen mock-up layout (JSON) to render; repeatable");
  // Returns from main on a parse error and also for --help, so nothing below runs in those cases.
  CLI11_PARSE(app, argc, argv);

  // With no flags SDL starts no subsystem such as video, so the tool needs no display.
  if (SDL_Init(0) != 0) {
    std::fprintf(stderr, "svgsheet: SDL_Init: %s\n", SDL_GetError());
    return 2;
  }
  svgsheet::SpriteLibrary library;
  library.LoadFolder(root);

  svgsheet::CharacterAssembly assembly;
  bool haveAssembly = false;
  std::string assemblyPath = root + "/characters/assembly.json";
  // The assembly file is optional: without it the character checks and the assembled sheet are
  // skipped, and that is not an error.
  if (std::filesystem::exists(assemblyPath)) {
    // Stays false after a failed load, which also keeps the half-read assembly away from the
    // rendering steps below.
    haveAssembly = assembly.Load(assemblyPath);
    if (!haveAssembly)
      library.AddError(assembly.Error());
    else
      CheckCharacters(library, assembly);
  }

  if (!checkOnly) {
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    // Being a map, it yields the sheets in group name order whatever order the sprites were loaded
    // in. Sprites with an empty group go to "root" and so to sheet_root.png.
    std::map<std::string, std::vector<std::string>> groups;
    for (const auto& svg : library.Sprites()) groups[svg.Group().empty() ? "root" : svg.Group()].push_back(svg.Name());
    svgsheet::ContactSheet::Options options;
    options.maxCell = maxCell;
    options.showPivots = pivots;
    // Shared by the render calls below and read only right after one of them returns false.
    std::string error;
    for (const auto& [group, names] : groups) {
      std::string out = outDir + "/sheet_" + group + ".png";
      if (!svgsheet::ContactSheet::Render(library, names, out, options, error))
        library.AddError(error);
      else
        std::printf("wrote %s (%zu sprites)\n", out.c_str(), names.size());
    }
    if (haveAssembly) {
      std::string out = outDir + "/characters_assembled.png";
      if (!svgsheet::CharacterSheet::Render(library, assembly, 2.0f, out, error))
        library.AddError(error);
      else
        std::printf("wrote %s\n", out.c_str());
    }
    for (const auto& scene : scenes) {
      // The folder and extension are dropped, so "mock/shop.json" is written as scene_shop.png.
      std::string stem = std::filesystem::path(scene).stem().string();
      std::string out = outDir + "/scene_" + stem + ".png";
      // A scene is rendered even without an assembly; the null pointer tells the renderer there is
      // none.
      if (!svgsheet::ScenePreview::Render(scene, library, haveAssembly ? &assembly : nullptr, out, error))
        library.AddError(error);
      else
        std::printf("wrote %s\n", out.c_str());
    }
  }

  // Only a listing on standard output: it adds no error, so it does not change the exit code. It
  // also works with --check, since Load has already set the flag.
  if (edges)
    for (const auto& svg : library.Sprites())
      if (svg.TouchesEdge()) std::printf("reaches its edge: %s\n", svg.Path().c_str());
  // Comes after the rendering so that failures from there are listed too. Errors go to stderr,
  // apart from the summary and the "wrote" lines on stdout.
  for (const auto& e : library.Errors()) std::fprintf(stderr, "error: %s\n", e.c_str());
  std::printf("%zu sprites loaded, %zu problems\n", library.Sprites().size(), library.Errors().size());
  SDL_Quit();
  return library.Errors().empty() ? 0 : 1;
}
