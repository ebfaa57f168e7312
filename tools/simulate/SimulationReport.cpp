/*
 * Formats a finished SimulationResult as plain text tables. Game covers what happened in the
 * play-through, and Machine covers speed and memory, which vary from one machine to another. Small
 * helpers turn each value into a cell and print "-" for whatever was not reached or measured, so
 * the tables can list every restaurant, complete or not. Menu rates are looked up in the sampled
 * curve, so the tracker's TakeCurve has to run before the report is made.
 */
#include "tools/simulate/SimulationReport.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "game/data/NumberFormat.h"
#include "tools/simulate/ProgressTracker.h"

namespace {
// Output beyond 511 characters is cut off without notice, so each call has to stay a short line.
// Arguments reach snprintf unchanged: strings need c_str(), and types must match the format.
std::string Printf(const char* format, auto... args) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

// Time from the restaurant's arrival to the milestone.
std::string Since(const RestaurantRun& run, const SimulationSnapshot& s) {
  return s.time < 0 ? "-" : SimulationReport::Clock(s.time - run.arrived);
}

// Gold first, then gems, both in the game's own number form.
std::string Purse(const SimulationSnapshot& s) {
  if (s.time < 0) return "-";
  return NumberFormat::Format(s.gold) + " / " + NumberFormat::Format(s.gems);
}

// Memory in MiB, then the object count split into the restaurant's own and the rest: 153600 KiB
// with 400 of 1000 objects in the restaurant prints "150.0 (400+600)".
std::string Mib(const SimulationSnapshot& s) {
  if (s.time < 0) return "-";
  return Printf("%.1f (%zu+%zu)", static_cast<double>(s.residentKb) / 1024.0, s.restaurantObjects,
                s.sceneObjects - s.restaurantObjects);
}

// A name padded to `width` characters as shown (printf pads bytes, and "Café" has a two-byte letter).
std::string Pad(const std::string& name, size_t width) {
  size_t shown = 0;
  // UTF-8 continuation bytes have 10 as their top bits and are not counted, so "Café" is 5 bytes
  // but 4 characters and gets 14 spaces at width 18. A longer name is kept whole and pushes its
  // row to the right.
  for (unsigned char c : name) shown += (c & 0xC0) != 0x80 ? 1 : 0;
  return shown >= width ? name : name + std::string(width - shown, ' ');
}

// The menu's gold per minute in restaurant `index` as last sampled at or before game time `t` (its
// first sample when `t` comes earlier); "-" when it has no sample. A sample taken after a renovation
// but before the next restaurant is noticed has no menu, so later ones are not taken.
std::string MenuRateAt(const SimulationResult& result, size_t index, double t) {
  const CurvePoint* found = nullptr;
  // Relies on the curve being in time order. With samples at 10, 20 and 30 s, t = 25 picks the one
  // at 20 and t = 5 still picks the one at 10, because the time is tested only once something has
  // been found.
  for (const CurvePoint& p : result.curve) {
    if (p.restaurant != static_cast<int>(index)) continue;
    if (found && p.time > t) break;
    found = &p;
  }
  return found ? NumberFormat::Format(found->menuGoldPerMinute) : "-";
}

// Gold per second: three significant digits below 1000, the game's big-number form above.
std::string Pace(double perSecond) {
  if (perSecond < 0) return "-";
  // Below the limit, 12.345 prints as 12.3.
  return perSecond < 1000 ? Printf("%.3g", perSecond) : NumberFormat::Format(perSecond);
}

// Two significant digits: a ratio far below 1 still reads as more than nothing.
std::string Ratio(double part, double whole) { return part >= 0 && whole > 0 ? Printf("%.2g", part / whole) : "-"; }

// Game seconds per wall second at 60 frames a game second: 36000 frames are 600 s, so 0.5 s of
// wall time gives 1200. Without wall time it is 0 rather than a division by zero.
double Speed(int64_t frames, double wallSeconds) {
  return wallSeconds > 0 ? static_cast<double>(frames) / 60.0 / wallSeconds : 0.0;
}
}  // namespace

// Rounds down to whole seconds and lets hours grow past 24: 3725.9 gives 1:02:05. A negative value
// means not reached and gives "-", which lets callers pass unset times directly.
std::string SimulationReport::Clock(double seconds) {
  if (seconds < 0) return "-";
  const int64_t s = static_cast<int64_t>(std::floor(seconds));
  return Printf("%" PRId64 ":%02d:%02d", s / 3600, static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
}

std::string SimulationReport::Game(const SimulationOptions& options, const SimulationResult& result) {
  std::string out;
  out += "Snack Town fast-forward simulation\n";
  out += Printf("  seed %" PRIu64 ", step 1/60 s, player thinks %.2f s between touches, ads %s, ", options.seed,
                options.player.thinkSeconds, options.player.watchAds ? "taken" : "refused");
  out += options.absences
             ? Printf("sessions of %.0f min with %.0f min away\n", options.sessionMinutes, options.absenceMinutes)
             : std::string("no absences\n");
  out += "\nGame time from each restaurant's arrival (h:mm:ss):\n";
  // Column widths here must match those of the row format below; the name column is 18 wide in
  // both, filled by Pad in the rows.
  out += Printf("  %-3s %-18s %9s %10s %12s %10s %10s %14s\n", "#", "restaurant", "to open", "to finish",
                "can renovate", "renovated", "stay", "peak gold/min");
  for (size_t i = 0; i < result.restaurants.size(); ++i) {
    const RestaurantRun& r = result.restaurants[i];
    out +=
        Printf("  %-3zu %s %9s %10s %12s %10s %10s %14s\n", i + 1, Pad(r.name, 18).c_str(), Since(r, r.opened).c_str(),
               Since(r, r.finished).c_str(), Since(r, r.canRenovate).c_str(), Since(r, r.renovated).c_str(),
               Clock(r.Stay()).c_str(), NumberFormat::Format(r.peakMenuGoldPerMinute).c_str());
  }
  out += "  (stay: from the arrival to the renovation, or to the finish for a restaurant not left)\n";
  out += "\nGold / gems held at each milestone:\n";
  out += Printf("  %-3s %-18s %16s %16s %16s %16s\n", "#", "restaurant", "opened", "finished", "can renovate",
                "renovated");
  for (size_t i = 0; i < result.restaurants.size(); ++i) {
    const RestaurantRun& r = result.restaurants[i];
    out += Printf("  %-3zu %s %16s %16s %16s %16s\n", i + 1, Pad(r.name, 18).c_str(), Purse(r.opened).c_str(),
                  Purse(r.finished).c_str(), Purse(r.canRenovate).c_str(), Purse(r.renovated).c_str());
  }
  out += "\nMenu gold per minute over each stay (its dishes cooked back to back; the curves file has it all):\n";
  out += Printf("  %-3s %-18s %10s %10s %10s %10s %10s\n", "#", "restaurant", "1/4 stay", "1/2 stay", "3/4 stay",
                "finished", "peak");
  for (size_t i = 0; i < result.restaurants.size(); ++i) {
    const RestaurantRun& r = result.restaurants[i];
    // A negative stay means the restaurant was neither left nor finished, so the time played so
    // far stands in and the quarter marks still fall inside the run. For an arrival at 1000 s and
    // a stay of 4000 s they are 2000, 3000 and 4000 s.
    const double stay = r.Stay() >= 0 ? r.Stay() : result.endTime - r.arrived;
    // An unfinished restaurant shows its latest sampled rate in the "finished" column.
    const double finished = r.finished.time >= 0 ? r.finished.time : result.endTime;
    out += Printf("  %-3zu %s %10s %10s %10s %10s %10s\n", i + 1, Pad(r.name, 18).c_str(),
                  MenuRateAt(result, i, r.arrived + stay * 0.25).c_str(),
                  MenuRateAt(result, i, r.arrived + stay * 0.5).c_str(),
                  MenuRateAt(result, i, r.arrived + stay * 0.75).c_str(), MenuRateAt(result, i, finished).c_str(),
                  NumberFormat::Format(r.peakMenuGoldPerMinute).c_str());
  }
  out += Printf("\nSlumps and pace (gold earned per second over %.0f minutes, offline gold left out):\n",
                ProgressTracker::kPaceWindow / 60.0);
  out += Printf("  %-3s %-18s %11s %9s %11s %7s %10s %14s\n", "#", "restaurant", "longest dry", "arrival",
                "prev. leave", "ratio", "caught up", "offline/live");
  for (size_t i = 0; i < result.restaurants.size(); ++i) {
    const RestaurantRun& r = result.restaurants[i];
    // The first restaurant has no predecessor; -1 makes both the previous pace and the ratio print
    // as "-".
    const double before = i > 0 ? result.restaurants[i - 1].departurePace : -1.0;
    // The ratio is followed by the number of offline payments behind it: 1800 paid against 3600
    // live over three of them prints "0.5 (3)".
    const std::string offline =
        r.absences > 0 ? Ratio(r.offlinePaid, r.offlineLive) + Printf(" (%d)", r.absences) : std::string("-");
    out += Printf("  %-3zu %s %11s %9s %11s %7s %10s %14s\n", i + 1, Pad(r.name, 18).c_str(),
                  Clock(r.longestDry).c_str(), Pace(r.arrivalPace).c_str(), Pace(before).c_str(),
                  Ratio(r.arrivalPace, before).c_str(), Clock(r.caughtUp).c_str(), offline.c_str());
  }
  out +=
      "  (longest dry: the longest stretch with nothing gold could buy; arrival: the first window after the\n"
      "  opening; prev. leave: the last window before the previous restaurant's renovation; caught up: from\n"
      "  the arrival until a window's pace first reached prev. leave; offline/live: offline gold paid (doubled\n"
      "  by the ad where taken) against the same paid minutes at the pace held on leaving, with the absences)\n";
  const AutoplayerCounts& c = result.counts;
  out += "\nPlayer:\n";
  out += Printf("  %" PRId64 " taps and %" PRId64 " drags (%" PRId64 " of the camera, %" PRId64 " of lists)\n",
                result.taps, result.drags, c.cameraDrags, c.listDrags);
  out += Printf(
      "  tapped %" PRId64 " tips, %" PRId64 " staff boxes, %" PRId64 " investors; %" PRId64 " dish unlocks, %" PRId64
      " dish level-ups, %" PRId64 " upgrades, %" PRId64 " vault buys, %" PRId64 " gold packs\n",
      c.tips, c.boxes, c.investors, c.dishUnlockTaps, c.dishLevelTaps, c.upgradeTaps, c.vaultTaps, c.goldPackTaps);
  // The ad counters are read by position: boost, doubled offline gold, investor, daily gems. The
  // labels must stay in the order of the arrays.
  out +=
      Printf("  ads asked / paid: boost %" PRId64 "/%" PRId64 ", offline x2 %" PRId64 "/%" PRId64 ", investor %" PRId64
             "/%" PRId64 ", daily gems %" PRId64 "/%" PRId64 "; plain offline claims %" PRId64 "\n",
             c.adsAsked[0], c.adsPaid[0], c.adsAsked[1], c.adsPaid[1], c.adsAsked[2], c.adsPaid[2], c.adsAsked[3],
             c.adsPaid[3], c.offlineClaims);
  out += Printf("  %d absences, %s away in all\n", result.absences, Clock(result.awaySeconds).c_str());
  out += "\nOutcome: ";
  // The wording follows the kind of goal: a negative renovation count means whole cities. A run
  // that fell short gives the failure text set by the tracker or by the time cap.
  if (result.completed)
    out += options.renovations < 0
               ? std::string(options.cities > 1 ? "the last restaurant of the last city"
                                                : "the last restaurant of the city") +
                     " finished after " + Clock(result.endTime) + " of game time\n"
               : Printf("%d renovation(s) done and the next restaurant opened after ", options.renovations) +
                     Clock(result.endTime) + " of game time\n";
  else
    out += "stopped short after " + Clock(result.endTime) + " of game time: " + result.failure + "\n";
  if (options.cities > 1)
    for (size_t i = 0; i < result.restaurants.size(); ++i) {
      const RestaurantRun& r = result.restaurants[i];
      // A restaurant closes its city when the next record belongs to another city. The final
      // record has no successor, so it counts only if the run reached its goal.
      const bool lastOfCity =
          i + 1 < result.restaurants.size() ? result.restaurants[i + 1].city != r.city : result.completed;
      if (lastOfCity && r.finished.time >= 0)
        out += "  " + r.cityName + " finished after " + Clock(r.finished.time) + " of game time\n";
    }
  return out;
}

// Takes no options: everything here comes from the frame counts, wall times and snapshots in the
// result.
std::string SimulationReport::Machine(const SimulationResult& result) {
  std::string out = "\nMachine:\n";
  const double overall = Speed(result.frames, result.wallSeconds);
  out += Printf("  %" PRId64 " frames of 1/60 s in %.1f s of wall time: %.0f game seconds per wall second\n",
                result.frames, result.wallSeconds, overall);
  // The busiest restaurant is the one with the lowest speed. Those that never had a frame are
  // passed over, as their speed of 0 would otherwise win; on a tie the earlier one stays.
  const RestaurantRun* busiest = nullptr;
  for (const RestaurantRun& r : result.restaurants)
    if (r.frames > 0 && (!busiest || Speed(r.frames, r.wallSeconds) < Speed(busiest->frames, busiest->wallSeconds)))
      busiest = &r;
  out += "  speed per restaurant (x real time):";
  for (const RestaurantRun& r : result.restaurants)
    out += Printf(" %s %.0f;", r.name.c_str(), Speed(r.frames, r.wallSeconds));
  out += "\n";
  if (busiest)
    out += Printf("  slowest (busiest) restaurant: %s at %.0fx real time (target: 2000x)\n", busiest->name.c_str(),
                  Speed(busiest->frames, busiest->wallSeconds));
  out += "  resident memory in MiB (scene objects: the restaurant's + the rest) at opened / finished / renovated:\n";
  for (size_t i = 0; i < result.restaurants.size(); ++i) {
    const RestaurantRun& r = result.restaurants[i];
    out += Printf("    %-3zu %s %20s %20s %20s\n", i + 1, Pad(r.name, 18).c_str(), Mib(r.opened).c_str(),
                  Mib(r.finished).c_str(), Mib(r.renovated).c_str());
  }
  // Compares like with like, both at an opening, so it needs two restaurants that were each
  // opened.
  if (result.restaurants.size() >= 2) {
    const SimulationSnapshot& first = result.restaurants.front().opened;
    const SimulationSnapshot& last = result.restaurants.back().opened;
    // Counts are converted to long before subtracting, so a drop prints as negative instead of
    // wrapping: 600 objects outside the restaurant at first and 550 at the end give -50. Leaving
    // out the restaurant's own objects shows what builds up in the rest of the scene.
    if (first.time >= 0 && last.time >= 0)
      out += Printf("  from the first opening to the last: %+.1f MiB resident, %+ld objects outside the restaurant\n",
                    static_cast<double>(last.residentKb - first.residentKb) / 1024.0,
                    static_cast<long>(last.sceneObjects - last.restaurantObjects) -
                        static_cast<long>(first.sceneObjects - first.restaurantObjects));
  }
  return out;
}
