/*
 * Answers the machine's questions from the queued answers, oldest first, using No when none is
 * queued, and records when the program ends.
 */
#include "sim/script_outputs.h"

namespace zorvane::sim {

bool ScriptOutputs::ask(const QString& /*caption*/, const QString& text) {
  bool answer = false;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  question(text, answer);
  return answer;
}

void ScriptOutputs::end_program() {
  trace::TraceWriter::end_program();
  ended_ = true;
}

}  // namespace zorvane::sim
