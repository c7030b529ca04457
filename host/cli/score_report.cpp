/*
 * Turns a finished ScoreReport into the score command's two outputs: a plain-text summary printed
 * after the results, and a JSON document. The summary always gives the contact counts and the
 * written files, and adds each other line only when it has something to tell. The JSON keeps its
 * keys in the order written, converts the CP1251 text from the plug-in and the logs to UTF-8, and
 * pairs each refused contact with its reason by position.
 */
#include "cli/score_report.h"

#include <map>
#include <nlohmann/json.hpp>

#include "cli/command_line.h"
#include "text/code_page.h"

namespace zmtcup {
namespace {

// The summary names a place by log and record only; the JSON also gives the line.
std::string Place(const ContactPlace& place) {
  return place.log + " record " + std::to_string(place.record);
}

// The refused contacts counted by reason, in the order reasons first come.
std::vector<std::pair<std::string, std::size_t>> ByReason(
    const std::vector<std::string>& reasons) {
  std::vector<std::pair<std::string, std::size_t>> counts;
  for (const std::string& reason : reasons) {
    bool found = false;
    for (auto& count : counts) {
      if (count.first == reason) {
        ++count.second;
        found = true;
      }
    }
    if (!found) counts.emplace_back(reason, 1);
  }
  return counts;
}

nlohmann::ordered_json Row(const ResultsRow& row) {
  return {{"band", Cp1251ToUtf8(row.band)}, {"qsos", row.qsos},
          {"points", row.points},           {"zmt", row.zmtMults},
          {"itu", row.ituMults},            {"cw", row.cwQsos},
          {"ssb", row.ssbQsos}};
}

nlohmann::ordered_json PlaceJson(const ContactPlace& place) {
  return {{"log", place.log},
          {"record", place.record},
          {"line", place.line},
          {"call", Cp1251ToUtf8(place.call)}};
}

}  // namespace

std::string SummaryText(const ScoreReport& report, bool listRepeats) {
  const ScoringPass& pass = report.pass;
  std::string text = std::to_string(pass.read) +
                     " contacts: " + std::to_string(pass.accepted) +
                     " accepted, " + std::to_string(pass.refused.size()) +
                     " refused (check report: " + report.checkReport + ")\n";
  if (!report.refusedRecords.empty()) {
    text += "records refused before scoring: " +
            std::to_string(report.refusedRecords.size()) +
            " (each named above)\n";
  }
  if (!report.refusalReasons.empty()) {
    text += "refused:";
    const auto counts = ByReason(report.refusalReasons);
    for (std::size_t i = 0; i < counts.size(); ++i) {
      // Reads like "refused: 3 A, 1 B", each reason with its count, in the order the reasons first
      // came.
      text += (i == 0 ? " " : ", ") + std::to_string(counts[i].second) + " " +
              counts[i].first;
    }
    text += "\n";
  }
  if (report.zoneFromCountryFile > 0) {
    text += "zones: " + std::to_string(report.zoneFromCountryFile) +
            (report.zoneFromCountryFile == 1 ? " contact" : " contacts") +
            " without ITUZ took the ITU zone from the country file " +
            report.countryFile + "\n";
  }
  if (!report.zoneZero.empty()) {
    text += "zone 0: " + std::to_string(report.zoneZero.size()) +
            (report.zoneZero.size() == 1 ? " contact" : " contacts") +
            " without ITUZ handed over in ITU zone 0\n";
  }
  // Only the first identical contact is named, with the earlier one it repeats; the JSON lists
  // them all.
  if (!pass.identical.empty()) {
    const RepeatedContact& first = pass.identical.front();
    text +=
        "identical: " + std::to_string(pass.identical.size()) +
        (pass.identical.size() == 1 ? " contact repeats" : " contacts repeat") +
        " an earlier one in every field and the module stores it once "
        "(the results count one contact fewer), the first " +
        Place(first.contact) + " as " + Place(first.first) + "\n";
  }
  if (!pass.repeats.empty()) {
    text += "repeats: " + std::to_string(pass.repeats.size()) +
            " (same call, band and mode as an earlier contact; scored as "
            "the module scores them" +
            (listRepeats ? ")\n" : "; --repeats lists them)\n");
    if (listRepeats) {
      for (const RepeatedContact& r : pass.repeats) {
        text += "  " + r.contact.call + " " + r.band + " " + r.mode + ": " +
                Place(r.contact) + " repeats " + Place(r.first) + "\n";
      }
    }
  }
  // Always written, so with no file written the line reads "written:" alone.
  text += "written:";
  for (std::size_t i = 0; i < report.written.size(); ++i) {
    text += (i == 0 ? " " : ", ") + report.written[i];
  }
  return text + "\n";
}

std::string ScoreJson(const ScoreReport& report) {
  // Keys in the order written, so the output reads like the results text.
  using json = nlohmann::ordered_json;
  const ScoringPass& pass = report.pass;
  const ResultsTable& table = report.table;
  json bands = json::array();
  for (const ResultsRow& row : table.bands) bands.push_back(Row(row));
  json refused = json::array();
  for (std::size_t i = 0; i < pass.refused.size(); ++i) {
    json item = PlaceJson(pass.refused[i]);
    // Reasons are paired by index; a refused contact past the end of the reasons, as when the
    // check report could not be read, gets an empty reason.
    item["reason"] = i < report.refusalReasons.size()
                         ? report.refusalReasons[i]
                         : std::string();
    refused.push_back(item);
  }
  json repeats = json::array();
  for (const RepeatedContact& r : pass.repeats) {
    json item = PlaceJson(r.contact);
    item["band"] = Cp1251ToUtf8(r.band);
    item["mode"] = Cp1251ToUtf8(r.mode);
    item["first"] = PlaceJson(r.first);
    repeats.push_back(item);
  }
  json identical = json::array();
  for (const RepeatedContact& r : pass.identical) {
    json item = PlaceJson(r.contact);
    item["first"] = PlaceJson(r.first);
    identical.push_back(item);
  }
  json messages = json::array();
  for (const auto& message : report.messages) {
    messages.push_back(
        {{"text", Cp1251ToUtf8(message.first)}, {"count", message.second}});
  }
  // Counts here are of the pass kept in the report, which is the export pass when one ran.
  json out = {
      {"version", std::string(kZmtcupVersion)},
      {"logs", report.logs},
      {"own",
       {{"call", Cp1251ToUtf8(report.own.call)},
        {"zone", report.own.zone},
        {"region", Cp1251ToUtf8(report.own.region)}}},
      {"contestDate", Cp1251ToUtf8(table.contestDate)},
      {"bands", bands},
      {"total", Row(table.total)},
      {"score",
       {{"points", table.points},
        {"zmt", table.zmtMults},
        {"itu", table.ituMults},
        {"score", table.score}}},
      {"contacts",
       {{"read", pass.read},
        {"accepted", pass.accepted},
        {"refused", pass.refused.size()}}},
      {"refused", refused},
      {"repeats", repeats},
      {"files", report.written},
      {"warnings", report.warnings},
      {"recordsRefused", report.refusedRecords},
      {"zones",
       {{"countryFile", report.countryFile},
        {"fromCountryFile", report.zoneFromCountryFile},
        {"zoneZero", report.zoneZero}}},
      {"identical", identical},
      {"messages", messages},
  };
  // Indented by two spaces; with ensure_ascii false, UTF-8 is written as is, and the replace
  // handler puts the replacement character for invalid UTF-8 rather than throwing.
  return out.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace zmtcup
