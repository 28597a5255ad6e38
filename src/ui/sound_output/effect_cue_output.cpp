// The sound library: the window's cues as QSoundEffects on the default
// audio output. It is the program's only user of Qt Multimedia, built as a
// module of its own and loaded once the first frame is out (SoundLibrary),
// so neither Qt Multimedia nor the sound server's client libraries are
// loaded and bound before the window shows.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "ui/window/cue.h"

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

class EffectCueOutput final : public CueOutput {
 public:
  int interface_version() const override { return kInterface; }
  bool has_output() const override { return !QMediaDevices::audioOutputs().isEmpty(); }
  std::unique_ptr<Cue> make_cue(const QString& path) const override {
    return std::make_unique<EffectCue>(path);
  }
};

}  // namespace
}  // namespace zorvane::ui

extern "C" Q_DECL_EXPORT const zorvane::ui::CueOutput* zorvane_cue_output() {
  static const zorvane::ui::EffectCueOutput output;
  return &output;
}
