#ifndef STATS_PLATFORM_HOST_HOOKS_POSIX_H_
#define STATS_PLATFORM_HOST_HOOKS_POSIX_H_

#include <string>
#include <utility>
#include <vector>

#include "common/dialog_values.h"

namespace stats {

// What a host without a window system gives the module in place of an
// operator (libStats.so only): the answers of the next setup dialog, and
// a receiver of message boxes. Set through AnswerSetupDialog0 and
// SetMessageHandler0; one per loaded library, as the entry points have no
// handle to hang them on.
struct HostHooks {
  using MessageHandler = void (*)(void* context, const char* text,
                                  const char* caption, unsigned type);

  bool hasAnswers = false;
  // Box label and text, in the order given.
  std::vector<std::pair<std::string, std::string>> answers;
  MessageHandler messageHandler = nullptr;
  void* messageContext = nullptr;
};

HostHooks& PosixHostHooks();

// Closes the setup dialog as OK with the host's answers, once: true with
// `values` holding them (boxes not named keep their texts); false, `values`
// unchanged, when the host gave none.
bool TakeSetupAnswers(SettingsDialogValues* values);

}  // namespace stats

#endif  // STATS_PLATFORM_HOST_HOOKS_POSIX_H_
