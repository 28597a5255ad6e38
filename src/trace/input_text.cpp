/*
 * Turns a player's input into one line of script words and reads such a line back. `input_text`
 * visits the input variant with `Printer`, which has one overload per kind of input, each writing
 * the verb and then its arguments. `parse_input` does the reverse: the first token, which must be
 * unquoted, picks the verb, and each branch checks its own tokens through `need` and `no_more`.
 * Anything wrong after a known verb goes to `fail` with a message. An unknown or quoted first word
 * gives nothing, so the line can be read as something other than an input.
 */
#include "trace/input_text.h"

#include <QByteArray>
#include <string_view>

namespace zorvane::trace {

namespace {

// Byte-for-byte Latin-1 conversion of names from the name tables; the size is passed because a
// string_view need not end in a null.
QString word(std::string_view s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

struct Printer {
  QString operator()(const ClickInput& in) const {
    return QStringLiteral("click ") + word(control_name(in.control));
  }
  // The code is printed in decimal, so KeyInput 49 gives "key 49", which `parse_key_code` reads
  // back.
  QString operator()(const KeyInput& in) const { return QStringLiteral("key %1").arg(in.code); }
  QString operator()(const MenuInput& in) const {
    return QStringLiteral("menu ") + word(menu_command_name(in.command));
  }
  QString operator()(const ButtonInput& in) const {
    // The control's name is written unquoted, as stored, and the `button` branch of `parse_input`
    // takes the third token's text as it is.
    return QStringLiteral("button %1 %2").arg(word(side_window_name(in.window)), word(in.control));
  }
  QString operator()(const NameInput& in) const {
    // Name and type texts go through `quoted_text`; on the way back, `quoted_word` accepts only a
    // quoted token.
    return QStringLiteral("name ") + quoted_text(in.text);
  }
  QString operator()(const TypeInput& in) const {
    return QStringLiteral("type ") + quoted_text(in.text);
  }
  QString operator()(const CloseInput& in) const {
    // A close with no window is the bare verb, which matches the single-token branch of
    // `parse_input`.
    if (!in.window) return QStringLiteral("close");
    return QStringLiteral("close ") + word(side_window_name(*in.window));
  }
};

// A quoted token is refused even when its text names a menu command.
MenuCommand parse_menu_command(const Token& item) {
  const QByteArray latin = item.text.toLatin1();
  const auto command = menu_command_by_name(
      std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
  if (item.quoted || !command)
    fail(QStringLiteral("unknown menu item %1").arg(shown_word(item.text)));
  return *command;
}

int parse_key_code(const Token& code) {
  bool ok = false;
  const int value = code.text.toInt(&ok);
  // The whole token must parse as an integer from 0 to 255 inclusive: "256", "-1", "4a" and a
  // quoted "49" all fail.
  if (code.quoted || !ok || value < 0 || value > 255) {
    fail(QStringLiteral("a key code is a whole number from 0 to 255, not %1")
             .arg(shown_word(code.text)));
  }
  return value;
}

// Expects exactly two tokens, the second one quoted; `missing` is what `need` reports when it is
// absent, and `not_quoted` is the message otherwise. The reference points into `tokens`.
const QString& quoted_word(const std::vector<Token>& tokens, const char* missing,
                           const QString& not_quoted) {
  const Token& text = need(tokens, 1, missing);
  if (!text.quoted) fail(not_quoted);
  no_more(tokens, 2);
  return text.text;
}

}  // namespace

QString input_text(const PlayerInput& input) {
  return std::visit(Printer{}, input);
}

std::optional<PlayerInput> parse_input(const std::vector<Token>& tokens) {
  if (tokens.empty() || tokens.front().quoted) return std::nullopt;
  const QString& verb = tokens.front().text;
  if (verb == QLatin1String("click")) {
    const Control c = parse_control(need(tokens, 1, "control"));
    no_more(tokens, 2);
    return ClickInput{c};
  }
  if (verb == QLatin1String("menu")) {
    const MenuCommand command = parse_menu_command(need(tokens, 1, "menu item"));
    no_more(tokens, 2);
    return MenuInput{command};
  }
  if (verb == QLatin1String("key")) {
    const int code = parse_key_code(need(tokens, 1, "key code"));
    no_more(tokens, 2);
    return KeyInput{code};
  }
  if (verb == QLatin1String("button")) {
    const SideWindow side = parse_window(need(tokens, 1, "window name"));
    const Token& control = need(tokens, 2, "button name");
    no_more(tokens, 3);
    // Nothing checks the control name here, and a quoted token is not refused.
    return ButtonInput{side, control.text.toStdString()};
  }
  if (verb == QLatin1String("name")) {
    const QString& text = quoted_word(tokens, "the name in double quotes",
                                      QStringLiteral("the name must be in double quotes"));
    return NameInput{saveable(text, QStringLiteral("the name"))};
  }
  if (verb == QLatin1String("type")) {
    const QString& text = quoted_word(tokens, "the text in double quotes",
                                      QStringLiteral("the text must be in double quotes"));
    return TypeInput{saveable(text, QStringLiteral("the text"))};
  }
  if (verb == QLatin1String("close")) {
    // The window is optional: with one token the input closes without naming a window.
    if (tokens.size() == 1) return CloseInput{};
    const SideWindow side = parse_window(tokens[1]);
    no_more(tokens, 2);
    return CloseInput{side};
  }
  // An unknown verb is not an error here; the caller decides what the line is.
  return std::nullopt;
}

}  // namespace zorvane::trace
