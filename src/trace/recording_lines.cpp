/*
 * Turns the words of one script line into a recording line, and writes each recording line back as
 * text. parse_recording_line tries player inputs first, then the verbs wait, draws, answer and
 * restore. Any other first word gives nothing, so a caller can go on to try its own verbs. Bad
 * words end in a ScriptError from fail, never in a partly filled line. recording_line_text writes
 * each kind in the words the parser reads back.
 */
#include "trace/recording_lines.h"

#include <QStringList>

#include "trace/input_text.h"

namespace zorvane::trace {

namespace {

// Every word after the verb must be an unquoted whole number of at least 1: "draws 3 12" queues 3
// then 12, while "draws 0" or a bare "draws" fails.
DrawsCommand parse_draws(const std::vector<Token>& tokens) {
  if (tokens.size() < 2) fail(QStringLiteral("draws needs at least one value"));
  DrawsCommand draws;
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    bool ok = false;
    const int v = tokens[i].text.toInt(&ok);
    if (tokens[i].quoted || !ok || v < 1) {
      fail(QStringLiteral("a draw is a whole number from 1, not %1")
               .arg(shown_word(tokens[i].text)));
    }
    draws.values.push_back(v);
  }
  return draws;
}

}  // namespace

std::optional<RecordingLine> parse_recording_line(const std::vector<Token>& tokens) {
  // Inputs are tried first, so a verb that parse_input takes is never read as one of the commands
  // below.
  if (std::optional<PlayerInput> input = parse_input(tokens)) return std::move(*input);
  // A quoted first word is never a verb here and gives nothing.
  if (tokens.empty() || tokens.front().quoted) return std::nullopt;
  const QString& verb = tokens.front().text;
  if (verb == QLatin1String("wait")) {
    const int64_t ms = parse_count(need(tokens, 1, "milliseconds"), "wait");
    no_more(tokens, 2);
    return WaitCommand{ms};
  }
  if (verb == QLatin1String("draws")) return parse_draws(tokens);
  if (verb == QLatin1String("answer")) {
    const Token& answer = need(tokens, 1, "yes or no");
    if (answer.quoted ||
        (answer.text != QLatin1String("yes") && answer.text != QLatin1String("no"))) {
      fail(QStringLiteral("expected yes or no, not %1").arg(shown_word(answer.text)));
    }
    no_more(tokens, 2);
    return AnswerCommand{answer.text == QLatin1String("yes")};
  }
  if (verb == QLatin1String("restore")) {
    return RestoreCommand{parse_file_name(tokens)};
  }
  return std::nullopt;
}

QString recording_line_text(const RecordingLine& line) {
  return std::visit(
      [](const auto& l) {
        using L = std::decay_t<decltype(l)>;
        if constexpr (std::is_same_v<L, RestoreCommand>) {
          return QStringLiteral("restore ") + l.file;
        } else if constexpr (std::is_same_v<L, WaitCommand>) {
          return QStringLiteral("wait %1").arg(l.ms);
        } else if constexpr (std::is_same_v<L, PlayerInput>) {
          return input_text(l);
        } else if constexpr (std::is_same_v<L, DrawsCommand>) {
          QStringList values;
          // The values are joined by single spaces, as tokenize splits them again.
          for (const int v : l.values) values << QString::number(v);
          return QStringLiteral("draws ") + values.join(QLatin1Char(' '));
        } else {
          return l.yes ? QStringLiteral("answer yes") : QStringLiteral("answer no");
        }
      },
      line);
}

}  // namespace zorvane::trace
