/*
 * Finds and loads the sound library. load tries the folders in order and loads the first file it
 * finds. It resolves the entry point and accepts the library only when the CueOutput it returns
 * reports this program's interface. Each failure comes back as a reason.
 */
#include "ui/window/sound_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zorvane::ui {

QString SoundLibrary::file_name() {
  return QStringLiteral("libzorvane_sound.so");
}

QStringList SoundLibrary::folders() {
  const QDir program(QCoreApplication::applicationDirPath());
  return {program.path(),
          QDir::cleanPath(program.filePath(QStringLiteral(ZORVANE_INSTALLED_LIBRARIES)))};
}

std::variant<std::unique_ptr<SoundLibrary>, QString> SoundLibrary::load(
    const QStringList& folders) {
  QString path;
  for (const QString& folder : folders) {
    const QString candidate = QDir(folder).filePath(file_name());
    if (QFileInfo(candidate).isFile()) {
      path = candidate;
      break;
    }
  }
  if (path.isEmpty()) {
    return QStringLiteral("the sound library %1 is not in %2")
        .arg(file_name(), folders.join(QStringLiteral(" or ")));
  }
  auto library = std::make_unique<QLibrary>(path);
  if (!library->load()) return library->errorString();
  // A missing symbol gives a null entry and so a null output, which is treated like a wrong
  // interface.
  const auto entry = reinterpret_cast<CueOutputEntry>(library->resolve(CueOutput::kEntryPoint));
  const CueOutput* output = entry ? entry() : nullptr;
  if (!output || output->interface_version() != CueOutput::kInterface) {
    // A library that fails the check is unloaded before the reason returns.
    library->unload();
    return QStringLiteral("%1 is not this program's sound library").arg(path);
  }
  return std::unique_ptr<SoundLibrary>(new SoundLibrary(std::move(library), *output));
}

// A library that made cues stays loaded: what their effects left to be
// deleted later still needs its code while the program ends.
SoundLibrary::~SoundLibrary() = default;

void SoundLibrary::unload() {
  output_ = nullptr;
  // A second call finds library_ already null and does nothing more.
  if (library_) library_->unload();
  library_.reset();
}

}  // namespace zorvane::ui
