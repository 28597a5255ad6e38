/*
 * A player input is carried out by perform, whose reason comes back. Draws and answers are only
 * queued.
 */
#include "ui/recording/playback_step.h"

#include "core/machine.h"
#include "ui/recording/playback_random.h"

namespace zorvane::ui {

std::optional<QString> run_playback_step(Machine& m, PlaybackRandom& random,
                                         std::deque<bool>& answers,
                                         const trace::RecordingLine& line) {
  if (const auto* input = std::get_if<PlayerInput>(&line)) return perform(m, *input);
  if (const auto* draws = std::get_if<trace::DrawsCommand>(&line)) {
    for (const int v : draws->values) random.queue(v);
    return std::nullopt;
  }
  if (const auto* answer = std::get_if<trace::AnswerCommand>(&line)) {
    answers.push_back(answer->yes);
    return std::nullopt;
  }
  // Every other line, a wait among them, is refused.
  return QStringLiteral("a recording holds no such line");
}

}  // namespace zorvane::ui
