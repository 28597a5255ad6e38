#pragma once

#include "sim/play/play_command.h"

namespace zorvane::sim {

// Open MPI tells the processes it starts how many there are.
bool launched_by_mpirun();

// MPI for the life of the object: the ranks of the launch as a play group
// in which every rank plays the units whose number it holds modulo the
// number of ranks, and rank 0 gathers the tallies.
class MpiSession {
 public:
  MpiSession(int* argc, char*** argv);
  ~MpiSession();
  MpiSession(const MpiSession&) = delete;
  MpiSession& operator=(const MpiSession&) = delete;

  PlayGroup group() const;

 private:
  int rank_ = 0;
  int size_ = 1;
};

}  // namespace zorvane::sim
