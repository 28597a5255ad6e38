#pragma once

#include <QString>
#include <memory>

namespace zorvane::ui {

// One sound cue, loaded once, that can be started and cut short.
class Cue {
 public:
  virtual ~Cue() = default;
  virtual void play() = 0;
  virtual void stop() = 0;
  virtual bool playing() const = 0;
  // The gain it plays at, from 0 (silent) to 1 (as recorded).
  virtual void set_volume(float gain) = 0;
  virtual float volume() const = 0;
};

// What the sound library (src/ui/sound_output) offers the window: cues on
// the default audio output. The library is loaded at run time, so the
// program starts without Qt Multimedia and the sound server's libraries;
// it hands over one CueOutput through the C function named below.
class CueOutput {
 public:
  // Raised whenever this interface changes, so that a library left from
  // another build is refused instead of called wrongly.
  static constexpr int kInterface = 1;
  static constexpr const char* kEntryPoint = "zorvane_cue_output";

  virtual int interface_version() const = 0;
  // Whether there is an audio output to play on.
  virtual bool has_output() const = 0;
  // A cue playing the WAV file at `path` on the default output.
  virtual std::unique_ptr<Cue> make_cue(const QString& path) const = 0;

 protected:
  ~CueOutput() = default;
};

// The entry point's type: the library's one CueOutput, which lives as long
// as the library stays loaded.
using CueOutputEntry = const CueOutput* (*)();

}  // namespace zorvane::ui
