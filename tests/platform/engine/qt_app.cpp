#include "qt_app.h"

#include <QApplication>

namespace orbanu::test {

QApplication& QtApp() {
  static int argc = 1;
  static char name[] = "test_engine";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

}  // namespace orbanu::test
