/*
 * Checks that PlayerSettings keeps the window's place and size, full screen and the volume in an
 * INI file across instances, and what it reads from a fresh, spoilt or out-of-range file. Each
 * test writes through one instance, lets it go out of scope and reads through a new one, so values
 * must reach the file rather than stay in memory. Some cases write the file with QSettings
 * directly, in place of a file edited by hand.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "ui/settings/player_settings.h"

namespace zorvane::ui {
namespace {

// Each test gets a fresh temporary folder, so it starts without any settings file.
class PlayerSettingsTest : public ::testing::Test {
 protected:
  QString file() const { return folder.filePath(QStringLiteral("zorvane.conf")); }

  QTemporaryDir folder;
};

TEST_F(PlayerSettingsTest, WhatIsSetIsReadBackByTheNextRun) {
  {
    // Scoped so that first is destroyed before next reads the file.
    PlayerSettings first(file());
    // A negative x and a large y, a place off the main screen, must still come back as they were
    // set.
    first.set_position({-40, 1300});
    first.set_face_size({1188, 831});
    first.set_full_screen(true);
    first.set_volume_percent(25);
  }
  const PlayerSettings next(file());
  EXPECT_EQ(next.position(), QPoint(-40, 1300));
  EXPECT_EQ(next.face_size(), QSize(1188, 831));
  EXPECT_TRUE(next.full_screen());
  EXPECT_EQ(next.volume_percent(), 25);
}

TEST_F(PlayerSettingsTest, AFreshFileHoldsNothingButFullVolume) {
  const PlayerSettings fresh(file());
  EXPECT_EQ(fresh.position(), std::nullopt);
  EXPECT_EQ(fresh.face_size(), std::nullopt);
  EXPECT_FALSE(fresh.full_screen());
  EXPECT_EQ(fresh.volume_percent(), 100);
}

TEST_F(PlayerSettingsTest, SpoiltValuesReadAsNeverSet) {
  struct Case {
    const char* key;
    const char* value;
  };
  // Each case spoils one key after good values are written. A spoilt x or y drops the whole
  // position, a spoilt width or height drops the size, and a spoilt volume reads as the default of
  // 100; "1.5e9999" is too big for a double.
  const Case cases[] = {{"window/x", "left"},        {"window/y", ""},
                        {"window/width", "0"},       {"window/height", "-554"},
                        {"window/width", "wide"},    {"sound/volume", "loud"},
                        {"sound/volume", "1.5e9999"}};
  for (const Case& c : cases) {
    {
      // The good values are rewritten in every case, so one case's spoilt key does not carry over
      // into the next.
      PlayerSettings good(file());
      good.set_position({10, 20});
      good.set_face_size({792, 554});
      good.set_volume_percent(75);
    }
    {
      // Scoped so QSettings writes the spoilt value when it is destroyed, before the read.
      QSettings raw(file(), QSettings::IniFormat);
      raw.setValue(QString::fromLatin1(c.key), QString::fromLatin1(c.value));
    }
    const PlayerSettings read(file());
    const QString key = QString::fromLatin1(c.key);
    if (key.endsWith(QLatin1String("/x")) || key.endsWith(QLatin1String("/y"))) {
      EXPECT_EQ(read.position(), std::nullopt) << c.key << "=" << c.value;
    } else if (key.startsWith(QLatin1String("window/"))) {
      EXPECT_EQ(read.face_size(), std::nullopt) << c.key << "=" << c.value;
    } else {
      EXPECT_EQ(read.volume_percent(), 100) << c.key << "=" << c.value;
    }
  }
}

TEST_F(PlayerSettingsTest, TheVolumeStaysBetweenMuteAndFull) {
  struct Case {
    int set;
    int read;
  };
  // Values outside 0 to 100 are clamped: -20 reads as 0 and 250 reads as 100, whether they come
  // through the setter or are written by hand.
  for (const Case& c : {Case{-20, 0}, Case{0, 0}, Case{60, 60}, Case{100, 100}, Case{250, 100}}) {
    {
      PlayerSettings s(file());
      s.set_volume_percent(c.set);
    }
    EXPECT_EQ(PlayerSettings(file()).volume_percent(), c.read) << c.set;
    QSettings raw(file(), QSettings::IniFormat);
    raw.setValue(QStringLiteral("sound/volume"), c.set);
    // raw is still alive here, so sync is needed to put the value on disk before the next read.
    raw.sync();
    EXPECT_EQ(PlayerSettings(file()).volume_percent(), c.read) << c.set << " written by hand";
  }
}

}  // namespace
}  // namespace zorvane::ui
