#include "ui/window/sound_player.h"

#include <QAudio>
#include <QAudioDevice>
#include <QDebug>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <utility>

namespace zorvane::ui {

namespace {

class EffectCue final : public Cue {
 public:
  explicit EffectCue(const QString& path) { effect_.setSource(QUrl::fromLocalFile(path)); }
  void play() override { effect_.play(); }
  void stop() override { effect_.stop(); }
  bool playing() const override { return effect_.isPlaying(); }
  void set_volume(float gain) override { effect_.setVolume(gain); }
  float volume() const override { return effect_.volume(); }

 private:
  QSoundEffect effect_;
};

QStringList wave_files(const QDir& dir) {
  return dir.entryList({QStringLiteral("*.wav")}, QDir::Files);
}

std::unique_ptr<Cue> load_effect_cue(const QString& path) {
  return std::make_unique<EffectCue>(path);
}

}  // namespace

SoundPlayer::SoundPlayer(QString folder) : unloaded_(std::move(folder)) {}

void SoundPlayer::load() {
  const QString folder = std::exchange(unloaded_, QString());
  if (folder.isEmpty() || wave_files(QDir(folder)).isEmpty()) return;
  if (QMediaDevices::audioOutputs().isEmpty()) {
    qWarning().noquote() << "zorvane: No audio device detected; the machine plays without sound";
    return;
  }
  load_cues(folder, load_effect_cue);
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

float cue_gain(int percent) {
  return QAudio::convertVolume(float(percent) / 100.0F, QAudio::LogarithmicVolumeScale,
                               QAudio::LinearVolumeScale);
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
