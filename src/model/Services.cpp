#include "model/Services.h"

#include <fmt/format.h>

#include "support/Fault.h"

namespace tf {

int ScriptedPrompter::Ask(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon) {
  shown_.push_back({text, title});
  if (answers_.empty()) {
    if (AutoOk && buttons == MsgButtons::Ok) return MsgOk;
    Fault(fmt::format("unexpected message box \"{}\": {}", title, text));
  }
  const int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

}  // namespace tf
