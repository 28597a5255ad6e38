/*
 * Plays three timed display messages, each on its own timer but all stepping through the one
 * counter message_step. Each tick writes the current step's frame into display_text, refreshes the
 * display and advances the step. At its last step a message resets its timer's interval, disables
 * the timer and rewinds the counter: to 0 for I LIKE IT, to 1 for the typed messages.
 * start_message_animation stops any other running message before enabling the requested one.
 */
#include "presentation/message_animations.h"

#include <array>
#include <string_view>

#include "core/machine.h"
#include "money/credit_line.h"
#include "presentation/display.h"

namespace zorvane {

namespace {

// A frame: the text to show, "" for a blank display, or no change.
struct Frame {
  // Null keeps whatever display_text holds; an empty string becomes a blank display once the
  // refresh pads it to 26 spaces.
  const char* text;
};
constexpr Frame kNoChange{nullptr};
constexpr Frame kBlank{""};

// Steps 1–8 grow the text, 9–22 alternate +++ on odd and xxx on even, 23–24 show the full line,
// 29–44 blink it blank on odd steps; steps 0 and 25–28 change nothing, so the full line holds four
// more ticks.
Frame ilikeit_frame(int step) {
  static constexpr std::array<const char*, 9> kGrowing{
      nullptr,
      "            K",
      "           IKE",
      "          LIKE ",
      "        I LIKE I",
      "        I LIKE IT",
      "        I LIKE IT ",
      "      * I LIKE IT *",
      "     ** I LIKE IT **",
  };
  constexpr const char* kFull = "    *** I LIKE IT ***";
  if (step >= 1 && step <= 8) return {kGrowing[static_cast<std::size_t>(step)]};
  if (step >= 9 && step <= 22) {
    return {step % 2 == 1 ? "    +++ I LIKE IT +++" : "    xxx I LIKE IT xxx"};
  }
  if (step == 23 || step == 24) return {kFull};
  if (step >= 29 && step <= 44) return step % 2 == 1 ? kBlank : Frame{kFull};
  return kNoChange;
}

// The typing frames of the two typed messages, step 1 first.
constexpr std::array<const char*, 53> kDontHoldAnyTyping{
    "       \\",
    "       -",
    "       /",
    "       -",
    "       D",
    "       D\\",
    "       D-",
    "       D/",
    "       D-",
    "       DO",
    "       DO\\",
    "       DO-",
    "       DO/",
    "       DO-",
    "       DON",
    "       DON ",
    "       DON\\",
    "       DON-",
    "       DON/",
    "       DON-",
    "       DONT",
    "       DONT \\",
    "       DONT -",
    "       DONT /",
    "       DONT -",
    "       DONT H",
    "       DONT H\\",
    "       DONT H-",
    "       DONT H/",
    "       DONT H-",
    "       DONT HO\\",
    "       DONT HO-",
    "       DONT HO/",
    "       DONT HO-",
    "       DONT HOL",
    "       DONT HOL\\",
    "       DONT HOL-",
    "       DONT HOL/",
    "       DONT HOL-",
    "       DONT HOLD \\",
    "       DONT HOLD -",
    "       DONT HOLD /",
    "       DONT HOLD -",
    "       DONT HOLD A",
    "       DONT HOLD A\\",
    "       DONT HOLD A-",
    "       DONT HOLD A/",
    "       DONT HOLD A-",
    "       DONT HOLD AN",
    "       DONT HOLD AN\\",
    "       DONT HOLD AN-",
    "       DONT HOLD AN/",
    "       DONT HOLD AN-",
};

constexpr std::array<const char*, 50> kLetEmSpinTyping{
    "       \\",
    "       -",
    "       /",
    "       -",
    "       L",
    "       L\\",
    "       L-",
    "       L/",
    "       L-",
    "       LE",
    "       LE\\",
    "       LE-",
    "       LE/",
    "       LE-",
    "       LET",
    "       LET ",
    "       LET \\",
    "       LET -",
    "       LET /",
    "       LET -",
    "       LET '",
    "       LET '\\",
    "       LET '-",
    "       LET '/",
    "       LET '-",
    "       LET 'E",
    "       LET 'E\\",
    "       LET 'E-",
    "       LET 'E/",
    "       LET 'E-",
    "       LET 'EM ",
    "       LET 'EM \\",
    "       LET 'EM -",
    "       LET 'EM /",
    "       LET 'EM -",
    "       LET 'EM S",
    "       LET 'EM S\\",
    "       LET 'EM S-",
    "       LET 'EM S/",
    "       LET 'EM S-",
    "       LET 'EM SP",
    "       LET 'EM SP\\",
    "       LET 'EM SP-",
    "       LET 'EM SP/",
    "       LET 'EM SP-",
    "       LET 'EM SPI",
    "       LET 'EM SPI\\",
    "       LET 'EM SPI-",
    "       LET 'EM SPI/",
    "       LET 'EM SPI-",
};

// What each typed message needs beyond its frames.
struct TypedMessage {
  TimerId timer;
  const char* const* typing;
  int typed_steps;    // frames of kDontHoldAnyTyping / kLetEmSpinTyping
  const char* whole;  // the full message, from the step after the typing
  int whole_step;     // the full message appears and the blinking pace starts
  int first_blink;    // first blank step; blank on odd, message on even
  int last_blink;
  int credit_step;  // the credit line comes back
};

// Typed on steps 1–53, whole at 54, blank on odd steps 55–69 and whole on even 56–70; step 71
// changes nothing, 72 brings the credit line, and the run ends as the step reaches 73.
constexpr TypedMessage kDontHoldAny{
    TimerId::dontholdany, kDontHoldAnyTyping.data(), 53, "       DONT HOLD ANY", 54, 55, 70, 72};
// Here step 52 lies in no range, so the whole message holds two ticks before the blinking opens on
// the blank step 53.
constexpr TypedMessage kLetEmSpin{
    TimerId::letemspin, kLetEmSpinTyping.data(), 50, "       LET 'EM SPIN", 51, 53, 68, 70};

void set_text(Machine& m, const Frame& frame) {
  if (frame.text != nullptr) m.state.display_text = QLatin1String(frame.text);
}

// A step of 0, as I LIKE IT leaves behind, lies in no range and only advances, so the first typing
// frame comes on the second tick.
void typed_message_tick(Machine& m, const TypedMessage& msg) {
  MachineState& s = m.state;
  const int step = s.message_step;
  if (step >= 1 && step <= msg.typed_steps) {
    set_text(m, {msg.typing[step - 1]});
  } else if (step == msg.whole_step) {
    set_text(m, {msg.whole});
    // Slows the ticks tenfold, from the interval of 10 that each run restores at its end, for the
    // blinking.
    m.timers.set_interval(msg.timer, 100);
  } else if (step >= msg.first_blink && step <= msg.last_blink) {
    set_text(m, step % 2 == 1 ? kBlank : Frame{msg.whole});
  } else if (step == msg.credit_step) {
    s.display_text = credit_line(m);
  }
  ++s.message_step;
  // Restoring the interval of 10 and rewinding to 1 here makes the next start open on the first
  // typing frame.
  if (s.message_step == msg.credit_step + 1) {
    m.timers.set_interval(msg.timer, 10);
    m.timers.disable(msg.timer);
    s.message_step = 1;
  }
  // Runs on every tick, no-change steps included; refresh_display returns at once while the
  // display is not watched.
  refresh_display(m);
}

constexpr std::array<TimerId, 3> kAnimations{TimerId::ilikeit, TimerId::dontholdany,
                                             TimerId::letemspin};

}  // namespace

void ilikeit_Timer(Machine& m) {
  MachineState& s = m.state;
  set_text(m, ilikeit_frame(s.message_step));
  refresh_display(m);
  ++s.message_step;
  // Rewinding to 0 means the next run's first tick, through ilikeit_frame(0), changes nothing.
  if (s.message_step == 45) {
    m.timers.set_interval(TimerId::ilikeit, 40);
    m.timers.disable(TimerId::ilikeit);
    s.message_step = 0;
  }
}

void dontholdany_Timer(Machine& m) {
  typed_message_tick(m, kDontHoldAny);
}

void letemspin_Timer(Machine& m) {
  typed_message_tick(m, kLetEmSpin);
}

// Example: with DONT HOLD ANY at step 30, a request for LET 'EM SPIN disables it, gives it back
// interval 10, sets the counter to 1, and LET 'EM SPIN opens on its first typing frame. Requesting
// the running message again just re-enables it at its current step.
void start_message_animation(Machine& m, TimerId animation) {
  bool interrupted = false;
  for (TimerId other : kAnimations) {
    if (other == animation || !m.timers.is_enabled(other)) continue;
    m.timers.disable(other);
    // I LIKE IT gets no interval back here, as its own ticks set it only at its end.
    if (other != TimerId::ilikeit) m.timers.set_interval(other, 10);
    interrupted = true;
  }
  if (interrupted && !m.timers.is_enabled(animation)) m.state.message_step = 1;
  m.timers.enable(animation);
}

}  // namespace zorvane
