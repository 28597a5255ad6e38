#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "ui/window/cue.h"
#include "ui/window/sound_library.h"

namespace zorvane::ui {

using CueLoader = std::function<std::unique_ptr<Cue>(const QString& path)>;

// Plays the cues of the `sounds` folder, one at a time: a new request cuts
// off the cue that is sounding, as the cabinet's single speaker does. Every
// `.wav` of the folder is loaded before the first cue is asked for, so a cue
// starts without delay. A cue that is not there, a missing folder or no
// audio device are silent.
class SoundPlayer {
 public:
  // The cues as the sound library's effects on the default audio output,
  // made by load(): loading the library, asking for the audio outputs and
  // making the effects is start-up time the first frame does not need. The
  // library is looked for in `library_folders`. With no audio output at
  // all no effect is made, as each would only warn about it, the library
  // is let go again, and standard error is told once; so it is when the
  // library cannot be loaded. A device plugged in later is heard from the
  // next start.
  explicit SoundPlayer(QString folder, QStringList library_folders = SoundLibrary::folders());
  // The cues as `load` makes them, made at once.
  SoundPlayer(const QString& folder, const CueLoader& load);

  // Makes the cues, once; the window asks as soon as its first frame is
  // out. A cue asked for before then makes them first.
  void load();
  void play(const QString& file);
  // Sets the gain of every cue, from 0 (silent) to 1 (as recorded). This is
  // the player's volume, apart from the machine's own sound option: a muted
  // player still has every cue played, unheard.
  void set_volume(float gain);
  float volume() const { return volume_; }
  // The loaded cue of a file of the folder, if any.
  const Cue* cue(const QString& file) const { return cues_.value(file).get(); }
  qsizetype cue_count() const { return cues_.size(); }

 private:
  void load_cues(const QString& folder, const CueLoader& load);

  // The folder whose cues load() has still to make; empty once made.
  QString unloaded_;
  QStringList library_folders_;
  // Before the cues, which it made: it goes after them.
  std::unique_ptr<SoundLibrary> library_;
  QHash<QString, std::shared_ptr<Cue>> cues_;
  Cue* last_ = nullptr;
  float volume_ = 1.0F;
};

// The gain of a volume in percent (0 to 100), on a scale that rises evenly to
// the ear rather than to the meter.
float cue_gain(int percent);

}  // namespace zorvane::ui
