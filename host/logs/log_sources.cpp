/*
 * Turns the log names of the command line into sources that can be read more than once, and runs
 * passes over them. Prepare stores each named file by absolute path. It copies standard input into
 * a temporary spool file, which the LogSources destructor deletes. ForEachRecord opens a fresh
 * LogPass for each source in order, keeps PassPosition current and hands each record not refused
 * to the callback. OwnZonePlace points a message at a record's own-zone field.
 */
#include "logs/log_sources.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "system/host_system.h"

namespace zmtcup {

LogSources::~LogSources() {
  // The spool is deleted only if standard input was copied.
  if (!spool_.empty()) std::remove(spool_.c_str());
}

bool LogSources::Prepare(const std::vector<std::string>& names,
                         std::string* error) {
  for (const std::string& name : names) {
    if (name != "-") {
      sources_.push_back({AbsolutePath(name), name});
      continue;
    }
    std::string reason;
    if (!MakeTemporaryFile(&spool_, &reason)) {
      *error = "standard input cannot be kept for the run: " + reason;
      return false;
    }
    std::FILE* out = std::fopen(spool_.c_str(), "wb");
    bool ok = out != nullptr;
    // Copies standard input in 64 KiB chunks.
    char buffer[65536];
    std::size_t got;
    // errno is cleared so the message below reports only an error raised during this copy.
    errno = 0;
    while (ok && (got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
      ok = std::fwrite(buffer, 1, got, out) == got;
    }
    // fread returns 0 both at the end and on an error, so ferror tells them apart.
    ok = ok && !std::ferror(stdin);
    // fclose can fail when buffered bytes are written out, so its result counts too.
    if (out != nullptr) ok = std::fclose(out) == 0 && ok;
    if (!ok) {
      *error = "standard input cannot be kept for the run in " + spool_ + ": " +
               (errno != 0 ? std::strerror(errno) : "a read failed");
      return false;
    }
    sources_.push_back({spool_, "standard input"});
  }
  return true;
}

bool ForEachRecord(const std::vector<LogSource>& sources,
                   const MappingRules& rules, bool strict,
                   const std::function<void(const LogSource&, LogEntry&)>& take,
                   PassPosition* position, std::string* error, bool texts,
                   std::vector<std::string>* refused) {
  for (const LogSource& source : sources) {
    // A new pass for each source, so every file starts with a fresh reader and entry.
    LogPass pass(rules, strict, texts);
    position->log = source.shownName;
    // record is reset to 0, so a failure in Open points at the log rather than a stale record.
    position->record = 0;
    if (!pass.Open(source.path, source.shownName, error)) return false;
    while (pass.Next(error)) {
      position->record = pass.entry().record;
      if (!pass.entry().refusal.empty()) {
        if (refused == nullptr) {
          *error = pass.entry().refusal;
          return false;
        }
        refused->push_back(pass.entry().refusal);
        continue;
      }
      take(source, pass.entry());
    }
    // Next returns false both at the end and on a fault; only a non-empty error tells them apart.
    if (!error->empty()) return false;
  }
  return true;
}

std::string OwnZonePlace(const LogSource& source, const LogEntry& entry) {
  const AdifRecord& fields = *entry.fields;
  const RecordLayout& layout = *entry.layout;
  // An empty MY_ITU_ZONE value counts as not given.
  if (fields.Value(layout.myItuZone).empty()) return std::string();
  return source.shownName + ": " +
         DescribePlace(entry.record, fields.LineOf(layout.myItuZone),
                       layout.fields.name(layout.myItuZone));
}

}  // namespace zmtcup
