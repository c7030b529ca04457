#include "report/svg_chart.h"

#include <algorithm>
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

struct Frame {
  double width = 760, height = 330;
  double left = 64, right = 52, top = 58, bottom = 56;
  double PlotWidth() const { return width - left - right; }
  double PlotHeight() const { return height - top - bottom; }
};

std::string Open(const Chart& chart, const Frame& f) {
  return "<svg class=\"chart\" id=\"" + Escape(chart.id) +
         "\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
         Fixed(f.width) + " " + Fixed(f.height) +
         "\" role=\"img\" aria-label=\"" + Escape(chart.title) + "\"><title>" +
         Escape(chart.title) + "</title>\n<text class=\"title\" x=\"" +
         Fixed(f.left) + "\" y=\"16\">" + Escape(chart.title) + "</text>\n";
}

// The value axis with its grid, the category axis with its labels (every
// n-th when they would crowd) and both axis titles.
std::string Axes(const Chart& chart, const Frame& f, int64_t top,
                 int64_t step) {
  std::string svg;
  const double bottomY = f.top + f.PlotHeight();
  for (int64_t v = 0; v <= top; v += step) {
    const double y = bottomY - f.PlotHeight() * static_cast<double>(v) /
                                   static_cast<double>(top);
    svg += "<line class=\"grid\" x1=\"" + Fixed(f.left) + "\" x2=\"" +
           Fixed(f.left + f.PlotWidth()) + "\" y1=\"" + Fixed(y) + "\" y2=\"" +
           Fixed(y) + "\"/><text x=\"" + Fixed(f.left - 6) + "\" y=\"" +
           Fixed(y + 4) + "\" text-anchor=\"end\">" + Number(v) + "</text>\n";
  }
  svg += "<line class=\"axis\" x1=\"" + Fixed(f.left) + "\" x2=\"" +
         Fixed(f.left + f.PlotWidth()) + "\" y1=\"" + Fixed(bottomY) +
         "\" y2=\"" + Fixed(bottomY) + "\"/><line class=\"axis\" x1=\"" +
         Fixed(f.left) + "\" x2=\"" + Fixed(f.left) + "\" y1=\"" +
         Fixed(f.top) + "\" y2=\"" + Fixed(bottomY) + "\"/>\n";
  const std::size_t n = chart.categories.size();
  const double slot = n > 0 ? f.PlotWidth() / static_cast<double>(n) : 0;
  const std::size_t every = std::max<std::size_t>(1, (n + 23) / 24);
  for (std::size_t i = 0; i < n; i += every) {
    svg += "<text x=\"" +
           Fixed(f.left + slot * (static_cast<double>(i) + 0.5)) + "\" y=\"" +
           Fixed(bottomY + 16) + "\" text-anchor=\"middle\">" +
           Escape(chart.categories[i]) + "</text>";
  }
  svg += "\n<text x=\"" + Fixed(f.left + f.PlotWidth() / 2) + "\" y=\"" +
         Fixed(f.height - 10) + "\" text-anchor=\"middle\">" +
         Escape(chart.xLabel) + "</text>\n<text transform=\"translate(16 " +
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

// One legend row above the plot, entries spread left to right.
std::string Legend(const Chart& chart, const Frame& f, bool lines) {
  std::string svg = "<g class=\"legend\">";
  double x = f.left;
  for (const ChartSeries& s : chart.series) {
    const std::string colour = SeriesColour(s.style);
    if (lines) {
      svg += "<line x1=\"" + Fixed(x) + "\" x2=\"" + Fixed(x + 22) +
             "\" y1=\"32\" y2=\"32\" stroke=\"" + colour +
             "\" stroke-width=\"2.5\" stroke-dasharray=\"" +
             kDashes[StyleIndex(s.style)] + "\"/>";
      x += 26;
    } else {
      svg += "<rect x=\"" + Fixed(x) +
             "\" y=\"26\" width=\"16\" height=\"12\" fill=\"" + colour +
             "\"/>" + PatternFill(s.style, Fixed(x), "26", "16", "12");
      x += 20;
    }
    svg +=
        "<text x=\"" + Fixed(x) + "\" y=\"36\">" + Escape(s.name) + "</text>";
    x += 14 + 7.2 * static_cast<double>(s.name.size());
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
  const Frame f;
  const std::size_t n = chart.categories.size();
  std::vector<int64_t> totals(n, 0);
  for (const ChartSeries& s : chart.series)
    for (std::size_t i = 0; i < n && i < s.values.size(); ++i)
      totals[i] += s.values[i];
  const int64_t highest = std::max<int64_t>(
      1, totals.empty() ? 1 : *std::max_element(totals.begin(), totals.end()));
  const int64_t step = NiceStep(highest);
  const int64_t top = (highest + step - 1) / step * step;
  std::string svg =
      Open(chart, f) + Legend(chart, f, false) + Axes(chart, f, top, step);
  const double slot = n > 0 ? f.PlotWidth() / static_cast<double>(n) : 0;
  const double barWidth = slot * 0.72;
  const double bottomY = f.top + f.PlotHeight();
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
    if (totals[i] > 0 && barWidth >= 9) {
      svg += "<text class=\"total\" x=\"" + Fixed(x + barWidth / 2) +
             "\" y=\"" + Fixed(y - 3) +
             "\" text-anchor=\"middle\" "
             "font-size=\"10\">" +
             Number(totals[i]) + "</text>\n";
    }
  }
  return svg + "</svg>\n";
}

std::string LineChart(const Chart& chart) {
  const Frame f;
  const std::size_t n = chart.categories.size();
  int64_t highest = 1;
  for (const ChartSeries& s : chart.series)
    for (int64_t v : s.values) highest = std::max(highest, v);
  const int64_t step = NiceStep(highest);
  const int64_t top = (highest + step - 1) / step * step;
  std::string svg =
      Open(chart, f) + Legend(chart, f, true) + Axes(chart, f, top, step);
  const double slot = n > 0 ? f.PlotWidth() / static_cast<double>(n) : 0;
  const double bottomY = f.top + f.PlotHeight();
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
      if (i + 1 == s.values.size() || i + 1 == n) {
        marks += "<text x=\"" + Fixed(x + 7) + "\" y=\"" + Fixed(y + 4) +
                 "\" font-weight=\"bold\">" + Number(s.values[i]) + "</text>";
      }
    }
    svg += "<polyline fill=\"none\" stroke=\"" + colour +
           "\" stroke-width=\"2.5\" stroke-dasharray=\"" +
           kDashes[StyleIndex(s.style)] + "\" points=\"" + points + "\"/>\n" +
           marks + "\n";
  }
  return svg + "</svg>\n";
}

}  // namespace report
}  // namespace zmtcup
