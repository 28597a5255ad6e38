#include "ui/window/sound_player.h"

#include <QDebug>
#include <QDir>
#include <algorithm>
#include <cmath>
#include <utility>

namespace zorvane::ui {

namespace {

// Every WAV file of the folder, by name. Matched by its ending rather than
// a name filter, which would bring in the regular expression engine.
QStringList wave_files(const QDir& dir) {
  QStringList waves = dir.entryList(QDir::Files);
  waves.removeIf([](const QString& name) {
    return !name.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive);
  });
  return waves;
}

}  // namespace

SoundPlayer::SoundPlayer(QString folder, QStringList library_folders)
    : unloaded_(std::move(folder)), library_folders_(std::move(library_folders)) {}

void SoundPlayer::load() {
  const QString folder = std::exchange(unloaded_, QString());
  if (folder.isEmpty() || wave_files(QDir(folder)).isEmpty()) return;
  auto loaded = SoundLibrary::load(library_folders_);
  if (const QString* failed = std::get_if<QString>(&loaded)) {
    qWarning().noquote()
        << QStringLiteral("zorvane: %1; the machine plays without sound").arg(*failed);
    return;
  }
  library_ = std::move(std::get<std::unique_ptr<SoundLibrary>>(loaded));
  const CueOutput& output = library_->output();
  if (!output.has_output()) {
    qWarning().noquote() << "zorvane: No audio device detected; the machine plays without sound";
    library_->unload();
    library_.reset();
    return;
  }
  load_cues(folder, [&output](const QString& path) { return output.make_cue(path); });
  for (const std::shared_ptr<Cue>& cue : std::as_const(cues_)) cue->set_volume(volume_);
}

SoundPlayer::SoundPlayer(const QString& folder, const CueLoader& load) {
  load_cues(folder, load);
}

void SoundPlayer::load_cues(const QString& folder, const CueLoader& load) {
  const QDir dir(folder);
  for (const QString& file : wave_files(dir)) {
    if (std::unique_ptr<Cue> cue = load(dir.filePath(file))) cues_.insert(file, std::move(cue));
  }
}

void SoundPlayer::set_volume(float gain) {
  volume_ = gain;
  for (const std::shared_ptr<Cue>& cue : std::as_const(cues_)) cue->set_volume(gain);
}

// Qt Multimedia's logarithmic volume scale (QAudio::convertVolume), worked
// out here so that the volume needs no sound library: a step of the scale
// multiplies the gain by the same factor, up to a 40 dB range, and the top
// percent is full gain.
float cue_gain(int percent) {
  const float volume = std::max(0.0F, float(percent) / 100.0F);
  if (volume > 0.99F) return 1.0F;
  constexpr float kLog100 = 4.60517018599F;
  return -std::log(1.0F - volume) / kLog100;
}

void SoundPlayer::play(const QString& file) {
  load();
  // Every request silences the last cue, even one for a file that is not
  // there: the player asked for something new.
  if (last_) last_->stop();
  last_ = nullptr;
  const auto it = cues_.constFind(file);
  if (it == cues_.constEnd()) return;
  last_ = it->get();
  last_->play();
}

}  // namespace zorvane::ui
