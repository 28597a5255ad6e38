#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

namespace zorvane::ui {

// One sound cue, loaded once, that can be started and cut short.
class Cue {
 public:
  virtual ~Cue() = default;
  virtual void play() = 0;
  virtual void stop() = 0;
  virtual bool playing() const = 0;
};

using CueLoader = std::function<std::unique_ptr<Cue>(const QString& path)>;

// A cue played through QSoundEffect on the default audio output. Without an
// audio device it stays silent.
std::unique_ptr<Cue> load_effect_cue(const QString& path);

// Plays the cues of the `sounds` folder, one at a time: a new request cuts
// off the cue that is sounding, as the cabinet's single speaker does. Every
// `.wav` of the folder is loaded up front so a cue starts without delay. A
// cue that is not there, a missing folder or no audio device are silent.
class SoundPlayer {
 public:
  explicit SoundPlayer(const QString& folder, const CueLoader& load = load_effect_cue);

  void play(const QString& file);
  // The loaded cue of a file of the folder, if any.
  const Cue* cue(const QString& file) const { return cues_.value(file).get(); }
  qsizetype cue_count() const { return cues_.size(); }

 private:
  QHash<QString, std::shared_ptr<Cue>> cues_;
  Cue* last_ = nullptr;
};

}  // namespace zorvane::ui
