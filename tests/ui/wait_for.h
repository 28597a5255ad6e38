#pragma once

#include <QDeadlineTimer>
#include <QTest>
#include <functional>

namespace zorvane::ui::testing {

// Runs the event loop until the condition holds; false when it never did.
inline bool wait_for(const std::function<bool()>& condition, int ms = 5000) {
  const QDeadlineTimer deadline(ms);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QTest::qWait(5);
  }
  return true;
}

}  // namespace zorvane::ui::testing
