#include "ui/recording/playback_step.h"

#include "core/machine.h"
#include "sim/script_inputs.h"
#include "ui/recording/playback_random.h"

namespace zorvane::ui {

std::optional<QString> run_playback_step(Machine& m, PlaybackRandom& random,
                                         std::deque<bool>& answers, const sim::Command& command) {
  try {
    if (sim::perform_input(m, command)) return std::nullopt;
  } catch (const sim::ScriptError& e) {
    return QString::fromStdString(e.what());
  }
  if (const auto* draws = std::get_if<sim::DrawsCommand>(&command)) {
    for (const int v : draws->values) random.queue(v);
    return std::nullopt;
  }
  if (const auto* answer = std::get_if<sim::AnswerCommand>(&command)) {
    answers.push_back(answer->yes);
    return std::nullopt;
  }
  return QStringLiteral("a recording holds no such line");
}

}  // namespace zorvane::ui
