/*
 * Test harness for the machine core. RecordingOutputs implements Outputs by appending each
 * picture, enable change, display text, sound, message and shown window to public lists, and by
 * counting program and splash ends, so a test can read back what the core emitted and in what
 * order. MachineTest builds a Machine on that recorder and on a QueuedRandom, so every draw comes
 * from values the test queued. It steps the virtual clock through advance_to.
 */
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <vector>

#include "core/machine.h"
#include "machine/ticks.h"
#include "presentation/display.h"

namespace zorvane::testing {

// Remembers everything the core sends out, in order.
class RecordingOutputs : public Outputs {
 public:
  void picture_changed(Control c, Image image) override { pictures.push_back({c, image}); }
  void enabled_changed(Control c, bool enabled) override { enables.push_back({c, enabled}); }
  // Only the text is kept; the cell images passed alongside it are dropped.
  void display_refreshed(const QString& text, const std::array<Image, kDisplayCells>&) override {
    displays << text;
  }
  void play_sound(const QString& file) override { sounds << file; }

  // The middle string argument is not recorded, only the kind and the text.
  void message(MessageKind kind, const QString&, const QString& text) override {
    messages.push_back({kind, text});
  }
  void show_window(SideWindow window) override { windows_shown.push_back(window); }
  void end_program() override { ++program_ends; }
  void splash_finished() override { ++splash_ends; }

  std::vector<std::pair<Control, Image>> pictures;
  std::vector<std::pair<Control, bool>> enables;
  QStringList displays;
  QStringList sounds;
  std::vector<std::pair<MessageKind, QString>> messages;
  std::vector<SideWindow> windows_shown;
  int program_ends = 0;
  int splash_ends = 0;
};

// A machine with queued draws and a recording face; a test advances its
// virtual clock, presses controls and reads state and panel.
class MachineTest : public ::testing::Test {
 protected:
  // The machine is given out and random, which are declared above m and are therefore constructed
  // before it.
  MachineTest() : m(out, random, MachineConfig{QStringLiteral("/opt/zorvane")}) {}

  // Values are handed out by later draws in the order they were queued.
  void draws(std::initializer_list<int> values) {
    for (int v : values) random.queue(v);
  }
  // Moves the clock to now plus ms, so successive calls add up from wherever the clock stands.
  void advance(int64_t ms) { advance_to(m, m.timers.now() + ms); }
  // The text the panel cells spell out, which can differ from state.display_text where the text
  // does not fit the display.
  QString shown() const { return shown_text(m.panel.cells); }

  RecordingOutputs out;
  QueuedRandom random;
  Machine m;
};

}  // namespace zorvane::testing
