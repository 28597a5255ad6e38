/*
 * Reads a recording's script from its folder and checks it line by line before anything runs.
 * read_recording_script reads the file within a byte bound and keeps the raw lines for the driver.
 * It walks them with a restored flag: an optional copies header before the restore, then one
 * restore of the start snapshot, then the steps. Each line goes through tokenize and read_line,
 * and read_line turns verbs a recording may not hold into reasons through foreign. Every failure
 * comes back as a string that starts with the file and the line number, not as an exception.
 */
#include "trace/recording_script.h"

#include <QDir>

#include "storage/saved_file_reader.h"
#include "storage/storage.h"
#include "trace/recorder.h"

namespace zorvane::trace {

namespace {

QString text(std::string_view s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// A file name as a reason shows it: a long one cut short.
QString shown(const QString& name) {
  // A name of 41 characters or more shows only its first 40, followed by an ellipsis.
  constexpr qsizetype kMostShown = 40;
  if (name.size() <= kMostShown) return QLatin1Char('\'') + name + QLatin1Char('\'');
  return QStringLiteral("'%1...'").arg(name.left(kMostShown));
}

// Why a recording cannot hold a line after its restore, by the line's
// words; nothing for one it may hold. A recording only gives the machine
// what a player gave it and the draws and answers it took: it names no
// other file, and neither sets the machine nor waits on it, as a script of
// one's own may.
std::optional<QString> foreign(const std::vector<Token>& tokens) {
  // This runs only after read_line has refused empty and quoted first words and
  // parse_recording_line has declined the words, so the front token exists and is unquoted.
  const QString& verb = tokens.front().text;
  if (verb == QLatin1String("snapshot")) {
    return QStringLiteral("snapshot %1 names a file outside the recording")
        .arg(shown(parse_file_name(tokens)));
  }
  if (verb == QLatin1String("set")) {
    return QStringLiteral("set changes the machine as no player can");
  }
  if (verb == QLatin1String("until")) {
    return QStringLiteral("until waits for what a recording does not know");
  }
  if (verb == QLatin1String("dump")) return QStringLiteral("dump writes the machine out");
  return std::nullopt;
}

// The line's words as a line of a recording; nothing for a blank or
// comment line. A ScriptError for anything else.
std::optional<RecordingLine> read_line(const std::vector<Token>& tokens, bool restored) {
  if (tokens.empty()) return std::nullopt;
  const Token& verb = tokens.front();
  if (verb.quoted) fail(QStringLiteral("a line starts with a command, not a quoted text"));
  if (std::optional<RecordingLine> line = parse_recording_line(tokens)) return line;
  // A verb that a script of one's own may hold gets its own reason. Before the restore, the reason
  // given is that the restore must come first.
  if (const std::optional<QString> reason = foreign(tokens)) {
    if (!restored) fail(QStringLiteral("a recording starts by restoring its snapshot"));
    fail(QStringLiteral("a recording holds no such line: %1").arg(*reason));
  }
  fail(QStringLiteral("unknown command %1").arg(shown_word(verb.text)));
}

// The copies a header line names, or why it names them wrongly.
std::variant<QStringList, QString> copies_named(const QString& line) {
  // The words after the header are split on spaces and empty pieces are skipped, so runs of spaces
  // between names do no harm.
  const QStringList words =
      line.mid(kCopiesHeader.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // The kNoCopies word standing alone gives an empty list. A missing header line is different: it
  // leaves copies unset.
  if (words == QStringList{text(kNoCopies)}) return QStringList{};
  if (words.isEmpty()) return QStringLiteral("the copies line names no file");
  QStringList copies;
  for (const QString& word : words) {
    const bool saved_file =
        word == saved_file_name(SavedFile::game) || word == saved_file_name(SavedFile::high_scores);
    if (!saved_file) {
      return QStringLiteral("a recording holds copies of game.dat and hscore.dat only, not %1")
          .arg(shown(word));
    }
    if (copies.contains(word)) return QStringLiteral("the copies line names %1 twice").arg(word);
    copies << word;
  }
  return copies;
}

}  // namespace

std::variant<RecordingScript, QString> read_recording_script(const QString& folder) {
  const QDir dir(folder);
  const QString path = dir.filePath(text(kRecordingScript));
  const StoredBytes read = read_bounded_file(path, kMostRecordingBytes);
  if (read.status == StoredBytes::Status::missing) {
    return QStringLiteral("%1 holds no recording: there is no %2")
        .arg(folder, text(kRecordingScript));
  }
  if (read.status != StoredBytes::Status::present) {
    return QStringLiteral("cannot read %1: %2").arg(path, read.error);
  }
  // The size is checked again on the bytes returned, so nothing past the bound is parsed whatever
  // the reader handed back.
  if (read.bytes.size() > kMostRecordingBytes) {
    return QStringLiteral("%1 is longer than %2 bytes").arg(path).arg(kMostRecordingBytes);
  }

  RecordingScript script;
  // The text is split on '\n' only. A trailing '\r' stays in the line, and tokenize skips it as
  // space. The trailing empty piece after a final newline is skipped as a blank line.
  script.lines = QString::fromUtf8(read.bytes).split(QLatin1Char('\n'));
  bool restored = false;
  for (qsizetype i = 0; i < script.lines.size(); ++i) {
    const QString& line = script.lines.at(i);
    const QString where = QStringLiteral("%1, line %2: ").arg(path).arg(i + 1);
    // The header is matched on the trimmed raw line before tokenizing, since it is not a command
    // word the parsers know.
    if (line.trimmed().startsWith(text(kCopiesHeader))) {
      // A second header, or any header after the restore, is refused.
      if (restored || script.copies) {
        return where + QStringLiteral("a recording names its copies once, before its restore");
      }
      std::variant<QStringList, QString> copies = copies_named(line.trimmed());
      if (const auto* reason = std::get_if<QString>(&copies)) return where + *reason;
      script.copies = std::get<QStringList>(std::move(copies));
      continue;
    }
    std::optional<RecordingLine> command;
    try {
      // A ScriptError from tokenize, read_line or the parsers they call becomes the returned
      // reason. No other exception is caught here.
      command = read_line(tokenize(line), restored);
    } catch (const ScriptError& e) {
      return where + QString::fromStdString(e.what());
    }
    if (!command) continue;
    if (!restored) {
      const auto* restore = std::get_if<RestoreCommand>(&*command);
      if (!restore) return where + QStringLiteral("a recording starts by restoring its snapshot");
      // The name is compared exactly as written, so any other spelling of the same file, such as
      // one with a leading "./", is refused.
      if (restore->file != text(kStartSnapshot)) {
        return where + QStringLiteral("a recording restores its own %1, not %2")
                           .arg(text(kStartSnapshot), shown(restore->file));
      }
      // The restore is not stored among the steps. Its path, joined to the folder, goes to start
      // instead.
      script.start = dir.filePath(text(kStartSnapshot));
      restored = true;
      continue;
    }
    if (std::holds_alternative<RestoreCommand>(*command)) {
      return where + QStringLiteral(
                         "a recording holds no such line: a second restore, where a recording "
                         "starts from one snapshot");
    }
    if (const auto* wait = std::get_if<WaitCommand>(&*command)) {
      // parse_count caps each wait at the int32_t maximum, so this int64_t sum is stopped by the
      // check long before it could overflow. A total of 86,400,001 ms fails, reported as more than
      // 86,400,000 / 3,600,000 = 24 hours.
      script.span_ms += wait->ms;
      if (script.span_ms > kMostRecordingSpanMs) {
        return where +
               QStringLiteral("the recording spans more than %1 hours of the machine's time")
                   .arg(kMostRecordingSpanMs / (60 * 60 * 1000));
      }
    }
    script.steps.push_back(std::move(*command));
  }
  // An empty file, or one holding only comments, blanks and a header, never restores and is
  // refused here.
  if (!restored) return QStringLiteral("%1 restores no snapshot").arg(path);
  return script;
}

}  // namespace zorvane::trace
