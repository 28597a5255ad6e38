/*
 * Builds the single table of snapshot lines that both writing and reading walk. Each entry pairs a
 * key with lambdas that append its value to a std::string, parse a value back into a MachineImage,
 * returning false on any malformed text, and compare that one value between two images. Text
 * fields also carry a length check, and the two random-source lines carry an extra trailing flag.
 * Values are spelled in a few fixed ways: whole numbers plainly, floats to nine significant
 * digits, texts quoted and escaped, flags as on/off, and pictures by name or "-".
 */
#include "core/snapshot_lines.h"

#include <QHash>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/machine.h"
#include "core/state_fields.h"
#include "storage/saved_fields.h"

namespace zorvane {

namespace {

// Far beyond any game (some 70 million years of milliseconds), and small
// enough that the clock plus any time to a tick stays a number.
constexpr int64_t kLongestClock = INT64_MAX / 4;

// Keys are built from the names in the shown tables, which are plain byte strings.
QByteArray latin(std::string_view s) {
  return {s.data(), static_cast<qsizetype>(s.size())};
}

// Every value is appended to the text in place, as plain bytes: a replay
// takes the machine's digest from this text after every tick, and
// QByteArray's appends cost several times std::string's.
void append_number(std::string& out, long long v) {
  // Twenty-four bytes hold any 64-bit value with its sign; to_chars writes no terminator, so r.ptr
  // marks the end.
  char buf[24];
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr - buf);
}

void append_number(std::string& out, unsigned long long v) {
  char buf[24];
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr - buf);
}

// Texts go in double quotes; a quote, a backslash and every control
// character are escaped, so a value is always one line.
void append_quoted_byte(std::string& out, char c) {
  // Comparing the unsigned byte lets UTF-8 bytes of 0x80 and above pass through raw; a tab, for
  // one, becomes \x09.
  const auto u = static_cast<unsigned char>(c);
  if (c == '"' || c == '\\') {
    out += '\\';
    out += c;
  } else if (u < 0x20 || u == 0x7f) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02x", u);
    out += hex;
  } else {
    out += c;
  }
}

void append_quoted(std::string& out, const QString& text) {
  out += '"';
  // Nearly every text is ASCII, its UTF-8 the same bytes: no conversion.
  const bool ascii =
      std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
  if (ascii) {
    for (const QChar c : text) append_quoted_byte(out, static_cast<char>(c.unicode()));
  } else {
    // A non-ASCII text goes out as its UTF-8 bytes, escaped by the same rule.
    for (const char c : text.toUtf8()) append_quoted_byte(out, c);
  }
  out += '"';
}

std::optional<QString> unquoted(const QByteArray& value) {
  // The value must at least be its two quotes; "" reads as an empty text.
  if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"')) return std::nullopt;
  QByteArray out;
  for (qsizetype i = 1; i + 1 < value.size(); ++i) {
    const char c = value[i];
    // An unescaped quote inside fails the read, so a value holds exactly one quoted text.
    if (c == '"') return std::nullopt;
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash needs its escape letter before the closing quote, so a text ending in a lone
    // backslash is refused.
    if (i + 2 >= value.size()) return std::nullopt;
    const char e = value[++i];
    if (e == '"' || e == '\\') {
      out += e;
    } else if (e == 'x' && i + 3 < value.size()) {
      bool ok = false;
      const int code = value.mid(i + 1, 2).toInt(&ok, 16);
      if (!ok) return std::nullopt;
      out += static_cast<char>(code);
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  // Decoding as UTF-8 rebuilds what append_quoted wrote, byte for byte.
  return QString::fromUtf8(out);
}

// Nine significant digits bring every float back exactly. The same
// characters as printf's "%.9g" (snapshots written before read alike),
// without its format parsing and locale.
void append_float(std::string& out, float v) {
  char buf[32];
  // The general format drops trailing zeros as %g does: 5.0f is written "5" and 0.1f is written
  // "0.100000001".
  const std::to_chars_result r =
      std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::general, 9);
  out.append(buf, r.ptr - buf);
}

// Alike to the bit: 0 and -0 are written differently.
bool same_float(float a, float b) {
  // Distinct bit patterns are distinct values, so the comparison agrees with the nine-digit text
  // written for them.
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

std::optional<float> float_value(const QByteArray& text) {
  if (text.isEmpty()) return std::nullopt;
  const std::string s = text.toStdString();
  char* end = nullptr;
  const float v = std::strtof(s.c_str(), &end);
  // Play never makes money that is not a number, and the rules may turn
  // money into whole numbers, which such a value cannot be.
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int64_t> whole(const QByteArray& text, int64_t least, int64_t most) {
  bool ok = false;
  const qlonglong v = text.toLongLong(&ok);
  // Both bounds are inclusive; an int16 field refuses 40000, so the later narrowing cast never
  // wraps.
  if (!ok || v < least || v > most) return std::nullopt;
  return v;
}

std::optional<bool> on_off(const QByteArray& text) {
  // Only these two exact lower-case words are accepted.
  if (text == "on") return true;
  if (text == "off") return false;
  return std::nullopt;
}

void append_on_off(std::string& out, bool on) {
  out += on ? "on" : "off";
}

// A control that has never shown a picture has no picture's name.
constexpr const char* kNoImage = "-";

void append_image(std::string& out, Image i) {
  const std::string_view name = i == Image::unset ? std::string_view(kNoImage) : image_name(i);
  out.append(name.data(), name.size());
}

std::optional<Image> image_value(const QByteArray& text) {
  if (text == kNoImage) return Image::unset;
  // Any other text must name a library picture, or the line fails.
  return image_by_name(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

QList<QByteArray> words(const QByteArray& value) {
  QList<QByteArray> out = value.split(' ');
  // Splitting an empty value yields one empty word, so it is cleared here: an empty queue line
  // then reads as no values, not as a bad one.
  if (value.isEmpty()) out.clear();
  return out;
}

// A row of display cells: the 26 pictures' names, a space between two.
void append_cells(std::string& out, const std::array<Image, kDisplayCells>& cells) {
  for (std::size_t k = 0; k < kDisplayCells; ++k) {
    // The separator goes only between cells, never after the last.
    if (k > 0) out += ' ';
    append_image(out, cells[k]);
  }
}

bool read_cells(const QByteArray& value, std::array<Image, kDisplayCells>& cells) {
  const QList<QByteArray> w = words(value);
  // Exactly 26 words are needed, one per display cell.
  if (w.size() != static_cast<qsizetype>(kDisplayCells)) return false;
  for (std::size_t k = 0; k < kDisplayCells; ++k) {
    const auto image = image_value(w[static_cast<qsizetype>(k)]);
    if (!image) return false;
    cells[k] = *image;
  }
  return true;
}

// `at` finds the value in an image, const or not. Any text may end up in a
// saved file (a high-score name, the sound setting), so none is longer than
// a saved line holds.
template <typename At>
void add_text(std::vector<Field>& f, QByteArray key, At at) {
  // The reader assigns only when unquoting succeeded, so a bad value leaves the image's text as it
  // was.
  f.push_back({std::move(key),
               [at](const MachineImage& i, std::string& out) { append_quoted(out, at(i)); },
               [at](MachineImage& i, const QByteArray& v) {
                 const std::optional<QString> t = unquoted(v);
                 if (t) at(i) = *t;
                 return t.has_value();
               },
               [at](const MachineImage& a, const MachineImage& b) { return at(a) == at(b); },
               [at](const MachineImage& i) { return text_too_long(at(i)); }});
}

// Flags need no length check, as on and off are fixed words.
template <typename At>
void add_flag(std::vector<Field>& f, QByteArray key, At at) {
  f.push_back({std::move(key),
               [at](const MachineImage& i, std::string& out) { append_on_off(out, at(i)); },
               [at](MachineImage& i, const QByteArray& v) {
                 const std::optional<bool> b = on_off(v);
                 if (b) at(i) = *b;
                 return b.has_value();
               },
               [at](const MachineImage& a, const MachineImage& b) { return at(a) == at(b); }});
}

void add_state_fields(std::vector<Field>& f) {
  for (const StateField& field : kStateFields) {
    // Every machine variable is keyed "var." plus its name in kStateFields; the arrays add [1] to
    // [10] to that key.
    const QByteArray key = "var." + latin(field.name);
    std::visit(
        [&](auto member) {
          using Member = std::remove_cvref_t<decltype(std::declval<MachineState>().*member)>;
          // The member's type picks its spelling at compile time; the final branch takes the
          // member as an array of ten texts.
          if constexpr (std::is_same_v<Member, int16_t>) {
            f.push_back({key,
                         [member](const MachineImage& i, std::string& out) {
                           append_number(out, static_cast<long long>(i.state.*member));
                         },
                         [member](MachineImage& i, const QByteArray& v) {
                           const auto n = whole(v, INT16_MIN, INT16_MAX);
                           if (n) i.state.*member = static_cast<int16_t>(*n);
                           return n.has_value();
                         },
                         [member](const MachineImage& a, const MachineImage& b) {
                           return a.state.*member == b.state.*member;
                         }});
          } else if constexpr (std::is_same_v<Member, float>) {
            f.push_back({key,
                         [member](const MachineImage& i, std::string& out) {
                           append_float(out, i.state.*member);
                         },
                         [member](MachineImage& i, const QByteArray& v) {
                           const auto x = float_value(v);
                           if (x) i.state.*member = *x;
                           return x.has_value();
                         },
                         [member](const MachineImage& a, const MachineImage& b) {
                           return same_float(a.state.*member, b.state.*member);
                         }});
          } else if constexpr (std::is_same_v<Member, QString>) {
            add_text(
                f, key, [member](auto& i) -> auto& { return i.state.*member; });
          } else if constexpr (std::is_same_v<Member, std::array<float, 10>>) {
            for (std::size_t k = 0; k < 10; ++k) {
              // The index is written from 1, so key[1] is element 0, the best entry.
              f.push_back({key + '[' + QByteArray::number(static_cast<int>(k + 1)) + ']',
                           [member, k](const MachineImage& i, std::string& out) {
                             append_float(out, (i.state.*member)[k]);
                           },
                           [member, k](MachineImage& i, const QByteArray& v) {
                             const auto x = float_value(v);
                             if (x) (i.state.*member)[k] = *x;
                             return x.has_value();
                           },
                           [member, k](const MachineImage& a, const MachineImage& b) {
                             return same_float((a.state.*member)[k], (b.state.*member)[k]);
                           }});
            }
          } else {
            for (std::size_t k = 0; k < 10; ++k) {
              add_text(
                  f, key + '[' + QByteArray::number(static_cast<int>(k + 1)) + ']',
                  [ member, k ](auto& i) -> auto& { return (i.state.*member)[k]; });
            }
          }
        },
        field.member);
  }
}

void add_timers(std::vector<Field>& f) {
  // One line per timer, in kTimerTable order.
  for (const TimerSpec& t : kTimerTable) {
    const TimerId id = t.id;
    // The time to the next tick rather than its moment, so the clock is
    // written once.
    f.push_back({"timer." + latin(t.name),
                 [id](const MachineImage& i, std::string& out) {
                   // An enabled timer of interval 50 due 20 after the clock reads "on 50 20".
                   append_on_off(out, i.timers.is_enabled(id));
                   out += ' ';
                   append_number(out, static_cast<long long>(i.timers.interval(id)));
                   out += ' ';
                   append_number(out, static_cast<long long>(i.timers.due(id) - i.timers.now()));
                 },
                 [id](MachineImage& i, const QByteArray& v) {
                   const QList<QByteArray> w = words(v);
                   if (w.size() != 3) return false;
                   const auto on = on_off(w[0]);
                   // An interval of zero or below is refused.
                   const auto interval = whole(w[1], 1, INT32_MAX);
                   // A running timer is due within one interval; a stopped one
                   // keeps the moment it would have been due, however long ago, and
                   // starts afresh when it is enabled.
                   const auto next = whole(w[2], -kLongestClock, kLongestClock);
                   if (!on || !interval || !next) return false;
                   // With interval 50, "on 50 60" fails because a running timer is never due
                   // further out than one interval, while "off 50 -300" reads.
                   if (*on && (*next < 0 || *next > *interval)) return false;
                   // The due moment is rebuilt from now(), which is why the clock line precedes
                   // every timer line in the table.
                   i.timers.restore_timer(id, *on, static_cast<int>(*interval),
                                          i.timers.now() + *next);
                   return true;
                 },
                 [id](const MachineImage& a, const MachineImage& b) {
                   // Timers compare by time left to their tick, the same quantity that is written,
                   // so two images whose clocks differ can still match here.
                   return a.timers.is_enabled(id) == b.timers.is_enabled(id) &&
                          a.timers.interval(id) == b.timers.interval(id) &&
                          a.timers.due(id) - a.timers.now() == b.timers.due(id) - b.timers.now();
                 }});
  }
}

void add_panel(std::vector<Field>& f) {
  for (const ControlSpec& c : kControlTable) {
    const std::size_t k = index_of(c.control);
    // Each control's line holds its picture and whether it is enabled, such as "- off" for a
    // disabled control that has never been drawn.
    f.push_back({"control." + latin(c.name),
                 [k](const MachineImage& i, std::string& out) {
                   const Panel::ControlFace& face = i.panel.controls[k];
                   append_image(out, face.image);
                   out += ' ';
                   append_on_off(out, face.enabled);
                 },
                 [k](MachineImage& i, const QByteArray& v) {
                   const QList<QByteArray> w = words(v);
                   if (w.size() != 2) return false;
                   const auto image = image_value(w[0]);
                   const auto enabled = on_off(w[1]);
                   if (!image || !enabled) return false;
                   i.panel.controls[k] = {*image, *enabled};
                   return true;
                 },
                 [k](const MachineImage& a, const MachineImage& b) {
                   return a.panel.controls[k].image == b.panel.controls[k].image &&
                          a.panel.controls[k].enabled == b.panel.controls[k].enabled;
                 }});
  }
  // One line carries all 26 display cells.
  f.push_back({"cells",
               [](const MachineImage& i, std::string& out) { append_cells(out, i.panel.cells); },
               [](MachineImage& i, const QByteArray& v) { return read_cells(v, i.panel.cells); },
               [](const MachineImage& a, const MachineImage& b) {
                 return a.panel.cells == b.panel.cells;
               }});
  // Check marks follow the index order of kMenuCheckNames.
  for (std::size_t k = 0; k < kMenuCheckCount; ++k) {
    add_flag(
        f, "check." + latin(kMenuCheckNames[k].name), [k](auto& i) -> auto& {
          return i.panel.checks[k];
        });
  }
}

void add_windows(std::vector<Field>& f) {
  add_flag(
      f, "Statistics.open", [](auto& i) -> auto& { return i.windows.statistics.open; });
  // The boxes follow kStatisticsBoxes, not the reading order the window uses.
  for (const StatisticsBox& b : kStatisticsBoxes) {
    add_text(
        f, "Statistics." + latin(b.name), [text = b.text](auto& i) -> auto& {
          return i.windows.statistics.*text;
        });
  }
  add_flag(
      f, "Highscore.open", [](auto& i) -> auto& { return i.windows.highscore.open; });
  add_flag(
      f, "Highscore.exit_mode", [](auto& i) -> auto& { return i.windows.highscore.exit_mode; });
  add_flag(
      f, "Highscore.Command1", [](auto& i) -> auto& { return i.windows.highscore.reset_enabled; });
  add_flag(
      f, "Highscore.Command2", [](auto& i) -> auto& { return i.windows.highscore.back_enabled; });
  add_flag(
      f, "Highscore.Command3", [](auto& i) -> auto& { return i.windows.highscore.exit_enabled; });
  // Rows are numbered from 1, and each row's text line is followed by its cells line.
  for (std::size_t r = 0; r < kHighScoreRows; ++r) {
    const QByteArray row = QByteArray::number(static_cast<int>(r + 1));
    add_text(
        f, "Highscore.row" + row, [r](auto& i) -> auto& { return i.windows.highscore.rows[r]; });
    f.push_back({"Highscore.cells" + row,
                 [r](const MachineImage& i, std::string& out) {
                   append_cells(out, i.windows.highscore.cells[r]);
                 },
                 [r](MachineImage& i, const QByteArray& v) {
                   return read_cells(v, i.windows.highscore.cells[r]);
                 },
                 [r](const MachineImage& a, const MachineImage& b) {
                   return a.windows.highscore.cells[r] == b.windows.highscore.cells[r];
                 }});
  }
  add_flag(
      f, "Entername.open", [](auto& i) -> auto& { return i.windows.entername.open; });
  add_text(
      f, "Entername.Label3", [](auto& i) -> auto& { return i.windows.entername.label3; });
  add_text(
      f, "Entername.Text1", [](auto& i) -> auto& { return i.windows.entername.text1; });
  add_flag(
      f, "frmAbout.open", [](auto& i) -> auto& { return i.windows.about.open; });
}

void add_random(std::vector<Field>& f) {
  f.push_back({"generator",
               [](const MachineImage& i, std::string& out) {
                 // "none" stands for an image whose source has no generator, such as a
                 // QueuedRandom with no fallback.
                 if (!i.random.generator) {
                   out += "none";
                   return;
                 }
                 append_number(out, static_cast<unsigned long long>(i.random.generator->state));
                 out += ' ';
                 append_number(out, static_cast<unsigned long long>(i.random.generator->increment));
               },
               [](MachineImage& i, const QByteArray& v) {
                 if (v == "none") {
                   i.random.generator.reset();
                   return true;
                 }
                 const QList<QByteArray> w = words(v);
                 if (w.size() != 2) return false;
                 bool ok_state = false;
                 bool ok_increment = false;
                 const qulonglong state = w[0].toULongLong(&ok_state);
                 const qulonglong increment = w[1].toULongLong(&ok_increment);
                 if (!ok_state || !ok_increment) return false;
                 i.random.generator = GeneratorState{state, increment};
                 return true;
               },
               [](const MachineImage& a, const MachineImage& b) {
                 return a.random.generator == b.random.generator;
               },
               {},
               true});
  f.push_back({"queued",
               [](const MachineImage& i, std::string& out) {
                 // The queue is written front first; an empty queue leaves the value empty.
                 for (std::size_t k = 0; k < i.random.queued.size(); ++k) {
                   if (k > 0) out += ' ';
                   append_number(out, static_cast<long long>(i.random.queued[k]));
                 }
               },
               [](MachineImage& i, const QByteArray& v) {
                 // Clearing first makes the line replace the queue rather than add to it.
                 i.random.queued.clear();
                 for (const QByteArray& w : words(v)) {
                   // Draws are always 1..n, so a queued value below 1 can never fit any draw; the
                   // upper bound is checked only by the draw that takes it.
                   const auto n = whole(w, 1, INT32_MAX);
                   if (!n) return false;
                   i.random.queued.push_back(static_cast<int>(*n));
                 }
                 return true;
               },
               [](const MachineImage& a, const MachineImage& b) {
                 return a.random.queued == b.random.queued;
               },
               {},
               true});
}

}  // namespace

// The file's lines in order. The clock comes first, as the timers are
// written relative to it.
const std::vector<Field>& fields() {
  // The table is built once, on the first call, and shared by every later caller.
  static const std::vector<Field> table = [] {
    std::vector<Field> f;
    add_text(
        f, "locale", [](auto& i) -> auto& { return i.locale; });
    f.push_back({"clock",
                 [](const MachineImage& i, std::string& out) {
                   append_number(out, static_cast<long long>(i.timers.now()));
                 },
                 [](MachineImage& i, const QByteArray& v) {
                   // The clock is never negative and is capped at kLongestClock.
                   const auto now = whole(v, 0, kLongestClock);
                   if (now) i.timers.restore_clock(*now);
                   return now.has_value();
                 },
                 [](const MachineImage& a, const MachineImage& b) {
                   return a.timers.now() == b.timers.now();
                 }});
    // The random lines come after the clock, then the variables, timers, panel and windows, in
    // that file order.
    add_random(f);
    add_state_fields(f);
    add_timers(f);
    add_panel(f);
    add_windows(f);
    return f;
  }();
  return table;
}

}  // namespace zorvane
