/*
 * Names the kind of a non-regular file from its stat mode; regular files and links give "something
 * else".
 */
#include "storage/file_kind.h"

#include <sys/stat.h>

namespace zorvane {

const char* file_kind(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "something else";
}

}  // namespace zorvane
