#ifndef HOST_REPORT_SVG_CHART_H_
#define HOST_REPORT_SVG_CHART_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zmtcup {
namespace report {

// Charts drawn as inline SVG, with no script: titles, axis labels with
// units and a legend. Every series has a colour of the Okabe-Ito palette
// (told apart with the common colour-vision deficiencies) and a pattern of
// its own, so that series are told apart without colour too. Texts are
// UTF-8 and escaped here.
struct ChartSeries {
  std::string name;
  std::vector<int64_t> values;  // one per category
  int style = 0;                // colour and pattern, see SeriesStyle
};

struct Chart {
  std::string id;  // the element id, unique in the page
  std::string title;
  std::string xLabel;
  std::string yLabel;
  std::vector<std::string> categories;  // the x axis, left to right
  std::vector<ChartSeries> series;
  // A time axis, set both or neither: each category's hour of the day
  // (0-23) and its day's label. The axis then names hours at a step that
  // fits and each day once, under its first hour.
  std::vector<int> hourOfDay;
  std::vector<std::string> dayOfCategory;
};

// Past this many categories the axis names none of them (a bar per log of
// a large contest): the axis title says how many there are instead.
constexpr std::size_t kMostNamedCategories = 60;

// Bars stacked by series, one bar per category; each non-empty segment is
// a <rect class="bar"> carrying data-series, data-category and data-value.
// Each bar's total stands above it when every total fits its bar's width;
// when they would run together, only the highest bar is labelled.
std::string StackedBarChart(const Chart& chart);

// One line per series with a <circle class="point"> per category carrying
// data-series, data-category and data-value; the last point of each line
// is labelled with its value, in a margin wide enough for it.
std::string LineChart(const Chart& chart);

// The <defs> with the series patterns, once per page before any chart.
std::string ChartPatterns();

// The legend entry's swatch of a style, for tables beside the charts.
std::string Swatch(int style);

// The colour of a style (#rrggbb).
std::string SeriesColour(int style);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_REPORT_SVG_CHART_H_
