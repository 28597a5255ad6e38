// Feeds arbitrary text to the script parser, line by line as the driver reads
// a script. A line either parses or is refused with a ScriptError and a
// reason; anything else escaping is a finding. The words of a line, each
// written back in quotes, split into the same words again.
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "sim/script_parser.h"

namespace {

using zorvane::fuzz::require;

QString quoted(QString text) {
  text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  text.replace(QLatin1Char('"'), QLatin1String("\\\""));
  return QLatin1Char('"') + text + QLatin1Char('"');
}

void check_words_requote(const QString& line) {
  std::vector<zorvane::trace::Token> tokens;
  try {
    tokens = zorvane::trace::tokenize(line);
  } catch (const zorvane::trace::ScriptError& e) {
    require(*e.what() != '\0', "a refused line comes with a reason");
    return;
  }
  QStringList written;
  for (const zorvane::trace::Token& t : tokens) written << quoted(t.text);
  const std::vector<zorvane::trace::Token> again =
      zorvane::trace::tokenize(written.join(QLatin1Char(' ')));
  require(again.size() == tokens.size(), "quoted words split into as many words");
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    require(again[i].quoted && again[i].text == tokens[i].text, "a quoted word reads back");
  }
}

void check_line(const QString& line) {
  check_words_requote(line);
  try {
    zorvane::sim::parse_line(line);
  } catch (const zorvane::trace::ScriptError& e) {
    require(*e.what() != '\0', "a refused line comes with a reason");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const QString& line : text.split(QLatin1Char('\n'))) check_line(line);
  return 0;
}
