#pragma once

#include <deque>

#include "trace/trace_writer.h"

namespace zorvane::sim {

// The trace writer of a script run, which also plays the player's part
// where the machine asks: Yes/No questions take the answers the script
// queued, and the end of the program stops the run.
class ScriptOutputs final : public trace::TraceWriter {
 public:
  using trace::TraceWriter::TraceWriter;

  void queue_answer(bool yes) { answers_.push_back(yes); }
  // A question with no answer queued is answered No, as a player who closes
  // the box would; the trace shows it.
  bool ask(const QString& caption, const QString& text) override;
  void end_program() override;
  bool program_ended() const { return ended_; }

 private:
  std::deque<bool> answers_;
  bool ended_ = false;
};

}  // namespace zorvane::sim
