/*
 * Runs a streak. start_winstreak_Timer announces it over twenty ticks, then starts the chase timer
 * of the streak's colour and calls begin_streak_spin, which draws the prize rung and starts reel 1
 * spinning. The three chase timers share chase_tick, which walks kChase one step per tick and
 * lights its lamps all red, all blue or in the table's own colours. streak_kind drives the title,
 * the timer choice and the prize lookup, and any value other than red or blue is treated as mixed
 * by all three.
 */
#include "features/streak_feature.h"

#include <array>
#include <string_view>

#include "core/machine.h"
#include "features/streak_grid.h"
#include "money/pay_table.h"
#include "presentation/display.h"
#include "presentation/sound.h"

namespace zorvane {

namespace {

// The chase, step 1 first: lamp number and the mixed chase's colour
// (R red, B blue) for every lamp lit. Step 50 is dark.
constexpr std::array<std::string_view, 50> kChase{
    "1B5R9B",
    "2R5B8R",
    "3B5R7B",
    "4B5R6B",
    "1B5R9B",
    "2B5R8B",
    "3B5R7B",
    "4B5R6B",
    "1B5R9B",
    "2B5R8B",
    "3B5R7B",
    "4B5R6B",
    "1R",
    "2B4R",
    "3B5R7B",
    "6B8R",
    "9B",
    "3R",
    "2B6R",
    "1B5R9B",
    "4B8R",
    "7B",
    "9R",
    "6R8B",
    "3B5R7B",
    "2R4B",
    "1B",
    "7R",
    "4B8R",
    "1B5R9B",
    "2R6B",
    "3R",
    "3B",
    "3R6B",
    "3R6B9R",
    "3B6R9B8R",
    "3B6R9B8R7B",
    "3R6B9R8B7R4B",
    "3B6R9B8R7B4R1B",
    "3B6R9B8R7B4R1B2R",
    "3B6R9B8R7B4R1B2R5B",
    "3R6B9R8B7R4B1R2B",
    "3R6B9R7B4R1B2R",
    "3B6R9B4R1B2R",
    "3B6R9B1R2B",
    "3R6B9R2B",
    "3R6B9R",
    "6B9R",
    "9B",
    "",
};

enum class ChaseColour { red, blue, mixed };

// Each pattern pair is a lamp digit and a colour letter. For "2R5B8R", a mixed chase lights lamp 2
// red, 5 blue and 8 red, while a red chase lights all three red. The grid is cleared first so only
// this step's lamps show, and step 50's empty pattern leaves it dark.
void chase_tick(Machine& m, ChaseColour colour) {
  MachineState& s = m.state;
  clear_streak_grid(m);
  if (s.streak_step >= 1 && s.streak_step <= 50) {
    const std::string_view pattern = kChase[static_cast<std::size_t>(s.streak_step - 1)];
    // Stopping at i + 1 < size keeps the colour letter inside the pattern even for an odd length.
    for (std::size_t i = 0; i + 1 < pattern.size(); i += 2) {
      const int lamp = pattern[i] - '0';
      const bool red =
          colour == ChaseColour::red || (colour == ChaseColour::mixed && pattern[i + 1] == 'R');
      show(m, grid_control(lamp), red ? Image::sred : Image::sblue);
    }
  }
  // The step wraps from 50 to 1, so the chase repeats for as long as its timer runs.
  ++s.streak_step;
  if (s.streak_step == 51) s.streak_step = 1;
}

// Any kind other than red or blue gets the mixed title, as begin_streak_spin draws an unknown kind
// as mixed.
QString streak_title(const QString& kind) {
  if (kind == QLatin1String("red")) return QStringLiteral("      * RED STREAK *");
  if (kind == QLatin1String("blue")) return QStringLiteral("      * BLUE STREAK *");
  return QStringLiteral("     * MIXED STREAK *");
}

TimerId chase_timer(const QString& kind) {
  if (kind == QLatin1String("red")) return TimerId::redstreak;
  if (kind == QLatin1String("blue")) return TimerId::bluestreak;
  return TimerId::mixedstreak;
}

}  // namespace

// Step 1 plays the fanfare, and steps 2 to 19 blink the title, blank on even steps and shown on
// odd ones. Step 20 starts the chase, resets the step to 1 for the next streak spin and returns
// before the increment.
void start_winstreak_Timer(Machine& m) {
  MachineState& s = m.state;
  set_enabled(m, Control::start, false);
  const int step = s.winstreak_step;
  if (step == 1) {
    play_sound(m, QStringLiteral("winner.wav"));
  } else if (step >= 2 && step <= 19) {
    show_text(m, step % 2 == 0 ? QString() : streak_title(s.streak_kind));
  } else if (step == 20) {
    m.timers.enable(chase_timer(s.streak_kind));
    show_text(m, QStringLiteral("     ** HERE WE GO **"));
    s.winstreak_step = 1;
    m.timers.disable(TimerId::start_winstreak);
    begin_streak_spin(m);
    // The stopper is switched off after the spin has begun.
    set_enabled(m, Control::stopper, false);
    return;
  }
  ++s.winstreak_step;
}

void begin_streak_spin(Machine& m) {
  MachineState& s = m.state;
  set_enabled(m, Control::start, false);
  // A streak of no known colour draws as a mixed one.
  const StreakPrizes* streak = streak_prizes(s.streak_kind);
  if (streak == nullptr) streak = streak_prizes(std::string_view("mixed"));
  // The rung is drawn against the streak's highest rung and kept in streak_pick for the spin.
  s.streak_pick = static_cast<int16_t>(m.random.draw(streak->highest_rung));
  m.timers.enable(TimerId::spinreel1);
}

void redstreak_Timer(Machine& m) {
  chase_tick(m, ChaseColour::red);
}
void bluestreak_Timer(Machine& m) {
  chase_tick(m, ChaseColour::blue);
}
void mixedstreak_Timer(Machine& m) {
  chase_tick(m, ChaseColour::mixed);
}

}  // namespace zorvane
