/*
 * Turns each output the machine sends into one JSON line, stamped with the time under "t" and the
 * event kind under "ev". Every event method returns at once when there is no stream. dump also
 * needs an attached machine, while the other events carry time 0 until attach is called. write
 * ends each line with a newline and flushes it.
 */
#include "trace/trace_writer.h"

#include "core/machine.h"
#include "presentation/display.h"
#include "trace/json_line.h"
#include "trace/state_dump.h"

namespace zorvane::trace {

int64_t TraceWriter::now() const {
  // Before attach every event is stamped 0. A subclass may override this to stamp events from
  // another clock.
  return machine_ ? machine_->timers.now() : 0;
}

void TraceWriter::write(const std::string& line) {
  if (!stream_) return;
  // Line by line, so a trace can be followed while the program runs and
  // keeps every event up to a crash.
  *stream_ << line << '\n' << std::flush;
}

void TraceWriter::picture_changed(Control c, Image image) {
  if (!tracing()) return;
  JsonObject e;
  e.add("t", now())
      .add("ev", "picture")
      .add("control", control_name(c))
      .add("image", image_name(image));
  write(e.str());
}

void TraceWriter::enabled_changed(Control c, bool enabled) {
  if (!tracing()) return;
  JsonObject e;
  e.add("t", now()).add("ev", "enabled").add("control", control_name(c)).add("value", enabled);
  write(e.str());
}

void TraceWriter::display_refreshed(const QString& text,
                                    const std::array<Image, kDisplayCells>& cells) {
  if (!tracing()) return;
  JsonObject e;
  // Both the text given and the text the cells actually show are recorded, as "text" and "shown".
  e.add("t", now()).add("ev", "display").add("text", text).add("shown", shown_text(cells));
  write(e.str());
}

void TraceWriter::play_sound(const QString& file) {
  if (!tracing()) return;
  JsonObject e;
  e.add("t", now()).add("ev", "sound").add("file", file);
  write(e.str());
}

// The caption is not written; a message event holds only its kind and text.
void TraceWriter::message(MessageKind kind, const QString& /*caption*/, const QString& text) {
  if (!tracing()) return;
  JsonObject e;
  e.add("t", now()).add("ev", "message").add("kind", message_kind_name(kind)).add("text", text);
  write(e.str());
}

void TraceWriter::question(const QString& text, bool answer) {
  if (!tracing()) return;
  JsonObject e;
  e.add("t", now()).add("ev", "question").add("text", text).add("answer", answer ? "yes" : "no");
  write(e.str());
}

void TraceWriter::show_window(SideWindow window) {
  if (!tracing()) return;
  JsonObject e;
  e.add("t", now()).add("ev", "window").add("name", side_window_name(window)).add("shown", true);
  write(e.str());
}

void TraceWriter::hide_window(SideWindow window) {
  if (!tracing()) return;
  JsonObject e;
  e.add("t", now()).add("ev", "window").add("name", side_window_name(window)).add("shown", false);
  write(e.str());
}

void TraceWriter::end_program() {
  if (!tracing()) return;
  JsonObject e;
  e.add("t", now()).add("ev", "exit");
  write(e.str());
}

void TraceWriter::dump() {
  // With no machine attached there is nothing to read, so no state event is written at all.
  if (!tracing() || !machine_) return;
  JsonObject e;
  e.add("t", now())
      .add("ev", "state")
      .add_raw("vars", state_vars_json(*machine_))
      .add_raw("timers", timers_json(*machine_))
      .add_raw("controls", controls_json(*machine_))
      .add_raw("menu", menu_json(*machine_))
      .add_raw("windows", windows_json(*machine_));
  write(e.str());
}

}  // namespace zorvane::trace
