#include "report/svg_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "report/html_page.h"

namespace zmtcup {
namespace report {
namespace {

// Okabe and Ito's palette without black, which a dark page would hide.
const char* const kColours[] = {"#E69F00", "#56B4E9", "#009E73", "#F0E442",
                                "#0072B2", "#D55E00", "#CC79A7", "#999999"};
constexpr int kStyles = 8;

// The pattern over each colour; style 0 is plain.
const char* const kPatterns[kStyles] = {
    "",
    "<path d='M0 6 L6 0' />",                          // rising
    "<circle cx='3' cy='3' r='1.1' stroke='none' />",  // dots
    "<path d='M0 3 H6' />",                            // across
    "<path d='M0 0 L6 6' />",                          // falling
    "<path d='M0 6 L6 0 M0 0 L6 6' />",                // crossed
    "<path d='M3 0 V6' />",                            // upright
    "<path d='M0 3 H6 M3 0 V6' />",                    // grid
};

// Dash patterns of the lines, for the same purpose.
const char* const kDashes[kStyles] = {"4 4", "6 3",  "2 3", "8 3 2 3",
                                      "",    "10 4", "1 2", "6 2 2 2"};

int StyleIndex(int style) { return ((style % kStyles) + kStyles) % kStyles; }

std::string Fixed(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// The step of the value axis: 1, 2 or 5 times a power of ten, giving at
// most six steps up to the top.
int64_t NiceStep(int64_t top) {
  int64_t step = 1;
  for (;;) {
    for (int64_t factor : {1, 2, 5}) {
      if (top <= step * factor * 6) return step * factor;
    }
    step *= 10;
  }
}

// Every text of a chart is set in this size (px of the 760-wide drawing);
// the page keeps the drawing at least 640 px wide, so it never shows
// smaller than 10 px.
constexpr double kFont = 12;
constexpr double kWidth = 760;

// A generous estimate of a text's width in the charts' sans-serif face:
// capitals and digits are the widest characters a chart shows.
double TextWidth(const std::string& utf8, double size = kFont) {
  double em = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte
    if (c == ' ') {
      em += 0.34;
    } else if (c >= 'a' && c <= 'z') {
      em += 0.62;
    } else if (c == 'M' || c == 'W' || c == 'm' || c == 'w' || c >= 0x80) {
      em += 0.9;
    } else {
      em += 0.72;
    }
  }
  return em * size;
}

struct Frame {
  double width = kWidth, height = 330;
  double left = 64, right = 16, top = 58, bottom = 56;
  double legendRows = 1;
  double PlotWidth() const { return width - left - right; }
  double PlotHeight() const { return height - top - bottom; }
};

// How the category axis names its categories.
struct CategoryLabels {
  std::size_t every = 1;  // name each n-th category (a time axis: hour % n)
  bool upright = false;   // turned to read upwards, for long names
  bool none = false;      // too many categories to name
  double height = 16;     // the room under the axis they take
};

// The widest a legend row may run before the next entry starts a new row.
double LegendEntryWidth(const ChartSeries& s) {
  return 20 + TextWidth(s.name) + 14;
}

int LegendRows(const Chart& chart, double left) {
  int rows = 1;
  double x = left;
  for (const ChartSeries& s : chart.series) {
    const double w = LegendEntryWidth(s);
    if (x > left && x + w > kWidth - 8) {
      ++rows;
      x = left;
    }
    x += w;
  }
  return rows;
}

CategoryLabels PlanLabels(const Chart& chart, double slot) {
  CategoryLabels plan;
  const std::size_t n = chart.categories.size();
  const bool timeAxis = !chart.hourOfDay.empty() && chart.hourOfDay.size() == n;
  if (timeAxis) {
    const double need = TextWidth("00") + 8;
    for (std::size_t step : {1, 2, 3, 4, 6, 12, 24}) {
      plan.every = step;
      if (slot * static_cast<double>(step) >= need) break;
    }
    plan.height = 16 + 16;  // hours, then days
    return plan;
  }
  if (n > kMostNamedCategories) {
    plan.none = true;
    return plan;
  }
  double widest = 0;
  for (const std::string& c : chart.categories)
    widest = std::max(widest, TextWidth(c));
  if (widest + 6 <= slot) return plan;
  // Upright names stand a line's height apart.
  plan.upright = true;
  plan.every = std::max<std::size_t>(
      1, static_cast<std::size_t>(std::ceil(15.0 / std::max(slot, 0.1))));
  plan.height = widest + 10;
  return plan;
}

// The frame of a chart: margins wide enough for the value labels on the
// left, the end labels on the right, the legend above and the category
// names below.
Frame FrameOf(const Chart& chart, int64_t top, double rightLabels,
              CategoryLabels* labels) {
  Frame f;
  f.left = 30 + TextWidth(Number(top)) + 8;
  f.right = std::max(16.0, rightLabels + 14);
  f.legendRows = LegendRows(chart, f.left);
  f.top = 26 + 20 * f.legendRows + 14;
  const std::size_t n = chart.categories.size();
  const double slot = n > 0 ? f.PlotWidth() / static_cast<double>(n) : 0;
  *labels = PlanLabels(chart, slot);
  f.bottom = 8 + labels->height + 24;
  f.height = f.top + 210 + f.bottom;
  return f;
}

std::string Open(const Chart& chart, const Frame& f) {
  return "<svg class=\"chart\" id=\"" + Escape(chart.id) +
         "\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
         Fixed(f.width) + " " + Fixed(f.height) +
         "\" role=\"img\" aria-label=\"" + Escape(chart.title) + "\"><title>" +
         Escape(chart.title) + "</title>\n<text class=\"title\" x=\"" +
         Fixed(f.left) + "\" y=\"16\">" + Escape(chart.title) + "</text>\n";
}

std::string TextAt(double x, double y, const std::string& anchor,
                   const std::string& text, const std::string& cls = "") {
  return "<text" + (cls.empty() ? std::string() : " class=\"" + cls + "\"") +
         " x=\"" + Fixed(x) + "\" y=\"" + Fixed(y) + "\" text-anchor=\"" +
         anchor + "\">" + Escape(text) + "</text>";
}

// A time axis: the hours at the planned step, each day's label under its
// first named hour (pushed right of the day before when a day is short),
// and a line where a day begins.
std::string TimeLabels(const Chart& chart, const Frame& f,
                       const CategoryLabels& plan, double slot) {
  std::string svg;
  const double bottomY = f.top + f.PlotHeight();
  const double plotRight = f.left + f.PlotWidth();
  double dayRight = -1;
  for (std::size_t i = 0; i < chart.categories.size(); ++i) {
    const double x = f.left + slot * (static_cast<double>(i) + 0.5);
    const bool newDay =
        i == 0 || chart.dayOfCategory[i] != chart.dayOfCategory[i - 1];
    if (static_cast<std::size_t>(chart.hourOfDay[i]) % plan.every == 0) {
      char hour[8];
      std::snprintf(hour, sizeof hour, "%02d", chart.hourOfDay[i] % 100);
      svg += TextAt(x, bottomY + 16, "middle", hour);
    }
    if (!newDay) continue;
    const double lineX = f.left + slot * static_cast<double>(i);
    if (i > 0) {
      svg += "<line class=\"day\" x1=\"" + Fixed(lineX) + "\" x2=\"" +
             Fixed(lineX) + "\" y1=\"" + Fixed(f.top) + "\" y2=\"" +
             Fixed(bottomY + 20) + "\"/>";
    }
    const std::string& day = chart.dayOfCategory[i];
    const double dayX = std::max(lineX + 2, dayRight + 10);
    if (dayX + TextWidth(day) > plotRight + f.right - 2) continue;
    svg += TextAt(dayX, bottomY + 32, "start", day, "day");
    dayRight = dayX + TextWidth(day);
  }
  return svg;
}

// The value axis with its grid, the category axis with its names as
// planned and both axis titles.
std::string Axes(const Chart& chart, const Frame& f, const CategoryLabels& plan,
                 int64_t top, int64_t step) {
  std::string svg;
  const double bottomY = f.top + f.PlotHeight();
  for (int64_t v = 0; v <= top; v += step) {
    const double y = bottomY - f.PlotHeight() * static_cast<double>(v) /
                                   static_cast<double>(top);
    svg += "<line class=\"grid\" x1=\"" + Fixed(f.left) + "\" x2=\"" +
           Fixed(f.left + f.PlotWidth()) + "\" y1=\"" + Fixed(y) + "\" y2=\"" +
           Fixed(y) + "\"/>" + TextAt(f.left - 6, y + 4, "end", Number(v)) +
           "\n";
  }
  svg += "<line class=\"axis\" x1=\"" + Fixed(f.left) + "\" x2=\"" +
         Fixed(f.left + f.PlotWidth()) + "\" y1=\"" + Fixed(bottomY) +
         "\" y2=\"" + Fixed(bottomY) + "\"/><line class=\"axis\" x1=\"" +
         Fixed(f.left) + "\" x2=\"" + Fixed(f.left) + "\" y1=\"" +
         Fixed(f.top) + "\" y2=\"" + Fixed(bottomY) + "\"/>\n";
  const std::size_t n = chart.categories.size();
  const double slot = n > 0 ? f.PlotWidth() / static_cast<double>(n) : 0;
  std::string xLabel = chart.xLabel;
  if (!chart.hourOfDay.empty() && chart.hourOfDay.size() == n &&
      chart.dayOfCategory.size() == n) {
    svg += TimeLabels(chart, f, plan, slot);
  } else if (plan.none) {
    xLabel += ", " + Number(static_cast<int64_t>(n)) + " (named in the table)";
  } else {
    for (std::size_t i = 0; i < n; i += plan.every) {
      const double x = f.left + slot * (static_cast<double>(i) + 0.5);
      if (plan.upright) {
        svg += "<text transform=\"translate(" + Fixed(x + 4) + " " +
               Fixed(bottomY + 8) + ") rotate(-90)\" text-anchor=\"end\">" +
               Escape(chart.categories[i]) + "</text>";
      } else {
        svg += TextAt(x, bottomY + 16, "middle", chart.categories[i]);
      }
    }
  }
  svg += "\n" +
         TextAt(f.left + f.PlotWidth() / 2, f.height - 10, "middle", xLabel) +
         "\n<text transform=\"translate(16 " +
         Fixed(f.top + f.PlotHeight() / 2) +
         ") rotate(-90)\" text-anchor=\"middle\">" + Escape(chart.yLabel) +
         "</text>\n";
  return svg;
}

std::string PatternFill(int style, const std::string& x, const std::string& y,
                        const std::string& w, const std::string& h) {
  if (StyleIndex(style) == 0) return std::string();
  return "<rect class=\"hatch\" x=\"" + x + "\" y=\"" + y + "\" width=\"" + w +
         "\" height=\"" + h + "\" fill=\"url(#zmt-pattern-" +
         Number(StyleIndex(style)) + ")\"/>";
}

// The legend above the plot, entries left to right in as many rows as
// they need.
std::string Legend(const Chart& chart, const Frame& f, bool lines) {
  std::string svg = "<g class=\"legend\">";
  double x = f.left, y = 32;
  for (const ChartSeries& s : chart.series) {
    if (x > f.left && x + LegendEntryWidth(s) > f.width - 8) {
      x = f.left;
      y += 20;
    }
    const std::string colour = SeriesColour(s.style);
    if (lines) {
      svg += "<line x1=\"" + Fixed(x) + "\" x2=\"" + Fixed(x + 16) +
             "\" y1=\"" + Fixed(y) + "\" y2=\"" + Fixed(y) + "\" stroke=\"" +
             colour + "\" stroke-width=\"2.5\" stroke-dasharray=\"" +
             kDashes[StyleIndex(s.style)] + "\"/>";
    } else {
      svg += "<rect x=\"" + Fixed(x) + "\" y=\"" + Fixed(y - 6) +
             "\" width=\"16\" height=\"12\" fill=\"" + colour + "\"/>" +
             PatternFill(s.style, Fixed(x), Fixed(y - 6), "16", "12");
    }
    svg += "<text x=\"" + Fixed(x + 20) + "\" y=\"" + Fixed(y + 4) + "\">" +
           Escape(s.name) + "</text>";
    x += LegendEntryWidth(s);
  }
  return svg + "</g>\n";
}

}  // namespace

std::string SeriesColour(int style) { return kColours[StyleIndex(style)]; }

std::string ChartPatterns() {
  std::string svg =
      "<svg width=\"0\" height=\"0\" style=\"position:absolute\" "
      "aria-hidden=\"true\"><defs>";
  for (int i = 1; i < kStyles; ++i) {
    svg += "<pattern id=\"zmt-pattern-" + Number(i) +
           "\" width=\"6\" height=\"6\" patternUnits=\"userSpaceOnUse\">"
           "<g stroke=\"rgba(0,0,0,0.55)\" fill=\"rgba(0,0,0,0.55)\" "
           "stroke-width=\"1.1\">" +
           kPatterns[i] + "</g></pattern>";
  }
  return svg + "</defs></svg>\n";
}

std::string Swatch(int style) {
  return "<svg class=\"swatch\" viewBox=\"0 0 14 11\" aria-hidden=\"true\">"
         "<rect width=\"14\" height=\"11\" fill=\"" +
         SeriesColour(style) + "\"/>" +
         PatternFill(style, "0", "0", "14", "11") + "</svg>";
}

std::string StackedBarChart(const Chart& chart) {
  const std::size_t n = chart.categories.size();
  std::vector<int64_t> totals(n, 0);
  for (const ChartSeries& s : chart.series)
    for (std::size_t i = 0; i < n && i < s.values.size(); ++i)
      totals[i] += s.values[i];
  const int64_t highest = std::max<int64_t>(
      1, totals.empty() ? 1 : *std::max_element(totals.begin(), totals.end()));
  const int64_t step = NiceStep(highest);
  const int64_t top = (highest + step - 1) / step * step;
  CategoryLabels plan;
  const Frame f = FrameOf(chart, top, 0, &plan);
  std::string svg = Open(chart, f) + Legend(chart, f, false) +
                    Axes(chart, f, plan, top, step);
  const double slot = n > 0 ? f.PlotWidth() / static_cast<double>(n) : 0;
  const double barWidth = slot * 0.72;
  const double bottomY = f.top + f.PlotHeight();
  // Totals stand over every bar when the widest fits a slot; otherwise
  // over the highest bar alone, which is what the eye looks for.
  bool allTotals = true;
  for (int64_t t : totals)
    if (t > 0 && TextWidth(Number(t)) + 4 > slot) allTotals = false;
  const std::size_t peak = static_cast<std::size_t>(
      std::max_element(totals.begin(), totals.end()) - totals.begin());
  for (std::size_t i = 0; i < n; ++i) {
    double y = bottomY;
    const double x =
        f.left + slot * static_cast<double>(i) + (slot - barWidth) / 2;
    for (const ChartSeries& s : chart.series) {
      const int64_t value = i < s.values.size() ? s.values[i] : 0;
      if (value <= 0) continue;
      const double h = f.PlotHeight() * static_cast<double>(value) /
                       static_cast<double>(top);
      y -= h;
      svg +=
          "<rect class=\"bar\" data-series=\"" + Escape(s.name) +
          "\" data-category=\"" + Escape(chart.categories[i]) +
          "\" data-value=\"" + Number(value) + "\" x=\"" + Fixed(x) +
          "\" y=\"" + Fixed(y) + "\" width=\"" + Fixed(barWidth) +
          "\" height=\"" + Fixed(h) + "\" fill=\"" + SeriesColour(s.style) +
          "\"><title>" + Escape(s.name) + ", " + Escape(chart.categories[i]) +
          ": " + Number(value) + "</title></rect>" +
          PatternFill(s.style, Fixed(x), Fixed(y), Fixed(barWidth), Fixed(h)) +
          "\n";
    }
    if (totals[i] > 0 && (allTotals || i == peak)) {
      // Kept inside the drawing when the bar stands at either end.
      const double half = TextWidth(Number(totals[i])) / 2;
      const double cx = std::min(std::max(x + barWidth / 2, half + 2),
                                 f.width - half - 2);
      svg += TextAt(cx, y - 4, "middle", Number(totals[i]), "total") + "\n";
    }
  }
  return svg + "</svg>\n";
}

std::string LineChart(const Chart& chart) {
  const std::size_t n = chart.categories.size();
  int64_t highest = 1;
  for (const ChartSeries& s : chart.series)
    for (int64_t v : s.values) highest = std::max(highest, v);
  const int64_t step = NiceStep(highest);
  const int64_t top = (highest + step - 1) / step * step;
  double endLabels = 0;
  for (const ChartSeries& s : chart.series)
    if (!s.values.empty())
      endLabels = std::max(endLabels, TextWidth(Number(s.values.back())) + 8);
  CategoryLabels plan;
  const Frame f = FrameOf(chart, top, endLabels, &plan);
  std::string svg = Open(chart, f) + Legend(chart, f, true) +
                    Axes(chart, f, plan, top, step);
  const double slot = n > 0 ? f.PlotWidth() / static_cast<double>(n) : 0;
  const double bottomY = f.top + f.PlotHeight();
  struct EndLabel {
    double x, y;
    std::string text;
  };
  std::vector<EndLabel> ends;
  for (const ChartSeries& s : chart.series) {
    const std::string colour = SeriesColour(s.style);
    std::string points, marks;
    for (std::size_t i = 0; i < n && i < s.values.size(); ++i) {
      const double x = f.left + slot * (static_cast<double>(i) + 0.5);
      const double y = bottomY - f.PlotHeight() *
                                     static_cast<double>(s.values[i]) /
                                     static_cast<double>(top);
      points += Fixed(x) + "," + Fixed(y) + " ";
      marks += "<circle class=\"point\" data-series=\"" + Escape(s.name) +
               "\" data-category=\"" + Escape(chart.categories[i]) +
               "\" data-value=\"" + Number(s.values[i]) + "\" cx=\"" +
               Fixed(x) + "\" cy=\"" + Fixed(y) + "\" r=\"3\" fill=\"" +
               colour + "\"><title>" + Escape(s.name) + ", " +
               Escape(chart.categories[i]) + ": " + Number(s.values[i]) +
               "</title></circle>";
      if (i + 1 == s.values.size() || i + 1 == n)
        ends.push_back(EndLabel{x + 7, y + 4, Number(s.values[i])});
    }
    svg += "<polyline fill=\"none\" stroke=\"" + colour +
           "\" stroke-width=\"2.5\" stroke-dasharray=\"" +
           kDashes[StyleIndex(s.style)] + "\" points=\"" + points + "\"/>\n" +
           marks + "\n";
  }
  // Lines that end close together get their labels a line apart, moved
  // down from the highest; and none below the axis.
  std::sort(ends.begin(), ends.end(),
            [](const EndLabel& a, const EndLabel& b) { return a.y < b.y; });
  for (std::size_t i = 1; i < ends.size(); ++i)
    ends[i].y = std::max(ends[i].y, ends[i - 1].y + 15);
  for (std::size_t i = ends.size(); i-- > 0;) {
    const double floor = i + 1 < ends.size() ? ends[i + 1].y - 15 : bottomY + 4;
    ends[i].y = std::min(ends[i].y, floor);
  }
  for (const EndLabel& e : ends)
    svg += "<text class=\"end\" x=\"" + Fixed(e.x) + "\" y=\"" + Fixed(e.y) +
           "\" font-weight=\"bold\">" + e.text + "</text>";
  return svg + "\n</svg>\n";
}

}  // namespace report
}  // namespace zmtcup
