#ifndef HOST_SYSTEM_WHOLE_FILE_H_
#define HOST_SYSTEM_WHOLE_FILE_H_

#include <string>

namespace zmtcup {

// Reads a regular file whole into `bytes`. False with a reason when it is
// missing, not a file, or a read fails part way: a short read is never
// taken for the end of the file.
bool ReadWholeFile(const std::string& path, std::string* bytes,
                   std::string* reason);

}  // namespace zmtcup

#endif  // HOST_SYSTEM_WHOLE_FILE_H_
