/*
 * Runs the statistics window. Opening it starts percentagetimer, whose ticks recompute the actual
 * percentage from the books and rewrite every box; Back stops the timer and hides the window.
 * Reset asks first, then restores the books from kFreshBooks and empties the cashbox, drift and
 * streak pot. The boxes show these on the next tick.
 */
#include "money/statistics.h"

#include "core/fresh_books.h"
#include "core/machine.h"
#include "money/actual_percent.h"
#include "money/currency.h"
#include "text/number_text.h"

namespace zorvane {

namespace {

// The difference box measures the actual percentage against this figure.
constexpr float kTargetPercent = 80;

QString box(const Machine& m, float pounds) {
  return QLatin1Char(' ') + format_money(m.config.locale, pounds);
}

void refresh_boxes(Machine& m) {
  const MachineState& s = m.state;
  StatisticsWindow& w = m.windows.statistics;
  w.moneyin = box(m, s.money_in);
  w.moneyout = box(m, s.money_out);
  w.pcent = percent_text(s.actual_percent);
  w.text1 = box(m, s.last_win);
  w.text2 = box(m, s.hopper);
  w.text3 = box(m, s.cashbox);
  w.text6 = box(m, s.drift);
  w.text5 = box(m, s.streak_pot);
  w.difference = difference_text(s.actual_percent);
  m.out.window_changed(SideWindow::Statistics);
}

}  // namespace

QString first_five(float value) {
  // Truncates rather than rounds.
  return plain_number(value).left(5);
}

QString percent_text(float percent) {
  return QLatin1Char(' ') + first_five(percent) + QLatin1Char('%');
}

QString difference_text(float percent) {
  const float d = percent - kTargetPercent;
  // For example, 83.5 shows " +3.5". A negative difference gets only a leading space here, with no
  // sign added.
  if (d == 0) return QStringLiteral(" 0");
  if (d > 0) return QStringLiteral(" +") + first_five(d);
  return QLatin1Char(' ') + first_five(d);
}

void statscreen_Click(Machine& m) {
  StatisticsWindow& w = m.windows.statistics;
  if (!w.open) {
    // The boxes reset only when a closed window opens; a second click on an open window just shows
    // it again.
    w = StatisticsWindow{};
    w.open = true;
    m.timers.enable(TimerId::percentagetimer);
  }
  m.out.show_window(SideWindow::Statistics);
}

void percentagetimer_Timer(Machine& m) {
  MachineState& s = m.state;
  // Only real books give a percentage; otherwise the last one stands.
  if (s.money_in > 0 && s.money_out > 0) s.actual_percent = books_percent(s.money_out, s.money_in);
  refresh_boxes(m);
}

void statistics_back(Machine& m) {
  m.windows.statistics.open = false;
  m.timers.disable(TimerId::percentagetimer);
  m.out.hide_window(SideWindow::Statistics);
}

void statistics_reset(Machine& m) {
  if (!m.out.ask(QStringLiteral("Reset Machine Statistics"), QStringLiteral("Are you sure?")))
    return;
  MachineState& s = m.state;
  s.money_in = kFreshBooks.money_in;
  s.money_out = kFreshBooks.money_out;
  s.cashbox = 0;
  s.hopper = kFreshBooks.hopper;
  s.drift = 0;
  s.streak_pot = 0;
}

}  // namespace zorvane
