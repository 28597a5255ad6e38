
#include "core/machine.h"
#include "core/splash.h"
#include "machine/start_up.h"
#include "storage/saved_files.h"

namespace zorvane {

void boot_machine(Machine& m, const SavedValues& saved) {
  Form_Load(m, saved.game, saved.scores);
}

void boot_machine(Machine& m) {
  // What the splash sets, and its timer gone with it.
  Software_Form_Load(m);
  m.timers.disable(TimerId::Timer1);
  const SavedValues saved = read_saved_files(m);
  boot_machine(m, saved);
}

}  // namespace zorvane
