/*
 * Answers the plug-in's windows on hosts without them through two optional exports:
 * SetMessageHandler0 routes each message box to Collect, which appends it to the caller's list,
 * and AnswerSetupDialog0 takes the setup answers as parallel arrays of names and texts. The
 * handler is set when the answerer is made for a plug-in and cleared when it is destroyed, so the
 * list must outlive the answerer.
 */
#include "plugin/dialog_answerer.h"

namespace zmtcup {
namespace {

using MessageHandler = void (*)(void*, const char*, const char*, unsigned);
using SetMessageHandler = void (*)(MessageHandler, void*);
using AnswerSetupDialog = int (*)(int, const char* const*, const char* const*);

void Collect(void* context, const char* text, const char* caption,
             unsigned type) {
  // The context is the list pointer given when the handler was set; null texts are kept as empty
  // strings.
  auto* messages = static_cast<std::vector<PluginMessage>*>(context);
  PluginMessage message;
  message.text = text != nullptr ? text : "";
  message.caption = caption != nullptr ? caption : "";
  message.type = type;
  messages->push_back(message);
}

SetMessageHandler HandlerSetter(const PluginLibrary& plugin) {
  return reinterpret_cast<SetMessageHandler>(
      plugin.Symbol("SetMessageHandler0"));
}

}  // namespace

DialogAnswerer::DialogAnswerer() {}

DialogAnswerer::DialogAnswerer(const PluginLibrary& plugin,
                               std::vector<PluginMessage>* messages)
    : plugin_(&plugin), messages_(messages) {
  if (SetMessageHandler set = HandlerSetter(plugin)) set(Collect, messages);
}

DialogAnswerer::~DialogAnswerer() {
  if (plugin_ == nullptr) return;
  // Clears the handler, so the plug-in stops writing into a list that may no longer exist.
  if (SetMessageHandler set = HandlerSetter(*plugin_)) set(nullptr, nullptr);
}

bool DialogAnswerer::AnswerNextSetupDialog(
    const std::vector<std::pair<std::string, std::string>>& answers) {
  if (plugin_ == nullptr) return false;
  // Without answers the dialog is cancelled, as it always was.
  if (answers.empty()) return true;
  const auto answer = reinterpret_cast<AnswerSetupDialog>(
      plugin_->Symbol("AnswerSetupDialog0"));
  if (answer == nullptr) return false;
  std::vector<const char*> names, texts;
  for (const auto& a : answers) {
    names.push_back(a.first.c_str());
    texts.push_back(a.second.c_str());
  }
  // The name and text pointers point into `answers`, which lives through the call; only a return
  // of 1 counts as answered.
  return answer(static_cast<int>(answers.size()), names.data(),
                texts.data()) == 1;
}

}  // namespace zmtcup
