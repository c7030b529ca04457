#include "scoring/call_history.h"

namespace stats {
namespace {

const char kMissingFileMessage[] =
    "File ZMT_CallHistory.txt not found. Dll incorrect worked ! ";

}  // namespace

void CallHistory::Read(System& system) {
  // The clock is read before the file, so any change made after the read
  // began is stamped no earlier than this, less the file system's
  // granularity.
  const int64_t readStart = system.FileClockNow();
  std::string bytes;
  System::FileStamp stamp;
  ++reads_;
  ++generation_;
  index_.reset();
  found_.clear();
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
    if (loaded_) ++generation_;
    index_.reset();
    found_.clear();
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
  // No chunk is longer than this, so no longer call can match, and only
  // short texts are kept.
  if (call.empty() || call.size() > HistoryIndex::kChunkChars) return false;
  auto known = found_.find(call);
  if (known == found_.end()) {
    if (found_.size() >= kFoundKept) found_.clear();
    known = found_.emplace(call, index_->FindFirst(call)).first;
  }
  const int64_t chunk = known->second;
  if (chunk < 0) return false;
  value_ = index_->MemberNumber(chunk);
  return true;
}

}  // namespace stats
