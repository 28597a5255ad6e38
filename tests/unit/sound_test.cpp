/*
 * Checks that play_sound passes a sound to the outputs only while the setting is exactly "on",
 * keeping the calls in order.
 */
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "presentation/sound.h"

namespace zorvane {
namespace {

using testing::MachineTest;

class SoundTest : public MachineTest {};

TEST_F(SoundTest, PlaysOnlyWhenTheSettingIsExactlyOn) {
  // Wrong case, empty and padded settings all count as off, so none of these six calls may reach
  // out.sounds.
  for (const char* setting : {"off", "ON", "On", "", " on", "on "}) {
    m.state.sound_setting = QLatin1String(setting);
    play_sound(m, QStringLiteral("win.wav"));
  }
  EXPECT_TRUE(out.sounds.isEmpty());
  m.state.sound_setting = QStringLiteral("on");
  play_sound(m, QStringLiteral("win.wav"));
  play_sound(m, QStringLiteral("ping.wav"));
  EXPECT_EQ(out.sounds, (QStringList{QStringLiteral("win.wav"), QStringLiteral("ping.wav")}));
}

}  // namespace
}  // namespace zorvane
