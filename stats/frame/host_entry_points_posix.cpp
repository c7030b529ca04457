// Entry points for hosts without a window system, exported by libStats.so
// only (Stats.dll keeps its export table: a Windows host answers the real
// dialog and message boxes). They only hand their arguments on.

#include <string>
#include <utility>
#include <vector>

#include "platform/host_hooks_posix.h"
#include "common/station_fields.h"
#include "stats_plugin.h"

using namespace stats;

extern "C" {

int STATS_CALL AnswerSetupDialog0(int count, const char* const* names,
                                  const char* const* texts) {
  try {
    HostHooks& hooks = PosixHostHooks();
    if (count <= 0) {
      hooks.hasAnswers = false;
      hooks.answers.clear();
      return 1;
    }
    if (names == nullptr || texts == nullptr) return 0;
    std::vector<std::pair<std::string, std::string>> answers;
    for (int i = 0; i < count; ++i) {
      if (names[i] == nullptr || FindStationField(names[i]) == nullptr) return 0;
      answers.emplace_back(names[i], texts[i] != nullptr ? texts[i] : "");
    }
    hooks.answers = std::move(answers);
    hooks.hasAnswers = true;
    return 1;
  } catch (...) {
    return 0;
  }
}

void STATS_CALL SetMessageHandler0(void(STATS_CALL* handler)(
                                       void* context, const char* text,
                                       const char* caption, unsigned type),
                                   void* context) {
  HostHooks& hooks = PosixHostHooks();
  hooks.messageHandler = handler;
  hooks.messageContext = context;
}

}  // extern "C"
