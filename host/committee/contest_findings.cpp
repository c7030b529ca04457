/*
 * Derives two contest-wide findings from a finished report: calls that several logs worked but no
 * log claims as its own, and logs whose station caused contacts to be removed from other logs.
 * Both walk r.checkLogs alongside r.check.verdicts, which must hold one verdict vector per check
 * log and one verdict per contact, in the same order. Both sort ties by call, so the same report
 * always gives the same list.
 */
#include "committee/contest_findings.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace zmtcup {
namespace report {

std::vector<MissingLog> MissingLogs(const CommitteeReport& r,
                                    int32_t minimum) {
  std::unordered_set<std::string> participants;
  for (const CheckLog& log : r.checkLogs) participants.insert(log.call);
  std::unordered_map<std::string, int32_t> workedBy;
  std::vector<std::string> calls;
  for (std::size_t l = 0; l < r.checkLogs.size(); ++l) {
    const CheckLog& log = r.checkLogs[l];
    calls.clear();
    for (std::size_t i = 0; i < log.contacts.size(); ++i) {
      const ContactVerdict& v = r.check.verdicts[l][i];
      // A call this log busted itself (its own miscopy) names no real station, so it is not
      // counted; a bust miscopied by the other log keeps this log's call.
      if (v.verdict == Verdict::kBustedCall &&
          v.miscopied != Miscopied::kByOtherLog)
        continue;
      // Every check log's call counts as a participant, superseded logs included.
      if (participants.count(log.contacts[i].call) == 0)
        calls.push_back(log.contacts[i].call);
    }
    // Counted once per log, however often it worked the station.
    std::sort(calls.begin(), calls.end());
    // A log that worked XX1 on two bands holds [XX1, XX1] here, which becomes [XX1]: one log, one
    // count.
    calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
    for (const std::string& call : calls) ++workedBy[call];
  }
  std::vector<MissingLog> missing;
  // A contact logged without a call would otherwise be listed as a station.
  for (const auto& entry : workedBy)
    if (entry.second >= minimum && !entry.first.empty())
      missing.push_back(MissingLog{entry.first, entry.second});
  // For example, {B,5}, {A,5} and {C,7} come out as C, A, B.
  std::sort(missing.begin(), missing.end(),
            [](const MissingLog& a, const MissingLog& b) {
              if (a.workedBy != b.workedBy) return a.workedBy > b.workedBy;
              return a.call < b.call;
            });
  return missing;
}

std::vector<CostlyLog> CostliestLogs(const CommitteeReport& r,
                                     std::size_t most) {
  // One tally per check log, so that before filtering cost[l].checkLog == l.
  std::vector<CostlyLog> cost(r.checkLogs.size());
  for (std::size_t l = 0; l < cost.size(); ++l) cost[l].checkLog = l;
  for (const std::vector<ContactVerdict>& verdicts : r.check.verdicts) {
    for (const ContactVerdict& v : verdicts) {
      // A contact with no partner log has a negative index, as for unique or unverifiable
      // contacts.
      if (v.partnerLog < 0 ||
          static_cast<std::size_t>(v.partnerLog) >= cost.size())
        continue;
      CostlyLog& partner = cost[static_cast<std::size_t>(v.partnerLog)];
      // The partner's log is charged, not the log that holds the verdict.
      if (v.verdict == Verdict::kNotInLog) ++partner.notInLog;
      // The other side of a bust is left out, so that one bust is counted once.
      if (v.verdict == Verdict::kBustedCall &&
          v.miscopied != Miscopied::kByOtherLog)
        ++partner.busted;
    }
  }
  cost.erase(std::remove_if(cost.begin(), cost.end(),
                            [](const CostlyLog& c) {
                              return c.notInLog + c.busted == 0;
                            }),
             cost.end());
  std::sort(cost.begin(), cost.end(),
            [&r](const CostlyLog& a, const CostlyLog& b) {
              const int32_t x = a.notInLog + a.busted;
              const int32_t y = b.notInLog + b.busted;
              if (x != y) return x > y;
              return r.checkLogs[a.checkLog].call < r.checkLogs[b.checkLog].call;
            });
  // Cut after sorting, so the costliest are kept; with `most` 0 the list is empty.
  if (cost.size() > most) cost.resize(most);
  return cost;
}

}  // namespace report
}  // namespace zmtcup
