#pragma once

#include "core/outputs.h"

namespace zorvane::sim {

// What leaves a machine that plays at full speed: nothing is shown or
// played, but what the player would have to deal with is counted. Message
// boxes are read and dismissed; a Yes/No question is answered No.
class PlayOutputs final : public Outputs {
 public:
  void message(MessageKind kind, const QString& caption, const QString& text) override;
  bool ask(const QString& caption, const QString& text) override;
  void end_program() override;

  int64_t messages = 0;
  int64_t questions = 0;
  bool program_ended = false;
};

}  // namespace zorvane::sim
