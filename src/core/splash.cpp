/*
 * Splash window: load records the version; Timer1 counts ticks and on the 35th stops itself and
 * ends the splash.
 */
#include "core/splash.h"

#include "core/machine.h"

namespace zorvane {

void Software_Form_Load(Machine& m) {
  m.state.version_number = kVersionNumber;
}

void Timer1_Timer(Machine& m) {
  ++m.state.splash_ticks;
  if (m.state.splash_ticks != kSplashTicks) return;
  m.timers.disable(TimerId::Timer1);
  m.out.splash_finished();
}

}  // namespace zorvane
