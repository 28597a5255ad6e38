#pragma once

namespace zorvane {

struct Machine;

// Pays the announced prize into the bank: the YOU'VE WON texts, the pence
// bonus that rounds the prize up to a pound, the slide towards the bank and
// the 10p transfer ticks that book every coin.
void newbonuswin_Timer(Machine& m);

// One 10p step of the prize into the bank, charged to a pot.
void transfer_tick(Machine& m);

}  // namespace zorvane
