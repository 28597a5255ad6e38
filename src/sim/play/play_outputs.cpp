/*
 * Counts message boxes and Yes/No questions, always answers No, and records that the program asked
 * to end.
 */
#include "sim/play/play_outputs.h"

namespace zorvane::sim {

void PlayOutputs::message(MessageKind /*kind*/, const QString& /*caption*/,
                          const QString& /*text*/) {
  ++messages;
}

bool PlayOutputs::ask(const QString& /*caption*/, const QString& /*text*/) {
  ++questions;
  return false;
}

void PlayOutputs::end_program() {
  program_ended = true;
}

}  // namespace zorvane::sim
