#pragma once
// The one QApplication of a test program, made on first use (offscreen
// under CTest) and never destroyed: Qt's own globals are gone by the time
// static destructors would run.

#include <QApplication>

namespace orbanu {

inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "orbanu_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace orbanu
