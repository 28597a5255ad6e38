#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <cstdint>
#include <optional>

namespace zorvane {

// Why a saved file cannot be read: the line at fault (from 1; 0 when the file
// as a whole is short) and a reason a player can follow.
struct FileDamage {
  int line = 0;
  QString reason;
};

// The values read from a saved file, or what is wrong with it.
template <typename T>
struct Parsed {
  std::optional<T> value;
  FileDamage damage;

  bool ok() const { return value.has_value(); }
};

// The most a saved file, one of its lines and one number field may hold.
// Nothing this program writes comes near them; a file past them is damaged
// at once, so reading any file takes time in step with its size.
inline constexpr qsizetype kMostFileBytes = 1024 * 1024;
inline constexpr qsizetype kMostLineBytes = 64 * 1024;
inline constexpr qsizetype kMostNumberChars = 64;

// The field forms shared by game.dat and hscore.dat. Numbers are written with
// "." whatever the locale and without the zero in front of the point (.05,
// -.1), texts in double quotes, Latin-1 throughout.
QByteArray number_field(float value);
QByteArray whole_number_field(int16_t value);
// A text is written so that it always reads back: a double quote becomes an
// apostrophe, a line break a space, a character outside Latin-1 a "?".
QByteArray text_field(const QString& text);
// The longest text a saved line holds. Written one byte to a character
// between two quotes, so a text no longer than this always reads back.
inline constexpr qsizetype kMostTextChars = kMostLineBytes - 2;
// Why a text is too long for a saved line ("70000 characters long, ..."),
// or nothing when one holds it. Whatever the machine is given from
// outside (a snapshot, a script) is held to this, so it never writes a
// file it would read back as damaged.
std::optional<QString> text_too_long(const QString& text);

// Each reader says what is wrong rather than guessing at a value.
enum class FieldError : uint8_t {
  not_a_number,
  not_finite,
  not_a_whole_number,
  not_a_text,
  too_long_a_number
};
std::optional<float> read_number_field(const QByteArray& line, FieldError& error);
std::optional<int16_t> read_whole_number_field(const QByteArray& line, FieldError& error);
std::optional<QString> read_text_field(const QByteArray& line, FieldError& error);
FileDamage line_damage(int line, FieldError error);
FileDamage short_file_damage(qsizetype lines_found, int lines_needed);

// The lines of a file, or the damage when the file or one of its lines is
// longer than a saved file's may be. Lines end in CR LF; a bare LF is taken
// too, so a file that passed through a Unix editor still reads.
Parsed<QByteArrayList> file_lines(const QByteArray& bytes);
// Every line ended by CR LF.
QByteArray join_file_lines(const QByteArrayList& lines);

}  // namespace zorvane
