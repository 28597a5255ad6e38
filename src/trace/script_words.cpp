/*
 * Splits script lines into words and checks single words, for every reader of scripts. tokenize
 * gives Tokens that remember whether they were quoted. The helpers need, no_more, parse_count,
 * parse_file_name, parse_control and parse_window each take a Token or the token list. Each either
 * returns a value or throws a ScriptError through fail. quoted_text writes a text so that tokenize
 * reads it back unchanged, and shown_word bounds how much of a word an error repeats.
 */
#include "trace/script_words.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <utility>

#include "storage/saved_fields.h"
#include "windows/window_buttons.h"

namespace zorvane::trace {

void fail(const QString& reason) {
  throw ScriptError(reason.toStdString());
}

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
    // A '#' starts a comment only where a word would begin. Inside an unquoted word it is kept, so
    // "a#b" is one word.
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
        // A backslash that is the line's last character is kept as text, and the quoted text then
        // fails as not closed.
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
          // The escape's meaning is appended, so \n in a quoted text puts a real line break into
          // the word.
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

QString quoted_text(const QString& text) {
  QString out = text;
  // Backslashes are doubled first. Done later, the backslashes added for the other escapes would
  // be doubled as well.
  out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  out.replace(QLatin1Char('"'), QLatin1String("\\\""));
  out.replace(QLatin1Char('\n'), QLatin1String("\\n"));
  out.replace(QLatin1Char('\r'), QLatin1String("\\r"));
  out.replace(QLatin1Char('\t'), QLatin1String("\\t"));
  return QLatin1Char('"') + out + QLatin1Char('"');
}

QString shown_word(const QString& s) {
  constexpr qsizetype kMostQuoted = 40;
  if (s.size() <= kMostQuoted) return QLatin1Char('\'') + s + QLatin1Char('\'');
  // A 100-character word shows as its first 40 characters, then "...", then "(100 characters)".
  return QStringLiteral("'%1...' (%2 characters)").arg(s.left(kMostQuoted)).arg(s.size());
}

const Token& need(const std::vector<Token>& tokens, std::size_t i, const char* what) {
  if (i >= tokens.size()) fail(QStringLiteral("missing %1").arg(QLatin1String(what)));
  return tokens[i];
}

void no_more(const std::vector<Token>& tokens, std::size_t from) {
  if (from < tokens.size()) {
    fail(QStringLiteral("unexpected %1").arg(shown_word(tokens[from].text)));
  }
}

int64_t parse_count(const Token& t, const char* what) {
  bool ok = false;
  const qlonglong v = t.text.toLongLong(&ok);
  // Counts are capped at 2147483647, the int32_t maximum. "-5", "1.5" and a quoted "10" all fail.
  if (t.quoted || !ok || v < 0 || v > std::numeric_limits<int32_t>::max()) {
    fail(QStringLiteral("%1 must be a whole number of milliseconds from 0, not %2")
             .arg(QLatin1String(what), shown_word(t.text)));
  }
  return v;
}

const QString& saveable(const QString& text, const QString& what) {
  if (const std::optional<QString> too_long = text_too_long(text)) {
    fail(QStringLiteral("%1 is %2").arg(what, *too_long));
  }
  return text;
}

const QString& parse_file_name(const std::vector<Token>& tokens) {
  const Token& file = need(tokens, 1, "file name");
  // Unquoted words are never empty, so only a quoted "" reaches this refusal.
  if (file.text.isEmpty()) fail(QStringLiteral("the file name is empty"));
  no_more(tokens, 2);
  return file.text;
}

Control parse_control(const Token& t) {
  const QByteArray name = t.text.toLatin1();
  if (const auto c = control_by_name(
          std::string_view(name.constData(), static_cast<std::size_t>(name.size())))) {
    return *c;
  }
  fail(QStringLiteral("unknown control %1").arg(shown_word(t.text)));
}

SideWindow parse_window(const Token& t) {
  const QByteArray latin = t.text.toLatin1();
  const auto side = side_window_by_name(
      std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
  // A quoted name is refused even when its text names a window.
  if (t.quoted || !side) fail(QStringLiteral("unknown window %1").arg(shown_word(t.text)));
  return *side;
}

}  // namespace zorvane::trace
