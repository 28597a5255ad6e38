#pragma once

#include <sys/types.h>

namespace zorvane {

// What stands where a regular file was expected, in words for a message:
// "a folder", "a FIFO", "a device", "a socket" or "something else".
const char* file_kind(mode_t mode);

}  // namespace zorvane
