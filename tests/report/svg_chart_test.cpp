#include "report/svg_chart.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>

namespace zmtcup {
namespace report {
namespace {

struct Text {
  double x = 0, y = 0;
  std::string cls, anchor, body, transform;
};

// The <text> elements of a drawing with their place and class.
std::vector<Text> Texts(const std::string& svg) {
  static const std::regex element("<text([^>]*)>([^<]*)</text>");
  static const std::regex attribute("([a-z-]+)=\"([^\"]*)\"");
  std::vector<Text> texts;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element);
       it != std::sregex_iterator(); ++it) {
    Text t;
    t.body = (*it)[2];
    const std::string attributes = (*it)[1];
    for (auto a = std::sregex_iterator(attributes.begin(), attributes.end(),
                                       attribute);
         a != std::sregex_iterator(); ++a) {
      const std::string name = (*a)[1], value = (*a)[2];
      if (name == "x") t.x = std::stod(value);
      if (name == "y") t.y = std::stod(value);
      if (name == "class") t.cls = value;
      if (name == "text-anchor") t.anchor = value;
      if (name == "transform") t.transform = value;
    }
    texts.push_back(t);
  }
  return texts;
}

double ViewBoxWidth(const std::string& svg) {
  std::smatch m;
  EXPECT_TRUE(std::regex_search(svg, m, std::regex("viewBox=\"0 0 ([0-9.]+) ")));
  return m.empty() ? 0 : std::stod(m[1]);
}

// Hours from 23:00 on 2026-12-05, `hours` of them.
Chart HourlyChart(int hours, int64_t perHour) {
  Chart chart;
  chart.id = "c";
  chart.title = "Contacts per hour";
  chart.xLabel = "Hour (UTC)";
  chart.yLabel = "Contacts";
  ChartSeries s{"20 m", {}, 0};
  for (int i = 0; i < hours; ++i) {
    const int hour = (23 + i) % 24;
    const int day = 5 + (23 + i) / 24;
    const std::string date = std::to_string(day) + " Dec";
    chart.categories.push_back(date + " hour " + std::to_string(hour));
    chart.hourOfDay.push_back(hour);
    chart.dayOfCategory.push_back(date);
    s.values.push_back(perHour + i % 7);
  }
  chart.series = {s};
  return chart;
}

// At any span from an hour to three days the hour names stand a label's
// width apart at a step that divides the day, and each date is named
// once, in order, under a mark where its day begins.
TEST(SvgChartTest, TimeAxisNamesHoursAndDaysWithoutCrowding) {
  for (int hours = 1; hours <= 72; ++hours) {
    SCOPED_TRACE(std::to_string(hours) + " hours");
    const std::string svg = StackedBarChart(HourlyChart(hours, 120));
    std::vector<Text> hourNames, dayNames;
    for (const Text& t : Texts(svg)) {
      if (t.cls == "day") dayNames.push_back(t);
      if (t.cls.empty() && t.anchor == "middle" && t.body.size() == 2 &&
          t.body.find_first_not_of("0123456789") == std::string::npos)
        hourNames.push_back(t);
    }
    ASSERT_FALSE(hourNames.empty());
    std::set<int> steps;
    for (std::size_t i = 1; i < hourNames.size(); ++i) {
      // Two digits of 12 px take under 16 px of the drawing.
      EXPECT_GE(hourNames[i].x - hourNames[i - 1].x, 24.0);
      steps.insert((std::stoi(hourNames[i].body) - std::stoi(hourNames[i - 1].body) + 24) % 24);
    }
    EXPECT_LE(steps.size(), 1u);
    if (!steps.empty()) {
      EXPECT_EQ(0, 24 % *steps.begin());
    }
    ASSERT_FALSE(dayNames.empty());
    EXPECT_EQ("5 Dec", dayNames[0].body);
    for (std::size_t i = 1; i < dayNames.size(); ++i) {
      EXPECT_EQ(std::to_string(5 + i) + " Dec", dayNames[i].body);
      // "5 Dec" in 12 px takes under 40 px of the drawing.
      EXPECT_GE(dayNames[i].x - dayNames[i - 1].x, 40.0);
    }
    // Every date but a last one of an hour or two is named.
    const std::size_t dates = static_cast<std::size_t>((23 + hours - 1) / 24 + 1);
    const bool shortLastDay = (23 + hours - 1) % 24 < 2 && dates > 1;
    EXPECT_LE(dayNames.size(), dates);
    EXPECT_GE(dayNames.size(), dates - (shortLastDay ? 1 : 0));
    std::size_t dayMarks = 0;
    for (std::size_t at = svg.find("<line class=\"day\""); at != std::string::npos;
         at = svg.find("<line class=\"day\"", at + 1))
      ++dayMarks;
    EXPECT_EQ(dates - 1, dayMarks);
  }
}

TEST(SvgChartTest, BarTotalsWhereTheyFitElseTheHighestAlone) {
  struct Case {
    const char* name;
    int hours;
    std::vector<std::string> totals;
  };
  // Values 120 + i % 7: the highest, 126, first at the seventh hour.
  const Case cases[] = {
      {"six wide bars", 6, {"120", "121", "122", "123", "124", "125"}},
      {"two days of narrow bars", 48, {"126"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> totals;
    for (const Text& t : Texts(StackedBarChart(HourlyChart(c.hours, 120))))
      if (t.cls == "total") totals.push_back(t.body);
    EXPECT_EQ(c.totals, totals);
  }
}

// The last value of a line stands right of its point, inside the drawing
// however many digits it has; two lines ending together are labelled a
// line apart.
TEST(SvgChartTest, LineEndLabelsStayWholeAndApart) {
  Chart chart;
  chart.id = "score";
  chart.title = "Score";
  chart.xLabel = "Hour";
  chart.yLabel = "Score";
  chart.categories = {"a", "b", "c"};
  chart.series = {{"Score", {10, 5000000, 14632599}, 4},
                  {"Echo", {10, 5000000, 14632500}, 5}};
  const std::string svg = LineChart(chart);
  std::vector<Text> ends;
  for (const Text& t : Texts(svg))
    if (t.cls == "end") ends.push_back(t);
  ASSERT_EQ(2u, ends.size());
  EXPECT_EQ("14632599", ends[0].body);
  EXPECT_EQ("14632500", ends[1].body);
  for (const Text& t : ends)
    EXPECT_LE(t.x + 8 * 0.72 * 12, ViewBoxWidth(svg)) << t.body;
  EXPECT_GE(std::abs(ends[1].y - ends[0].y), 15.0);
}

// Logs' calls under their bars: across while they fit, upright when they
// would touch, and past a readable number only their count.
TEST(SvgChartTest, CategoryNamesTurnUprightThenGiveWayToACount) {
  struct Case {
    const char* name;
    std::size_t logs;
    std::size_t named;
    bool upright;
  };
  const Case cases[] = {
      {"two logs", 2, 2, false},
      {"fifteen logs", 15, 15, true},
      {"a hundred logs", 100, 0, false},
      {"a thousand logs", 1000, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart chart;
    chart.id = "findings";
    chart.title = "Findings per log";
    chart.xLabel = "Log";
    chart.yLabel = "Contacts";
    ChartSeries s{"Not in log", {}, 5};
    for (std::size_t i = 0; i < c.logs; ++i) {
      char call[16];
      std::snprintf(call, sizeof call, "QQ%zuWXYZ", i % 10);
      chart.categories.push_back(call);
      s.values.push_back(static_cast<int64_t>(i % 4));
    }
    chart.series = {s};
    const std::string svg = StackedBarChart(chart);
    std::size_t named = 0, upright = 0;
    bool counted = false;
    for (const Text& t : Texts(svg)) {
      if (t.body.rfind("QQ", 0) == 0) {
        ++named;
        upright += t.transform.find("rotate(-90)") != std::string::npos;
      }
      if (t.body == "Log, " + std::to_string(c.logs) + " (named in the table)")
        counted = true;
    }
    EXPECT_EQ(c.named, named);
    EXPECT_EQ(c.upright ? named : 0u, upright);
    EXPECT_EQ(c.logs > kMostNamedCategories, counted);
  }
}

}  // namespace
}  // namespace report
}  // namespace zmtcup
