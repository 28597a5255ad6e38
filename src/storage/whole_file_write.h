#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <optional>

namespace zorvane {

// Replaces the file at `path` with `bytes`, or leaves the old file as it
// was; on failure, the reason. The new bytes are on the disc before they
// take the old file's name, so a full or failing disc shows here rather
// than as an empty file at the next start.
std::optional<QString> replace_whole_file(const QString& path, const QByteArray& bytes);

// Writes `bytes` into an atomic file opened for writing and commits it once
// they are on the disc; otherwise cancels it, leaving the old file, and
// says why.
std::optional<QString> commit_whole_file(QSaveFile& f, const QByteArray& bytes);

}  // namespace zorvane
