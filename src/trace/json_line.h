#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorvane::trace {

// Builds one JSON object, keys in the order they are added, so trace lines
// read the same way every time ("t" and "ev" first).
class JsonObject {
 public:
  JsonObject& add(std::string_view key, const QString& value);
  JsonObject& add(std::string_view key, std::string_view value);
  JsonObject& add(std::string_view key, const char* value) {
    return add(key, std::string_view(value));
  }
  JsonObject& add(std::string_view key, int64_t value);
  JsonObject& add(std::string_view key, int value) { return add(key, static_cast<int64_t>(value)); }
  JsonObject& add(std::string_view key, float value);
  JsonObject& add(std::string_view key, bool value);
  // `json` must already be valid JSON (a nested object or array).
  JsonObject& add_raw(std::string_view key, const std::string& json);

  std::string str() const { return body_.empty() ? "{}" : body_ + "}"; }

 private:
  void key(std::string_view k);
  std::string body_;
};

std::string json_string(const QString& text);
std::string json_string(std::string_view text);
// The shortest text that reads back as the same float; null when the value
// is not finite, which JSON cannot carry.
std::string json_number(float value);

}  // namespace zorvane::trace
