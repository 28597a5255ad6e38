#pragma once

#include <QString>

namespace zorvane {

struct Machine;

// Asks the player leaving with a new high score for a name.
void open_name_entry(Machine& m);
// "Enter Name": the name takes entry 10 and the table ends the game. A name
// is stored as its first 12 characters, padded with spaces.
void accept_name(Machine& m, const QString& typed);
// A name as the table can keep it: the high-score file has no escape for a
// double quote, so it becomes an apostrophe; line breaks and other control
// characters become spaces and characters outside Latin-1 a question mark.
QString storable_name(const QString& typed);

}  // namespace zorvane
