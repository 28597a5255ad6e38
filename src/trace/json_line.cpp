/*
 * Writes JSON text by hand for trace lines. Strings are escaped by the JSON rules, floats come out
 * as their shortest round-trip text, and `JsonObject` appends "key":value pairs to one growing
 * body. `key` opens the brace before the first pair and puts a comma before each later one, and
 * `str` closes it, so the order of the `add` calls is the order in the output.
 */
#include "trace/json_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zorvane::trace {

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // The cast keeps bytes above 0x7F, which are negative where char is signed, from being
        // taken for control bytes.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

std::string json_string(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return json_string(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

std::string json_number(float value) {
  if (!std::isfinite(value)) return "null";
  char buf[32];
  // With no format given, to_chars writes the shortest text that reads back as the same float, and
  // 32 bytes hold any float.
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, result.ptr);
}

void JsonObject::key(std::string_view k) {
  // An empty body means no pair has been written yet: add("t", 5).add("ev", "x") builds
  // {"t":5,"ev":"x" and `str` adds the closing brace.
  body_ += body_.empty() ? "{" : ",";
  body_ += json_string(k);
  body_ += ':';
}

JsonObject& JsonObject::add(std::string_view k, const QString& value) {
  key(k);
  body_ += json_string(value);
  return *this;
}

JsonObject& JsonObject::add(std::string_view k, std::string_view value) {
  key(k);
  body_ += json_string(value);
  return *this;
}

JsonObject& JsonObject::add(std::string_view k, int64_t value) {
  key(k);
  body_ += std::to_string(value);
  return *this;
}

JsonObject& JsonObject::add(std::string_view k, float value) {
  key(k);
  body_ += json_number(value);
  return *this;
}

JsonObject& JsonObject::add(std::string_view k, bool value) {
  key(k);
  body_ += value ? "true" : "false";
  return *this;
}

JsonObject& JsonObject::add_raw(std::string_view k, const std::string& json) {
  key(k);
  body_ += json;
  return *this;
}

}  // namespace zorvane::trace
