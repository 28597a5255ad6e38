#include "core/machine_snapshot.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/machine.h"
#include "core/snapshot_lines.h"
#include "storage/saved_file_reader.h"
#include "storage/whole_file_write.h"

namespace zorvane {

namespace {

constexpr const char* kFirstLine = "zorvane snapshot 1";
// A snapshot is small (some ten kilobytes); anything far bigger is not one.
constexpr qsizetype kMostBytes = 1 << 20;

}  // namespace

MachineImage capture(const Machine& m) {
  // Its display would be whatever it last showed to somebody, not what it
  // shows now: an image of it would not play back as it was.
  if (!m.display_watched) throw std::logic_error("an image of a machine with a dark display");
  return {m.state, m.timers, m.panel, m.windows, m.random.random_state(), m.config.locale.name()};
}

bool put_back(Machine& m, const MachineImage& image) {
  if (!m.random.restore_random_state(image.random)) return false;
  m.state = image.state;
  m.timers = image.timers;
  m.panel = image.panel;
  m.windows = image.windows;
  const QLocale locale(image.locale);
  if (locale != m.config.locale) {
    m.config.locale = locale;
    m.money_texts = MoneyTexts{};
  }
  return true;
}

namespace {

// An image without a random source: the digest writes the lines of the
// chance as such an image does.
const MachineImage& without_chance() {
  static const MachineImage kImage;
  return kImage;
}

void append_line(const Field& f, const MachineImage& image, std::string& out) {
  out.append(f.key.constData(), static_cast<std::size_t>(f.key.size()));
  out += ' ';
  f.write(image, out);
  out += '\n';
}

// The snapshot's text; with `chance` false, as though the image had no
// random source, which spares the digest a copy of the image.
std::string text_of(const MachineImage& image, bool chance) {
  std::string out;
  // Room for the whole text at once, which runs to some kilobytes; each
  // line is added in place.
  out.reserve(8192);
  out += kFirstLine;
  out += '\n';
  for (const Field& f : fields())
    append_line(f, f.chance && !chance ? without_chance() : image, out);
  return out;
}

// FNV-1a: stable everywhere, unlike std::hash. Taken over the text in
// pieces, it is the digest of the whole text.
constexpr uint64_t kDigestStart = 14695981039346656037ULL;

constexpr uint64_t kDigestPrime = 1099511628211ULL;

uint64_t digest_on(uint64_t h, std::string_view bytes) {
  const char* at = bytes.data();
  std::size_t left = bytes.size();
  // The same steps byte by byte, eight to a turn of the loop: a replay
  // digests some five kilobytes after every tick.
  for (; left >= 8; at += 8, left -= 8) {
    for (std::size_t i = 0; i < 8; ++i) {
      h ^= static_cast<unsigned char>(at[i]);
      h *= kDigestPrime;
    }
  }
  for (; left > 0; ++at, --left) {
    h ^= static_cast<unsigned char>(*at);
    h *= kDigestPrime;
  }
  return h;
}

}  // namespace

QByteArray snapshot_text(const MachineImage& image) {
  const std::string text = text_of(image, true);
  return {text.data(), static_cast<qsizetype>(text.size())};
}

std::variant<MachineImage, SnapshotError> read_snapshot(const QByteArray& text) {
  if (text.size() > kMostBytes) return SnapshotError{0, QStringLiteral("it is too large")};
  QList<QByteArray> lines = text.split('\n');
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  if (lines.isEmpty() || lines.front() != kFirstLine) {
    return SnapshotError{
        1, QStringLiteral("it does not begin with \"%1\"").arg(QLatin1String(kFirstLine))};
  }
  const std::vector<Field>& table = fields();
  if (lines.size() - 1 != static_cast<qsizetype>(table.size())) {
    return SnapshotError{0, QStringLiteral("it has %1 lines where a snapshot has %2")
                                .arg(lines.size())
                                .arg(table.size() + 1)};
  }
  // Lines come in the order they are written; anything else is not a
  // snapshot this program wrote.
  MachineImage image;
  for (std::size_t k = 0; k < table.size(); ++k) {
    const int number = static_cast<int>(k) + 2;
    const QByteArray& line = lines[static_cast<qsizetype>(k) + 1];
    const Field& f = table[k];
    if (!line.startsWith(f.key + ' ')) {
      return SnapshotError{number, QStringLiteral("expected %1").arg(QString::fromLatin1(f.key))};
    }
    if (!f.read(image, line.mid(f.key.size() + 1))) {
      return SnapshotError{
          number, QStringLiteral("%1 has a value it cannot have").arg(QString::fromLatin1(f.key))};
    }
    if (const std::optional<QString> beyond = f.beyond ? f.beyond(image) : std::nullopt) {
      return SnapshotError{number,
                           QStringLiteral("%1 is %2").arg(QString::fromLatin1(f.key), *beyond)};
    }
  }
  return image;
}

uint64_t machine_digest(const MachineImage& image) {
  return digest_on(kDigestStart, text_of(image, false));
}

void MachineDigests::write(MachineImage image, std::string* text) {
  const std::vector<Field>& table = fields();
  lines_.resize(table.size());
  if (text) {
    text->clear();
    *text += kFirstLine;
    *text += '\n';
  }
  for (std::size_t k = 0; k < table.size(); ++k) {
    const Field& f = table[k];
    const MachineImage& now = f.chance ? without_chance() : image;
    if (!last_ || !f.same(f.chance ? without_chance() : *last_, now)) {
      lines_[k].clear();
      append_line(f, now, lines_[k]);
    }
    if (text) *text += lines_[k];
  }
  last_ = std::move(image);
}

uint64_t MachineDigests::digest(MachineImage image) {
  write(std::move(image), nullptr);
  uint64_t h = digest_on(digest_on(kDigestStart, kFirstLine), "\n");
  for (const std::string& line : lines_) h = digest_on(h, line);
  return h;
}

std::array<uint64_t, 2> MachineDigests::digest_two(MachineImage first, MachineImage second) {
  write(std::move(first), &texts_[0]);
  write(std::move(second), &texts_[1]);
  const std::string_view a = texts_[0];
  const std::string_view b = texts_[1];
  uint64_t ha = kDigestStart;
  uint64_t hb = kDigestStart;
  const std::size_t both = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < both; ++i) {
    ha = (ha ^ static_cast<unsigned char>(a[i])) * kDigestPrime;
    hb = (hb ^ static_cast<unsigned char>(b[i])) * kDigestPrime;
  }
  return {digest_on(ha, a.substr(both)), digest_on(hb, b.substr(both))};
}

std::optional<QString> write_snapshot_file(const QString& path, const MachineImage& image) {
  return replace_whole_file(path, snapshot_text(image));
}

std::variant<MachineImage, QString> read_snapshot_file(const QString& path) {
  const StoredBytes stored = read_saved_file(path);
  switch (stored.status) {
    case StoredBytes::Status::present:
      break;
    case StoredBytes::Status::missing:
      return QStringLiteral("%1 does not exist").arg(path);
    case StoredBytes::Status::unreadable:
    case StoredBytes::Status::not_a_file:
      return QStringLiteral("%1 cannot be read: %2").arg(path, stored.error);
  }
  std::variant<MachineImage, SnapshotError> read = read_snapshot(stored.bytes);
  if (auto* image = std::get_if<MachineImage>(&read)) return std::move(*image);
  const SnapshotError& e = std::get<SnapshotError>(read);
  const QString where = e.line > 0 ? QStringLiteral(", line %1").arg(e.line) : QString();
  return QStringLiteral("%1%2 is not a snapshot: %3").arg(path, where, e.reason);
}

QStringList snapshot_differences(const QByteArray& expected, const QByteArray& actual) {
  const QList<QByteArray> a = expected.split('\n');
  const QList<QByteArray> b = actual.split('\n');
  QStringList out;
  for (qsizetype k = 0; k < std::max(a.size(), b.size()); ++k) {
    const QByteArray x = k < a.size() ? a[k] : QByteArray();
    const QByteArray y = k < b.size() ? b[k] : QByteArray();
    if (x == y) continue;
    const QByteArray& line = x.isEmpty() ? y : x;
    out << QString::fromUtf8(line.left(line.indexOf(' ')));
  }
  return out;
}

}  // namespace zorvane
