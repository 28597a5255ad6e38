#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace zorvane::testing {

// The bytes of a file as they are on the disc; empty when it cannot be read.
inline QByteArray file_contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace zorvane::testing
