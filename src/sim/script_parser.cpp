/*
 * Parses one script line into a Command. parse_line splits the line into tokens, skips blank lines
 * and refuses a quoted first word. It tries the recording's line forms first, then the script's
 * own `until`, `set`, `snapshot` and `dump`. Every error goes through fail, which does not return,
 * so each parser either builds a complete command or ends the parse with a message.
 */
#include "sim/script_parser.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "storage/saved_fields.h"

namespace zorvane::sim {

namespace {

// The words of a script line and the checks every line's parser shares.
using trace::fail;
using trace::need;
using trace::no_more;
using trace::parse_control;
using trace::parse_count;
using trace::parse_file_name;
using trace::parse_window;
using trace::saveable;
using trace::shown_word;
using trace::Token;
using trace::tokenize;

// Handles "until enabled|disabled CONTROL", "until display "TEXT"" and "until timer NAME on|off",
// each optionally followed by "within MS". For example, `until display "WIN" within 2000` gives
// next = 3, the description `display "WIN"` and within_ms 2000.
UntilCommand parse_until(const std::vector<Token>& tokens) {
  UntilCommand until;
  const Token& kind = need(tokens, 1, "what to wait for (enabled, disabled, display or timer)");
  // `next` is the index of the first word after the condition: 3 for the two-word conditions and 4
  // for a timer.
  std::size_t next = 3;
  if (kind.text == QLatin1String("enabled") || kind.text == QLatin1String("disabled")) {
    until.kind = kind.text == QLatin1String("enabled") ? UntilCommand::Kind::enabled
                                                       : UntilCommand::Kind::disabled;
    until.control = parse_control(need(tokens, 2, "control"));
  } else if (kind.text == QLatin1String("display")) {
    const Token& text = need(tokens, 2, "display text");
    // Quotes are required so the display text stays one word even when it holds spaces.
    if (!text.quoted) fail(QStringLiteral("the display text must be in double quotes"));
    until.kind = UntilCommand::Kind::display;
    until.text = text.text;
  } else if (kind.text == QLatin1String("timer")) {
    const Token& name = need(tokens, 2, "timer name");
    const QByteArray latin = name.text.toLatin1();
    const auto timer =
        timer_by_name(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
    if (!timer) fail(QStringLiteral("unknown timer %1").arg(shown_word(name.text)));
    const Token& state = need(tokens, 3, "on or off");
    if (state.text != QLatin1String("on") && state.text != QLatin1String("off")) {
      fail(QStringLiteral("expected on or off, not %1").arg(shown_word(state.text)));
    }
    until.kind = state.text == QLatin1String("on") ? UntilCommand::Kind::timer_on
                                                   : UntilCommand::Kind::timer_off;
    until.timer = *timer;
    next = 4;
  } else {
    fail(QStringLiteral("cannot wait until %1").arg(shown_word(kind.text)));
  }
  // The description rebuilds the condition's words as written, restoring the quotes, for the
  // failure message.
  QStringList words;
  for (std::size_t i = 1; i < next && i < tokens.size(); ++i) {
    words << (tokens[i].quoted ? QLatin1Char('"') + tokens[i].text + QLatin1Char('"')
                               : tokens[i].text);
  }
  until.description = words.join(QLatin1Char(' '));
  // Without "within", the default timeout of the command stays in place.
  if (next < tokens.size()) {
    // A quoted "within" is an extra word, not the keyword.
    if (tokens[next].text != QLatin1String("within") || tokens[next].quoted) no_more(tokens, next);
    until.within_ms = parse_count(need(tokens, next + 1, "milliseconds after within"), "within");
    no_more(tokens, next + 2);
  }
  return until;
}

// Handles "set NAME VALUE" and "set NAME[N] VALUE". A high-score list field needs an entry from 1
// to 10, and every other field must not have one.
SetCommand parse_set(const std::vector<Token>& tokens) {
  const Token& target = need(tokens, 1, "variable name");
  QString name = target.text;
  int index = 0;
  if (const qsizetype open = name.indexOf(QLatin1Char('[')); open >= 0) {
    if (!name.endsWith(QLatin1Char(']')))
      fail(QStringLiteral("bad index in %1").arg(shown_word(name)));
    bool ok = false;
    // The text between the brackets is taken as the entry. For "x[3]", open is 1 and the size is
    // 4, so mid(2, 1) gives "3".
    index = name.mid(open + 1, name.size() - open - 2).toInt(&ok);
    if (!ok || index < 1 || index > 10)
      fail(QStringLiteral("the entry in %1 must be 1 to 10").arg(shown_word(name)));
    name.truncate(open);
  }
  const QByteArray latin = name.toLatin1();
  const StateField* field =
      state_field(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
  // A quoted name is refused even when its text names a field.
  if (target.quoted || field == nullptr)
    fail(QStringLiteral("unknown variable %1").arg(shown_word(target.text)));
  const bool is_list =
      std::holds_alternative<std::array<float, 10> MachineState::*>(field->member) ||
      std::holds_alternative<std::array<QString, 10> MachineState::*>(field->member);
  // A list field without an entry, or a plain field with one, is refused with a hint either way.
  if (is_list != (index != 0)) {
    fail(is_list ? QStringLiteral("%1 needs an entry, as in %1[1]").arg(name)
                 : QStringLiteral("%1 has no entries").arg(name));
  }
  const Token& value = need(tokens, 2, "value");
  no_more(tokens, 3);

  SetCommand set{field, index, {}};
  const bool is_text =
      std::holds_alternative<QString MachineState::*>(field->member) ||
      std::holds_alternative<std::array<QString, 10> MachineState::*>(field->member);
  if (is_text) {
    // Text values must be quoted, and they pass through saveable with the name as written.
    if (!value.quoted) fail(QStringLiteral("the text for %1 must be in double quotes").arg(name));
    set.value = saveable(value.text, target.text);
  } else if (std::holds_alternative<int16_t MachineState::*>(field->member)) {
    bool ok = false;
    // The range is checked on the int before it is narrowed, so 40000 is refused rather than
    // wrapping around.
    const int v = value.text.toInt(&ok);
    if (value.quoted || !ok || v < std::numeric_limits<int16_t>::min() ||
        v > std::numeric_limits<int16_t>::max()) {
      fail(QStringLiteral("%1 takes a whole number from -32768 to 32767, not %2")
               .arg(name, shown_word(value.text)));
    }
    set.value = static_cast<int16_t>(v);
  } else {
    bool ok = false;
    // The C locale always reads '.' as the decimal point, whatever the system locale is. Values
    // that are infinite or not a number are refused.
    const float v = QLocale::c().toFloat(value.text, &ok);
    if (value.quoted || !ok || !std::isfinite(v)) {
      fail(QStringLiteral("%1 takes a number, not %2").arg(name, shown_word(value.text)));
    }
    set.value = v;
  }
  return set;
}

}  // namespace

std::optional<Command> parse_line(const QString& line) {
  const std::vector<Token> tokens = tokenize(line);
  if (tokens.empty()) return std::nullopt;
  const Token& verb = tokens.front();
  if (verb.quoted) fail(QStringLiteral("a line starts with a command, not a quoted text"));
  // Recording lines are tried before the script's own verbs, and each kind is moved into the
  // matching Command alternative.
  if (std::optional<trace::RecordingLine> recorded = parse_recording_line(tokens)) {
    return std::visit([](auto&& l) -> Command { return std::move(l); }, std::move(*recorded));
  }
  if (verb.text == QLatin1String("until")) return parse_until(tokens);
  if (verb.text == QLatin1String("set")) return parse_set(tokens);
  if (verb.text == QLatin1String("snapshot")) return SnapshotCommand{parse_file_name(tokens)};
  // `dump` takes no further words.
  if (verb.text == QLatin1String("dump")) {
    no_more(tokens, 1);
    return DumpCommand{};
  }
  fail(QStringLiteral("unknown command %1").arg(shown_word(verb.text)));
}

}  // namespace zorvane::sim
