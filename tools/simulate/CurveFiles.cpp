/*
 * Writes the result of a simulation to disk as two comma-separated tables, the curve points and
 * the milestones of each restaurant, and as an SVG chart of gold per minute over game time. Each
 * writer opens its file through Create, streams its rows or shapes and ends in Finish, which
 * decides success; `error` is set only when the result is false. The chart first derives its
 * scales from the data, and everything placed by time or rate goes through the same two mapping
 * functions.
 */
#include "tools/simulate/CurveFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {
constexpr double kWidth = 1200, kHeight = 560;
// The margins hold the labels and leave a plot area of 1200 - 80 - 30 = 1090 by 560 - 40 - 60 =
// 460.
constexpr double kLeft = 80, kRight = 30, kTop = 40, kBottom = 60;
// The legend text of the chart names this window as 2 minutes, so the two must change together.
constexpr double kEarnedWindowSeconds = 120.0;

// Ten significant digits without trailing zeros: 0.25 stays 0.25, while 12345678901 becomes
// 1.23456789e+10.
std::string Number(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.10g", v);
  return b;
}

// The file's folder is made when missing, so a fresh build folder can take the output.
std::ofstream Create(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A folder that can't be made is not reported here: the stream then fails to open, and the
  // callers test for that. A bare file name has no parent and skips this step.
  std::error_code ec;
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  return std::ofstream(path);
}

bool Finish(std::ofstream& f, const std::string& path, std::string& error) {
  // Output is buffered, so a full disk may show only when the buffer is written; the flush must
  // come before the test. Earlier write errors stay set in the stream and are caught here too.
  f.flush();
  if (f) return true;
  error = path + ": could not be written";
  return false;
}

// Works character by character, so the ampersands it inserts are not escaped again. Quotes are
// left as they are: the result is for text between tags, not for attribute values.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}
}  // namespace

bool CurveFiles::WriteCsv(const std::string& path, const SimulationResult& result, std::string& error) {
  std::ofstream f = Create(path);
  if (!f) {
    error = path + ": cannot be created";
    return false;
  }
  f << "game_seconds,restaurant,name,gold,gems,menu_gold_per_minute,earned_gold_per_minute,resident_kb\n";
  for (const CurvePoint& p : result.curve) {
    // A point whose index lies outside the list gets an empty name instead of a read past its end.
    const std::string name = p.restaurant >= 0 && p.restaurant < static_cast<int>(result.restaurants.size())
                                 ? result.restaurants[p.restaurant].name
                                 : "";
    // Restaurants count from 0 in the data and from 1 in the file, so an index of -1 is written as
    // 0.
    f << Number(p.time) << ',' << p.restaurant + 1 << ',' << name << ',' << Number(p.gold) << ',' << Number(p.gems)
      << ',' << Number(p.menuGoldPerMinute) << ',' << Number(p.earnedGoldPerMinute) << ',' << p.residentKb << '\n';
  }
  return Finish(f, path, error);
}

bool CurveFiles::WriteMilestones(const std::string& path, const SimulationResult& result, std::string& error) {
  std::ofstream f = Create(path);
  if (!f) {
    error = path + ": cannot be created";
    return false;
  }
  f << "restaurant,name,arrived,opened,finished,can_renovate,renovated,stay_seconds,gold_finished,gems_finished,"
       "gold_renovated,gems_renovated,peak_menu_gold_per_minute,frames,wall_seconds\n";
  for (size_t i = 0; i < result.restaurants.size(); ++i) {
    const RestaurantRun& r = result.restaurants[i];
    // The values must keep the order of the header row above. The number i + 1 matches the
    // restaurant column of the curve file.
    f << i + 1 << ',' << r.name << ',' << Number(r.arrived) << ',' << Number(r.opened.time) << ','
      << Number(r.finished.time) << ',' << Number(r.canRenovate.time) << ',' << Number(r.renovated.time) << ','
      << Number(r.Stay()) << ',' << Number(r.finished.gold) << ',' << Number(r.finished.gems) << ','
      << Number(r.renovated.gold) << ',' << Number(r.renovated.gems) << ',' << Number(r.peakMenuGoldPerMinute) << ','
      << r.frames << ',' << Number(r.wallSeconds) << '\n';
  }
  return Finish(f, path, error);
}

bool CurveFiles::WriteSvg(const std::string& path, const SimulationResult& result, std::string& error) {
  std::ofstream f = Create(path);
  if (!f) {
    error = path + ": cannot be created";
    return false;
  }
  // At least one minute, because x divides by this and a run that ended at 0 would have no width.
  const double endHours = std::max(result.endTime / 3600.0, 1.0 / 60.0);
  double top = 1.0;
  for (const CurvePoint& p : result.curve) top = std::max({top, p.menuGoldPerMinute, p.earnedGoldPerMinute});
  // The axis ends at a whole power of ten: a top of 35000 has a logarithm of about 4.54 and gives
  // 5 decades. The minimum of 1 keeps y from dividing by zero when no rate exceeds 1.
  const double decades = std::max(1.0, std::ceil(std::log10(top)));
  const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
  // With 2 hours in all, 3600 s lands at 80 + 1090 * 0.5 = 625.
  auto x = [&](double seconds) { return kLeft + plotW * (seconds / 3600.0) / endHours; };
  // SVG heights grow downward, hence the 1 minus. With 5 decades, a rate of 1 sits at 500, 1000 at
  // 224 and 100000 at 40. Rates below 1 are drawn on the bottom line, since zero has no logarithm.
  auto y = [&](double perMinute) { return kTop + plotH * (1.0 - std::log10(std::max(perMinute, 1.0)) / decades); };

  f << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
    << "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n";
  f << "<rect width=\"100%\" height=\"100%\" fill=\"#fffaf2\"/>\n";
  f << "<text x=\"" << kLeft << "\" y=\"24\" font-size=\"16\" font-weight=\"bold\">Gold per minute over game time"
    << "</text>\n";
  for (int d = 0; d <= static_cast<int>(decades); ++d) {
    const double yy = y(std::pow(10.0, d));
    f << "<line x1=\"" << kLeft << "\" x2=\"" << kWidth - kRight << "\" y1=\"" << yy << "\" y2=\"" << yy
      << "\" stroke=\"#e4dccf\"/>\n";
    f << "<text x=\"" << kLeft - 8 << "\" y=\"" << yy + 4 << "\" text-anchor=\"end\">1e" << d << "</text>\n";
  }
  // Hours between labels, chosen by the length of the run: 30 hours get a label every 6, 10 hours
  // every 1, 2 hours every quarter, and an hour or less every 5 minutes.
  const double step = endHours > 24 ? 6 : endHours > 6 ? 1 : endHours > 1 ? 0.25 : 1.0 / 12.0;
  // The small allowance keeps the last label when the repeated additions end slightly above
  // endHours.
  for (double h = 0; h <= endHours + 1e-9; h += step) {
    const double xx = x(h * 3600.0);
    f << "<text x=\"" << xx << "\" y=\"" << kHeight - kBottom + 18 << "\" text-anchor=\"middle\">" << Number(h)
      << "h</text>\n";
  }
  f << "<text x=\"" << kLeft + plotW / 2 << "\" y=\"" << kHeight - 16
    << "\" text-anchor=\"middle\">game hours</text>\n";
  for (const RestaurantRun& r : result.restaurants) {
    const double xx = x(r.arrived);
    f << "<line x1=\"" << xx << "\" x2=\"" << xx << "\" y1=\"" << kTop << "\" y2=\"" << kTop + plotH
      << "\" stroke=\"#b9a48a\" stroke-dasharray=\"4 4\"/>\n";
    f << "<text x=\"" << xx + 4 << "\" y=\"" << kTop + 12 << "\" fill=\"#6b5a45\">" << Escape(r.name) << "</text>\n";
  }
  // The member pointer selects which rate is drawn, so both curves share the same scales and code.
  auto polyline = [&](const std::vector<CurvePoint>& points, const char* colour, double CurvePoint::*field,
                      double width) {
    f << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"" << width << "\" points=\"";
    for (const CurvePoint& p : points) f << Number(x(p.time)) << ',' << Number(y(p.*field)) << ' ';
    f << "\"/>\n";
  };
  // Gold arrives in lumps (a served table, a tip, an investor): the earned curve is drawn as its mean
  // over the last two minutes.
  std::vector<CurvePoint> smooth = result.curve;
  // `first` only moves forward, so the points must be in time order. With a point every 60 s, the
  // one at 300 s averages those at 180, 240 and 300. `first` never passes i, so the divisor is at
  // least 1; early points average fewer values.
  for (size_t i = 0, first = 0; i < smooth.size(); ++i) {
    while (result.curve[first].time < result.curve[i].time - kEarnedWindowSeconds) ++first;
    double sum = 0.0;
    // Sums the untouched curve, not `smooth`, whose earlier entries already hold means.
    for (size_t j = first; j <= i; ++j) sum += result.curve[j].earnedGoldPerMinute;
    smooth[i].earnedGoldPerMinute = sum / static_cast<double>(i - first + 1);
  }
  polyline(smooth, "#f0a040", &CurvePoint::earnedGoldPerMinute, 1.5);
  polyline(result.curve, "#2a6fb0", &CurvePoint::menuGoldPerMinute, 2);
  // Drawn after the curves with an opaque fill, so the legend stays readable where a curve runs
  // behind it. Its line colours repeat those given to polyline and must be changed with them.
  f << "<rect x=\"" << kWidth - kRight - 300 << "\" y=\"" << kTop + 24
    << "\" width=\"290\" height=\"44\" fill=\"#fffaf2\" "
       "stroke=\"#e4dccf\"/>\n";
  f << "<line x1=\"" << kWidth - kRight - 290 << "\" x2=\"" << kWidth - kRight - 260 << "\" y1=\"" << kTop + 38
    << "\" y2=\"" << kTop + 38 << "\" stroke=\"#2a6fb0\" stroke-width=\"2\"/><text x=\"" << kWidth - kRight - 252
    << "\" y=\"" << kTop + 42 << "\">menu gold per minute (cooked back to back)</text>\n";
  f << "<line x1=\"" << kWidth - kRight - 290 << "\" x2=\"" << kWidth - kRight - 260 << "\" y1=\"" << kTop + 58
    << "\" y2=\"" << kTop + 58 << "\" stroke=\"#f0a040\"/><text x=\"" << kWidth - kRight - 252 << "\" y=\"" << kTop + 62
    << "\">gold earned per minute (2-minute mean)</text>\n";
  f << "</svg>\n";
  return Finish(f, path, error);
}
