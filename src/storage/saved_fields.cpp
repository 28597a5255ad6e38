#include "storage/saved_fields.h"

#include <QByteArrayView>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "text/decimal_shape.h"
#include "text/number_text.h"

namespace zorvane {

namespace {

QByteArray saved_form(float value) {
  QByteArray text = plain_number(value).toLatin1();
  if (text.startsWith("0.")) text.remove(0, 1);
  if (text.startsWith("-0.")) text.remove(1, 1);
  return text;
}

}  // namespace

// Seven digits of a float just above a power of ten past 1e10 read back as
// the float just below it, which writes with a finer last digit; writing
// what that float writes lets a second save write the same bytes. Every
// value a machine reaches in play is already written that way.
QByteArray number_field(float value) {
  QByteArray text = saved_form(value);
  for (int settle = 0; settle < 3; ++settle) {
    FieldError ignored;
    const std::optional<float> back = read_number_field(text, ignored);
    if (!back) break;
    QByteArray again = saved_form(*back);
    if (again == text) break;
    text = std::move(again);
  }
  return text;
}

QByteArray whole_number_field(int16_t value) {
  return QByteArray::number(value);
}

QByteArray text_field(const QString& text) {
  QString kept = text;
  kept.replace(QLatin1Char('"'), QLatin1Char('\''));
  kept.replace(QLatin1Char('\r'), QLatin1Char(' '));
  kept.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return '"' + kept.toLatin1() + '"';
}

std::optional<QString> text_too_long(const QString& text) {
  if (text.size() <= kMostTextChars) return std::nullopt;
  return QStringLiteral("%1 characters long, more than the %2 a saved file's line holds")
      .arg(text.size())
      .arg(kMostTextChars);
}

std::optional<float> read_number_field(const QByteArray& line, FieldError& error) {
  if (line.size() > kMostNumberChars) {
    error = FieldError::too_long_a_number;
    return std::nullopt;
  }
  // Plain decimals as this program writes them, with or without the zero
  // before the point; an exponent is taken too, as older writers used one
  // for very small values.
  const std::optional<DecimalShape> shape =
      decimal_shape(std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
  if (!shape) {
    error = FieldError::not_a_number;
    return std::nullopt;
  }
  float value = 0;
  const auto [end, ec] = std::from_chars(line.constData(), line.constData() + line.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Too small to hold is as good as zero; too large is no amount of money.
    if (shape->below_one) return 0.0F;
    error = FieldError::not_finite;
    return std::nullopt;
  }
  if (ec != std::errc() || end != line.constData() + line.size() || !std::isfinite(value)) {
    error = FieldError::not_a_number;
    return std::nullopt;
  }
  return value;
}

namespace {

// An optional minus and ASCII digits, nothing else but a final line feed,
// which the field has always let pass. Checked by hand: a regular
// expression brings its engine and its compiler into every start-up that
// reads the saved files.
bool is_whole_number(QByteArrayView line) {
  if (line.endsWith('\n')) line.chop(1);
  if (line.startsWith('-')) line = line.sliced(1);
  return !line.isEmpty() &&
         std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<int16_t> read_whole_number_field(const QByteArray& line, FieldError& error) {
  if (line.size() > kMostNumberChars) {
    error = FieldError::too_long_a_number;
    return std::nullopt;
  }
  bool ok = false;
  const int value = is_whole_number(line) ? line.toInt(&ok) : 0;
  if (!ok || value < std::numeric_limits<int16_t>::min() ||
      value > std::numeric_limits<int16_t>::max()) {
    error = FieldError::not_a_whole_number;
    return std::nullopt;
  }
  return static_cast<int16_t>(value);
}

std::optional<QString> read_text_field(const QByteArray& line, FieldError& error) {
  if (line.size() < 2 || !line.startsWith('"') || !line.endsWith('"') ||
      line.mid(1, line.size() - 2).contains('"')) {
    error = FieldError::not_a_text;
    return std::nullopt;
  }
  return QString::fromLatin1(line.mid(1, line.size() - 2));
}

FileDamage line_damage(int line, FieldError error) {
  const char* what = "";
  switch (error) {
    case FieldError::not_a_number:
      what = "does not hold a number";
      break;
    case FieldError::not_finite:
      what = "holds a number too large to be an amount";
      break;
    case FieldError::not_a_whole_number:
      what = "does not hold a whole number from -32768 to 32767";
      break;
    case FieldError::not_a_text:
      what = "does not hold a text in double quotes";
      break;
    case FieldError::too_long_a_number:
      return {line, QStringLiteral("line %1 holds a number longer than %2 characters")
                        .arg(line)
                        .arg(kMostNumberChars)};
  }
  return {line, QStringLiteral("line %1 %2").arg(line).arg(QLatin1String(what))};
}

FileDamage short_file_damage(qsizetype lines_found, int lines_needed) {
  return {0, QStringLiteral("it ends after %1 of its %2 lines").arg(lines_found).arg(lines_needed)};
}

Parsed<QByteArrayList> file_lines(const QByteArray& bytes) {
  if (bytes.size() > kMostFileBytes) {
    return {std::nullopt, {0, QStringLiteral("it is longer than %1 bytes").arg(kMostFileBytes)}};
  }
  QByteArrayList lines = bytes.split('\n');
  // The line end of the last line does not open another one.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (qsizetype k = 0; k < lines.size(); ++k) {
    QByteArray& line = lines[k];
    if (line.endsWith('\r')) line.chop(1);
    if (line.size() > kMostLineBytes) {
      return {std::nullopt,
              {static_cast<int>(k + 1),
               QStringLiteral("line %1 is longer than %2 bytes").arg(k + 1).arg(kMostLineBytes)}};
    }
  }
  return {std::move(lines), {}};
}

QByteArray join_file_lines(const QByteArrayList& lines) {
  QByteArray bytes;
  for (const QByteArray& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace zorvane
