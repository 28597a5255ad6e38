#include <gtest/gtest.h>

#include <QAudio>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <variant>

#include "private_pulse.h"
#include "ui/window/sound_library.h"
#include "ui/window/sound_player.h"
#include "wait_for.h"

namespace zorvane::ui {
namespace {

using testing::wait_for;

// A cue that writes down what is done with it.
class FakeCue final : public Cue {
 public:
  FakeCue(QString name, QStringList& log) : name_(std::move(name)), log_(log) {}
  void play() override {
    log_ << QStringLiteral("play ") + name_;
    playing_ = true;
  }
  void stop() override {
    log_ << QStringLiteral("stop ") + name_;
    playing_ = false;
  }
  bool playing() const override { return playing_; }
  void set_volume(float gain) override { volume_ = gain; }
  float volume() const override { return volume_; }

 private:
  QString name_;
  QStringList& log_;
  bool playing_ = false;
  float volume_ = 1.0F;
};

class SoundPlayerTest : public ::testing::Test {
 protected:
  SoundPlayerTest() {
    for (const char* file : {"win.wav", "ping.wav", "notes.txt"}) {
      QFile f(folder.filePath(QString::fromLatin1(file)));
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    }
  }
  SoundPlayer player() {
    return SoundPlayer(folder.path(), [this](const QString& path) {
      return std::make_unique<FakeCue>(path.section(QLatin1Char('/'), -1), log);
    });
  }

  QTemporaryDir folder;
  QStringList log;
};

TEST_F(SoundPlayerTest, LoadsEveryWaveOfTheFolderOnce) {
  const SoundPlayer p = player();
  EXPECT_EQ(p.cue_count(), 2);
  EXPECT_NE(p.cue(QStringLiteral("win.wav")), nullptr);
  EXPECT_EQ(p.cue(QStringLiteral("notes.txt")), nullptr);
  EXPECT_TRUE(log.isEmpty()) << "loading plays nothing";
}

TEST_F(SoundPlayerTest, ANewCueCutsOffTheOnePlaying) {
  struct Case {
    const char* what;
    std::vector<const char*> requests;
    std::vector<const char*> heard;
  };
  const Case cases[] = {
      {"one cue", {"win.wav"}, {"play win.wav"}},
      {"two cues in a row",
       {"win.wav", "ping.wav"},
       {"play win.wav", "stop win.wav", "play ping.wav"}},
      {"the same cue again starts over",
       {"ping.wav", "ping.wav"},
       {"play ping.wav", "stop ping.wav", "play ping.wav"}},
      {"a missing cue still silences the last",
       {"win.wav", "gone.wav"},
       {"play win.wav", "stop win.wav"}},
      {"a missing cue alone is silent", {"gone.wav"}, {}},
  };
  for (const Case& c : cases) {
    log.clear();
    SoundPlayer p = player();
    for (const char* file : c.requests) p.play(QString::fromLatin1(file));
    QStringList heard;
    for (const char* line : c.heard) heard << QString::fromLatin1(line);
    EXPECT_EQ(log, heard) << c.what;
  }
}

TEST_F(SoundPlayerTest, TheVolumeReachesEveryCue) {
  SoundPlayer p = player();
  for (const float gain : {0.0F, 0.25F, 1.0F}) {
    p.set_volume(gain);
    EXPECT_EQ(p.volume(), gain);
    for (const char* file : {"win.wav", "ping.wav"}) {
      EXPECT_EQ(p.cue(QString::fromLatin1(file))->volume(), gain) << file;
    }
  }
  EXPECT_TRUE(log.isEmpty()) << "a change of volume plays nothing";
}

TEST(SoundPlayer, VolumeStepsRiseFromSilenceToFullGain) {
  EXPECT_EQ(cue_gain(0), 0.0F);
  EXPECT_FLOAT_EQ(cue_gain(100), 1.0F);
  float last = 0.0F;
  for (const int percent : {25, 50, 75, 100}) {
    EXPECT_GT(cue_gain(percent), last) << percent;
    last = cue_gain(percent);
  }
  EXPECT_LT(cue_gain(50), 0.5F) << "the ear hears gain on a log scale";
}

TEST(SoundPlayer, AMissingFolderIsSilent) {
  const QTemporaryDir parent;
  SoundPlayer p(parent.filePath(QStringLiteral("sounds")));
  p.load();
  EXPECT_EQ(p.cue_count(), 0);
  p.play(QStringLiteral("win.wav"));
}

// The cues of the machine through QSoundEffect, on a private sound server.
TEST(SoundPlayerOnAudio, CuesReallyPlayAndCutEachOtherOff) {
  const testing::PrivatePulse pulse;
  if (!pulse.running())
    GTEST_SKIP() << "no private PulseAudio server: " << pulse.problem().toStdString();

  // The player goes before the end of the test, and what its effects
  // leave to be deleted later goes with it: a sound stream still in the
  // middle of stopping is otherwise left to the program's exit.
  const std::unique_ptr<SoundPlayer, void (*)(SoundPlayer*)> player(
      new SoundPlayer(QStringLiteral(ZORVANE_SOURCE_DIR "/assets/sounds")), [](SoundPlayer* gone) {
        delete gone;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      });
  SoundPlayer& p = *player;
  EXPECT_EQ(p.cue_count(), 0) << "the cues wait for the window's first frame";
  // A volume chosen before the cues are made reaches them.
  p.set_volume(cue_gain(50));
  p.load();
  ASSERT_EQ(p.cue_count(), 22);
  const Cue* win = p.cue(QStringLiteral("win.wav"));
  const Cue* repeat = p.cue(QStringLiteral("repeat.wav"));
  EXPECT_FLOAT_EQ(win->volume(), cue_gain(50));

  p.play(QStringLiteral("win.wav"));
  ASSERT_TRUE(wait_for([&] { return win->playing(); })) << "win.wav never started";
  EXPECT_TRUE(wait_for([&] { return pulse.playback_streams() > 0; }))
      << "the server never heard a stream";

  p.play(QStringLiteral("repeat.wav"));
  EXPECT_FALSE(win->playing()) << "win.wav was not cut off";
  EXPECT_TRUE(wait_for([&] { return repeat->playing(); })) << "repeat.wav never started";

  p.set_volume(cue_gain(25));
  EXPECT_FLOAT_EQ(win->volume(), cue_gain(25)) << "the effect itself plays quieter";
}

// What Qt says while a test listens, in place of standard error.
class HeardMessages {
 public:
  HeardMessages() {
    heard_ = &lines_;
    previous_ = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { *heard_ << text; });
  }
  ~HeardMessages() {
    qInstallMessageHandler(previous_);
    heard_ = nullptr;
  }
  HeardMessages(const HeardMessages&) = delete;
  HeardMessages& operator=(const HeardMessages&) = delete;

  qsizetype count(const QString& part) const {
    return std::count_if(lines_.begin(), lines_.end(),
                         [&part](const QString& line) { return line.contains(part); });
  }

 private:
  static inline QStringList* heard_ = nullptr;
  QtMessageHandler previous_ = nullptr;
  QStringList lines_;
};

// With no audio device, one line says so, not one for every cue, and only
// once the cues are made: asking for the audio outputs is left until after
// the first frame. The effects warn as their samples come in from the
// loading thread, so the test waits for a second warning a while before it
// takes there is none.
TEST(SoundPlayerWithoutAudio, SaysOnceThatThereIsNoDevice) {
  if (!QMediaDevices::audioOutputs().isEmpty()) GTEST_SKIP() << "an audio device is present";
  const QString warning = QStringLiteral("No audio device detected");
  const HeardMessages heard;
  {
    const std::unique_ptr<SoundPlayer, void (*)(SoundPlayer*)> player(
        new SoundPlayer(QStringLiteral(ZORVANE_SOURCE_DIR "/assets/sounds")),
        [](SoundPlayer* gone) {
          delete gone;
          QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    EXPECT_EQ(heard.count(warning), 0) << "made before the cues were asked for";
    player->play(QStringLiteral("win.wav"));
    wait_for([&] { return heard.count(warning) > 1; }, 1500);
  }
  EXPECT_EQ(heard.count(warning), 1);
}

// The volume is worked out without the sound library, on Qt Multimedia's own
// logarithmic scale.
TEST(SoundPlayer, TheVolumeScaleIsQtMultimedias) {
  for (int percent = 0; percent <= 100; ++percent) {
    EXPECT_FLOAT_EQ(cue_gain(percent),
                    QAudio::convertVolume(float(percent) / 100.0F, QAudio::LogarithmicVolumeScale,
                                          QAudio::LinearVolumeScale))
        << percent;
  }
}

// The sound library lands beside the programs, where the window finds it.
TEST(SoundLibrary, IsFoundBesideTheProgramAndSpeaksThisInterface) {
  auto loaded = SoundLibrary::load(SoundLibrary::folders());
  if (const QString* failed = std::get_if<QString>(&loaded)) FAIL() << failed->toStdString();
  const auto& library = std::get<std::unique_ptr<SoundLibrary>>(loaded);
  EXPECT_EQ(library->output().interface_version(), CueOutput::kInterface);
}

// A folder without the library, a file that is no library at all, and a
// library that is not this program's are each refused with a reason.
TEST(SoundLibrary, SaysWhyItCannotBeUsed) {
  const struct {
    const char* what;
    QString copied_from;  // empty: no file; else copied as the library
    const char* reason;
  } cases[] = {
      {"no library", {}, "is not in"},
      {"a text file", QStringLiteral(ZORVANE_SOURCE_DIR "/README.md"), ""},
      {"another library", QStringLiteral("/lib/x86_64-linux-gnu/libz.so.1"),
       "is not this program's sound library"},
  };
  for (const auto& c : cases) {
    const QTemporaryDir folder;
    if (!c.copied_from.isEmpty()) {
      if (!QFile::exists(c.copied_from)) continue;
      ASSERT_TRUE(QFile::copy(c.copied_from, folder.filePath(SoundLibrary::file_name()))) << c.what;
    }
    auto loaded = SoundLibrary::load({folder.path()});
    const QString* failed = std::get_if<QString>(&loaded);
    ASSERT_NE(failed, nullptr) << c.what << " was taken for the sound library";
    EXPECT_TRUE(failed->contains(QString::fromLatin1(c.reason)))
        << c.what << ": " << failed->toStdString();
  }
}

// Without its library the machine plays on silently, and standard error
// hears why once, not at every cue.
TEST(SoundPlayerWithoutTheLibrary, PlaysSilentlyAndSaysWhyOnce) {
  const QTemporaryDir nowhere;
  const HeardMessages heard;
  SoundPlayer p(QStringLiteral(ZORVANE_SOURCE_DIR "/assets/sounds"), {nowhere.path()});
  p.play(QStringLiteral("win.wav"));
  p.play(QStringLiteral("repeat.wav"));
  EXPECT_EQ(p.cue_count(), 0);
  EXPECT_EQ(heard.count(SoundLibrary::file_name()), 1);
  EXPECT_EQ(heard.count(QStringLiteral("plays without sound")), 1);
}

}  // namespace
}  // namespace zorvane::ui
