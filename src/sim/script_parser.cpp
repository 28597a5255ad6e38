#include "sim/script_parser.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "storage/saved_fields.h"
#include "windows/window_buttons.h"

namespace zorvane::sim {

namespace {

[[noreturn]] void fail(const QString& reason) {
  throw ScriptError(reason.toStdString());
}

// A word is quoted whole when short; a long one by its start and length, so
// a stray megabyte of script does not end up in the error.
constexpr qsizetype kMostQuoted = 40;

QString quoted(const QString& s) {
  if (s.size() <= kMostQuoted) return QLatin1Char('\'') + s + QLatin1Char('\'');
  return QStringLiteral("'%1...' (%2 characters)").arg(s.left(kMostQuoted)).arg(s.size());
}

// A text for the machine, refused when a saved file could not hold it.
const QString& saveable(const QString& text, const QString& what) {
  if (const std::optional<QString> too_long = text_too_long(text)) {
    fail(QStringLiteral("%1 is %2").arg(what, *too_long));
  }
  return text;
}

int64_t parse_count(const Token& t, const char* what) {
  bool ok = false;
  const qlonglong v = t.text.toLongLong(&ok);
  if (t.quoted || !ok || v < 0 || v > std::numeric_limits<int32_t>::max()) {
    fail(QStringLiteral("%1 must be a whole number of milliseconds from 0, not %2")
             .arg(QLatin1String(what), quoted(t.text)));
  }
  return v;
}

const Token& need(const std::vector<Token>& tokens, std::size_t i, const char* what) {
  if (i >= tokens.size()) fail(QStringLiteral("missing %1").arg(QLatin1String(what)));
  return tokens[i];
}

void no_more(const std::vector<Token>& tokens, std::size_t from) {
  if (from < tokens.size()) fail(QStringLiteral("unexpected %1").arg(quoted(tokens[from].text)));
}

Control parse_control(const Token& t) {
  const QByteArray name = t.text.toLatin1();
  if (const auto c = control_by_name(
          std::string_view(name.constData(), static_cast<std::size_t>(name.size())))) {
    return *c;
  }
  fail(QStringLiteral("unknown control %1").arg(quoted(t.text)));
}

SideWindow parse_window(const Token& t) {
  const QByteArray latin = t.text.toLatin1();
  const auto side = side_window_by_name(
      std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
  if (t.quoted || !side) fail(QStringLiteral("unknown window %1").arg(quoted(t.text)));
  return *side;
}

UntilCommand parse_until(const std::vector<Token>& tokens) {
  UntilCommand until;
  const Token& kind = need(tokens, 1, "what to wait for (enabled, disabled, display or timer)");
  std::size_t next = 3;
  if (kind.text == QLatin1String("enabled") || kind.text == QLatin1String("disabled")) {
    until.kind = kind.text == QLatin1String("enabled") ? UntilCommand::Kind::enabled
                                                       : UntilCommand::Kind::disabled;
    until.control = parse_control(need(tokens, 2, "control"));
  } else if (kind.text == QLatin1String("display")) {
    const Token& text = need(tokens, 2, "display text");
    if (!text.quoted) fail(QStringLiteral("the display text must be in double quotes"));
    until.kind = UntilCommand::Kind::display;
    until.text = text.text;
  } else if (kind.text == QLatin1String("timer")) {
    const Token& name = need(tokens, 2, "timer name");
    const QByteArray latin = name.text.toLatin1();
    const auto timer =
        timer_by_name(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
    if (!timer) fail(QStringLiteral("unknown timer %1").arg(quoted(name.text)));
    const Token& state = need(tokens, 3, "on or off");
    if (state.text != QLatin1String("on") && state.text != QLatin1String("off")) {
      fail(QStringLiteral("expected on or off, not %1").arg(quoted(state.text)));
    }
    until.kind = state.text == QLatin1String("on") ? UntilCommand::Kind::timer_on
                                                   : UntilCommand::Kind::timer_off;
    until.timer = *timer;
    next = 4;
  } else {
    fail(QStringLiteral("cannot wait until %1").arg(quoted(kind.text)));
  }
  QStringList words;
  for (std::size_t i = 1; i < next && i < tokens.size(); ++i) {
    words << (tokens[i].quoted ? QLatin1Char('"') + tokens[i].text + QLatin1Char('"')
                               : tokens[i].text);
  }
  until.description = words.join(QLatin1Char(' '));
  if (next < tokens.size()) {
    if (tokens[next].text != QLatin1String("within") || tokens[next].quoted) no_more(tokens, next);
    until.within_ms = parse_count(need(tokens, next + 1, "milliseconds after within"), "within");
    no_more(tokens, next + 2);
  }
  return until;
}

SetCommand parse_set(const std::vector<Token>& tokens) {
  const Token& target = need(tokens, 1, "variable name");
  QString name = target.text;
  int index = 0;
  if (const qsizetype open = name.indexOf(QLatin1Char('[')); open >= 0) {
    if (!name.endsWith(QLatin1Char(']'))) fail(QStringLiteral("bad index in %1").arg(quoted(name)));
    bool ok = false;
    index = name.mid(open + 1, name.size() - open - 2).toInt(&ok);
    if (!ok || index < 1 || index > 10)
      fail(QStringLiteral("the entry in %1 must be 1 to 10").arg(quoted(name)));
    name.truncate(open);
  }
  const QByteArray latin = name.toLatin1();
  const StateField* field =
      state_field(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
  if (target.quoted || field == nullptr)
    fail(QStringLiteral("unknown variable %1").arg(quoted(target.text)));
  const bool is_list =
      std::holds_alternative<std::array<float, 10> MachineState::*>(field->member) ||
      std::holds_alternative<std::array<QString, 10> MachineState::*>(field->member);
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
    if (!value.quoted) fail(QStringLiteral("the text for %1 must be in double quotes").arg(name));
    set.value = saveable(value.text, target.text);
  } else if (std::holds_alternative<int16_t MachineState::*>(field->member)) {
    bool ok = false;
    const int v = value.text.toInt(&ok);
    if (value.quoted || !ok || v < std::numeric_limits<int16_t>::min() ||
        v > std::numeric_limits<int16_t>::max()) {
      fail(QStringLiteral("%1 takes a whole number from -32768 to 32767, not %2")
               .arg(name, quoted(value.text)));
    }
    set.value = static_cast<int16_t>(v);
  } else {
    bool ok = false;
    const float v = QLocale::c().toFloat(value.text, &ok);
    if (value.quoted || !ok || !std::isfinite(v)) {
      fail(QStringLiteral("%1 takes a number, not %2").arg(name, quoted(value.text)));
    }
    set.value = v;
  }
  return set;
}

DrawsCommand parse_draws(const std::vector<Token>& tokens) {
  if (tokens.size() < 2) fail(QStringLiteral("draws needs at least one value"));
  DrawsCommand draws;
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    bool ok = false;
    const int v = tokens[i].text.toInt(&ok);
    if (tokens[i].quoted || !ok || v < 1) {
      fail(QStringLiteral("a draw is a whole number from 1, not %1").arg(quoted(tokens[i].text)));
    }
    draws.values.push_back(v);
  }
  return draws;
}

}  // namespace

std::vector<Token> tokenize(const QString& line) {
  std::vector<Token> tokens;
  qsizetype i = 0;
  const qsizetype n = line.size();
  while (i < n) {
    const QChar c = line.at(i);
    if (c.isSpace()) {
      ++i;
      continue;
    }
    if (c == QLatin1Char('#')) break;
    Token token;
    if (c == QLatin1Char('"')) {
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < n) {
        const QChar q = line.at(i++);
        if (q == QLatin1Char('"')) {
          closed = true;
          break;
        }
        if (q == QLatin1Char('\\') && i < n) {
          const QChar escaped = line.at(i++);
          // A text may hold what a line cannot: a line break or a tab.
          static constexpr std::array<std::pair<char, char>, 5> kEscapes{
              {{'"', '"'}, {'\\', '\\'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'}}};
          const auto* known = std::find_if(kEscapes.begin(), kEscapes.end(), [&](const auto& e) {
            return escaped == QLatin1Char(e.first);
          });
          if (known == kEscapes.end()) {
            fail(QStringLiteral("unknown escape \\%1 in a quoted text").arg(escaped));
          }
          token.text.append(QLatin1Char(known->second));
          continue;
        }
        token.text.append(q);
      }
      if (!closed) fail(QStringLiteral("a quoted text is not closed"));
    } else {
      while (i < n && !line.at(i).isSpace()) token.text.append(line.at(i++));
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

std::optional<Command> parse_line(const QString& line) {
  const std::vector<Token> tokens = tokenize(line);
  if (tokens.empty()) return std::nullopt;
  const Token& verb = tokens.front();
  if (verb.quoted) fail(QStringLiteral("a line starts with a command, not a quoted text"));
  if (verb.text == QLatin1String("wait")) {
    const int64_t ms = parse_count(need(tokens, 1, "milliseconds"), "wait");
    no_more(tokens, 2);
    return WaitCommand{ms};
  }
  if (verb.text == QLatin1String("until")) return parse_until(tokens);
  if (verb.text == QLatin1String("set")) return parse_set(tokens);
  if (verb.text == QLatin1String("draws")) return parse_draws(tokens);
  if (verb.text == QLatin1String("click")) {
    const Control c = parse_control(need(tokens, 1, "control"));
    no_more(tokens, 2);
    return ClickCommand{c};
  }
  if (verb.text == QLatin1String("menu")) {
    const Token& item = need(tokens, 1, "menu item");
    const QByteArray latin = item.text.toLatin1();
    const auto command = menu_command_by_name(
        std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
    if (item.quoted || !command)
      fail(QStringLiteral("unknown menu item %1").arg(quoted(item.text)));
    no_more(tokens, 2);
    return MenuItemCommand{*command};
  }
  if (verb.text == QLatin1String("key")) {
    const Token& code = need(tokens, 1, "key code");
    bool ok = false;
    const int value = code.text.toInt(&ok);
    if (code.quoted || !ok || value < 0 || value > 255) {
      fail(QStringLiteral("a key code is a whole number from 0 to 255, not %1")
               .arg(quoted(code.text)));
    }
    no_more(tokens, 2);
    return KeyCommand{value};
  }
  if (verb.text == QLatin1String("answer")) {
    const Token& answer = need(tokens, 1, "yes or no");
    if (answer.quoted ||
        (answer.text != QLatin1String("yes") && answer.text != QLatin1String("no"))) {
      fail(QStringLiteral("expected yes or no, not %1").arg(quoted(answer.text)));
    }
    no_more(tokens, 2);
    return AnswerCommand{answer.text == QLatin1String("yes")};
  }
  if (verb.text == QLatin1String("button")) {
    const SideWindow side = parse_window(need(tokens, 1, "window name"));
    const Token& control = need(tokens, 2, "button name");
    no_more(tokens, 3);
    return ButtonCommand{side, control.text.toStdString()};
  }
  if (verb.text == QLatin1String("name")) {
    const Token& text = need(tokens, 1, "the name in double quotes");
    if (!text.quoted) fail(QStringLiteral("the name must be in double quotes"));
    no_more(tokens, 2);
    return NameCommand{saveable(text.text, QStringLiteral("the name"))};
  }
  if (verb.text == QLatin1String("type")) {
    const Token& text = need(tokens, 1, "the text in double quotes");
    if (!text.quoted) fail(QStringLiteral("the text must be in double quotes"));
    no_more(tokens, 2);
    return TypeCommand{saveable(text.text, QStringLiteral("the text"))};
  }
  if (verb.text == QLatin1String("close")) {
    if (tokens.size() == 1) return CloseCommand{};
    const SideWindow side = parse_window(tokens[1]);
    no_more(tokens, 2);
    return CloseCommand{side};
  }
  if (verb.text == QLatin1String("snapshot") || verb.text == QLatin1String("restore")) {
    const Token& file = need(tokens, 1, "file name");
    if (file.text.isEmpty()) fail(QStringLiteral("the file name is empty"));
    no_more(tokens, 2);
    if (verb.text == QLatin1String("snapshot")) return SnapshotCommand{file.text};
    return RestoreCommand{file.text};
  }
  if (verb.text == QLatin1String("dump")) {
    no_more(tokens, 1);
    return DumpCommand{};
  }
  fail(QStringLiteral("unknown command %1").arg(quoted(verb.text)));
}

}  // namespace zorvane::sim
