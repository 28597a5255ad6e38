#pragma once

#include <QString>
#include <optional>

namespace zorvane {

class Outputs;

// The system's registry of settings, as far as the about box reads it.
class SystemRegistry {
 public:
  virtual ~SystemRegistry() = default;
  // One text value under a root ("HKEY_LOCAL_MACHINE"), a key and a value
  // name; nothing when it is not there or cannot be read.
  virtual std::optional<QString> GetKeyValue(const QString& root, const QString& key,
                                             const QString& value) = 0;
};

// Looks for programs and starts them.
class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  virtual bool file_exists(const QString& path) = 0;
  // Starts the program as a process of its own and does not wait for it;
  // whether it could be started.
  virtual bool start_detached(const QString& path) = 0;
};

// A registry text as the registry stores it may end in a zero character,
// which is not part of the text.
QString without_final_zero(QString text);

// "System Info...": starts the system-information tool the registry names,
// or tells the player it is unavailable.
void StartSysInfo(SystemRegistry& registry, ProgramStarter& starter, Outputs& outputs);

}  // namespace zorvane
