#include "qt_app.h"

#include <QApplication>

namespace orbanu::test {

QApplication& QtApp() {
  static int argc = 1;
  static char name[] = "test_engine";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt's own globals are gone by the time static
  // destructors would run.
  static QApplication* app = QApplication::instance() ? qobject_cast<QApplication*>(QApplication::instance())
                                                      : new QApplication(argc, argv);
  return *app;
}

}  // namespace orbanu::test
