#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/controls.h"
#include "core/outputs.h"

namespace zorvane::trace {

// A line a reader of scripts cannot take; `what()` is the reason, without
// the line.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const QString& reason);

// Splits a line into words; a double-quoted word may hold spaces and the
// escapes \" and \\ (and \n, \r, \t). `#` outside quotes starts a comment.
struct Token {
  QString text;
  bool quoted = false;
};
std::vector<Token> tokenize(const QString& line);

// A text in double quotes, escaped as tokenize reads it back.
QString quoted_text(const QString& text);

// A word as an error message shows it: quoted whole when short, a long one
// by its start and length, so a stray megabyte of script does not end up in
// the error.
QString shown_word(const QString& s);

// The word at `i`, or a ScriptError "missing WHAT".
const Token& need(const std::vector<Token>& tokens, std::size_t i, const char* what);
// A ScriptError for the first word from `from` on, if there is one.
void no_more(const std::vector<Token>& tokens, std::size_t from);
// A count of milliseconds from 0, for `what` (wait, within).
int64_t parse_count(const Token& t, const char* what);
// A text for the machine, refused when a saved file could not hold it.
const QString& saveable(const QString& text, const QString& what);
// The file a line names after its verb, and nothing more.
const QString& parse_file_name(const std::vector<Token>& tokens);
// A control or side window by its name.
Control parse_control(const Token& t);
SideWindow parse_window(const Token& t);

}  // namespace zorvane::trace
