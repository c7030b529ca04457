/*
 * Joins the host's file services to the shared files layer. ReadWholeFile, WriteWholeFile and
 * IsRegularFile each pass a single call to the files namespace, and WriteBytes writes a standard
 * stream directly, so that one writer serves both systems.
 */
#include "system/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/files.h"
#include "system/host_system.h"

namespace zmtcup {

bool ReadWholeFile(const std::string& path, std::string* bytes,
                   std::string* reason) {
  files::Stamp stamp;
  // The stamp is not kept; any result other than kOk is a failure.
  return files::ReadWhole(path, bytes, &stamp, reason) == files::Read::kOk;
}

bool WriteBytes(std::FILE* stream, const std::string& bytes,
                std::string* error) {
  // Cleared first, so a failure that sets no errno reads "a write failed" rather than an older
  // error.
  errno = 0;
  // The flush makes a full disk or a closed pipe show up here, not later when the stream is
  // closed.
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size() ||
      std::fflush(stream) != 0) {
    *error = errno != 0 ? std::strerror(errno) : "a write failed";
    return false;
  }
  return true;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes,
                    std::string* error) {
  return files::ReplaceWhole(path, bytes, error);
}

bool IsRegularFile(const std::string& path) {
  return files::KindOf(path) == files::Kind::kRegular;
}

}  // namespace zmtcup
