#pragma once

#include <ostream>
#include <string>

#include "core/outputs.h"

namespace zorvane {
struct Machine;
}

namespace zorvane::trace {

// Writes what leaves the machine as JSON Lines, one event per line, stamped
// with the machine's virtual time. With no stream it writes nothing.
class TraceWriter : public Outputs {
 public:
  explicit TraceWriter(std::ostream* stream) : stream_(stream) {}
  // The machine whose clock stamps the events; set once it exists.
  void attach(const Machine* machine) { machine_ = machine; }
  bool tracing() const { return stream_ != nullptr; }

  void picture_changed(Control c, Image image) override;
  void enabled_changed(Control c, bool enabled) override;
  void display_refreshed(const QString& text,
                         const std::array<Image, kDisplayCells>& cells) override;
  void play_sound(const QString& file) override;
  void message(MessageKind kind, const QString& caption, const QString& text) override;
  void show_window(SideWindow window) override;
  void hide_window(SideWindow window) override;
  void end_program() override;

  // A `question` event: the Yes/No question and the answer it was given.
  void question(const QString& text, bool answer);

  // A `state` event with everything the machine holds.
  void dump();

 protected:
  void write(const std::string& line);
  // The stamp of each event: the machine's virtual time, unless a driver
  // running on another clock says otherwise.
  virtual int64_t now() const;

 private:
  std::ostream* stream_;
  const Machine* machine_ = nullptr;
};

}  // namespace zorvane::trace
