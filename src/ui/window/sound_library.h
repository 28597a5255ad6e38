#pragma once

#include <QLibrary>
#include <QString>
#include <QStringList>
#include <memory>
#include <variant>

#include "ui/window/cue.h"

namespace zorvane::ui {

// The sound library (src/ui/sound_output), loaded at run time: the program
// itself never links Qt Multimedia, whose loading and binding, with the
// sound server's client libraries and their codecs, the first frame would
// otherwise wait for, and which a machine without audio output never needs.
class SoundLibrary {
 public:
  // The library's file name, the same beside the program and installed.
  static QString file_name();
  // Where it is looked for, in turn: beside the program (a build folder or
  // an unpacked copy), then the installation's library folder, found from
  // the program's folder so that any prefix works.
  static QStringList folders();

  // Loads the library from the first of `folders` that holds it; the
  // reason when none does, or when the one found cannot be loaded or does
  // not speak this program's interface.
  static std::variant<std::unique_ptr<SoundLibrary>, QString> load(const QStringList& folders);

  ~SoundLibrary();
  SoundLibrary(const SoundLibrary&) = delete;
  SoundLibrary& operator=(const SoundLibrary&) = delete;

  const CueOutput& output() const { return *output_; }
  // Lets the library and what it loaded go from memory. Only while no cue
  // it made is left; otherwise it stays loaded until the program ends.
  void unload();

 private:
  SoundLibrary(std::unique_ptr<QLibrary> library, const CueOutput& output)
      : library_(std::move(library)), output_(&output) {}

  std::unique_ptr<QLibrary> library_;
  const CueOutput* output_;
};

}  // namespace zorvane::ui
