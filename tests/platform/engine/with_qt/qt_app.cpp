/*
 * Pumps Qt's events in slices of up to 20 ms until `done` holds or `limitMs` has passed, then asks
 * `done` once more so that a condition met during the last slice still counts.
 */
#include "qt_app.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace orbanu::test {

bool ProcessUntil(const std::function<bool()>& done, int limitMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < limitMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

}  // namespace orbanu::test
