#include "scoring/call_history.h"

namespace stats {
namespace {

const char kMissingFileMessage[] =
    "File ZMT_CallHistory.txt not found. Dll incorrect worked ! ";

// Calls searched once are remembered until the file is read again; beyond
// this many answers the memory starts afresh (a host typing calls letter by
// letter asks for every beginning of every call).
constexpr std::size_t kMaxRememberedAnswers = 1 << 16;

}  // namespace

void CallHistory::Read(System& system) {
  // The clock is read before the file, so any change made after the read
  // began is stamped no earlier than this, less the file system's
  // granularity.
  const int64_t readStart = system.FileClockNow();
  std::string bytes;
  System::FileStamp stamp;
  ++reads_;
  index_.reset();
  answers_.clear();
  loaded_ = false;
  if (system.ReadRegularFile(path_, &bytes, &stamp) != System::FileRead::kOk) {
    return;
  }
  index_.reset(new HistoryIndex(bytes));
  stamp_ = stamp;
  const int64_t trusted = readStart - system.FileTimeGranularity(stamp);
  racy_ = stamp.modified >= trusted || stamp.changed >= trusted;
  loaded_ = true;
}

bool CallHistory::Refresh() {
  if (inCall_ && checkedInCall_) return availableInCall_;
  System& system = CurrentSystem();
  System::FileStamp now;
  if (!system.StatRegularFile(path_, &now)) {
    index_.reset();
    answers_.clear();
    loaded_ = false;
  } else if (!loaded_ || racy_ || now != stamp_) {
    Read(system);
  }
  checkedInCall_ = inCall_;
  availableInCall_ = loaded_;
  return loaded_;
}

bool CallHistory::Lookup(const std::string& call) {
  if (!Refresh()) {
    System::Message message;
    message.text = kMissingFileMessage;
    CurrentSystem().ShowMessage(message);
    return false;
  }
  if (call.empty()) return false;
  auto known = answers_.find(call);
  int64_t chunk;
  if (known != answers_.end()) {
    chunk = known->second;
  } else {
    chunk = index_->FindFirst(call);
    if (answers_.size() >= kMaxRememberedAnswers) {
      std::unordered_map<std::string, int64_t>().swap(answers_);
    }
    answers_.emplace(call, chunk);
  }
  if (chunk < 0) return false;
  value_ = index_->MemberNumber(chunk);
  return true;
}

}  // namespace stats
