#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

#include "core/machine_state.h"
#include "core/outputs.h"
#include "core/panel.h"
#include "core/random_source.h"
#include "core/side_windows.h"
#include "core/timers.h"
#include "text/money_texts.h"

namespace zorvane {

class GameEvents;
class Storage;

struct MachineConfig {
  // The folder of the files that come with the program: the sound cues lie
  // in its `sounds`, the help page in its `help`.
  QString program_dir;
  // Money is shown in this locale's currency format.
  QLocale locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
};

// The context every procedure and tick handler works on.
struct Machine {
  Machine(Outputs& outputs, RandomSource& random_source, MachineConfig configuration = {})
      : out(outputs), random(random_source), config(std::move(configuration)) {}

  MachineState state;
  Scheduler timers;
  Panel panel;
  Outputs& out;
  RandomSource& random;
  MachineConfig config;
  // Where game.dat and hscore.dat are kept; the driver points it at its
  // data folder. Without one, saving fails and says so.
  Storage* storage = nullptr;
  SideWindows windows;
  // Whoever keeps books on the games hears of them here; nobody by default.
  GameEvents* events = nullptr;
  // Money as the display shows it, remembered for `config.locale` (see
  // money_text).
  mutable MoneyTexts money_texts;
  // What the display's last refresh drew (see refresh_display).
  DrawnDisplay drawn_display;
  // Whether anyone looks at the display. A run that plays games only for
  // their figures turns it off: no text is then put together for the
  // display nor drawn into its cells, which was half of every headless
  // tick. What `display_text` and the cells hold is then not what a player
  // would see, so such a machine must not be captured (see capture).
  bool display_watched = true;
  // How far a display lit again has caught up with one lit all along (see
  // light_display): the cells drawn since it was lit, one bit each, and
  // whether `display_text` may still hold what it held before a line that
  // was not put together in the dark.
  struct DisplayCatchUp {
    uint32_t cells_drawn = 0;
    bool text_behind = false;
  } display_catch_up;
};

// Panel changes go through these so the outputs hear of every real change.
// They stand here, inline, as every tick of a lamp show or a reel spin calls
// them many times, and most calls change nothing.
inline void show(Machine& m, Control c, Image image) {
  Panel::ControlFace& face = m.panel.controls[index_of(c)];
  if (face.image == image) return;
  face.image = image;
  m.out.picture_changed(c, image);
}
inline void set_enabled(Machine& m, Control c, bool enabled) {
  Panel::ControlFace& face = m.panel.controls[index_of(c)];
  if (face.enabled == enabled) return;
  face.enabled = enabled;
  m.out.enabled_changed(c, enabled);
}
void set_check(Machine& m, MenuCheck item, bool checked);
inline bool shows(const Machine& m, Control c, Image image) {
  return m.panel.image(c) == image;
}
inline bool is_enabled(const Machine& m, Control c) {
  return m.panel.enabled(c);
}

}  // namespace zorvane
