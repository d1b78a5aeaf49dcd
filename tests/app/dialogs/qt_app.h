#pragma once
// One QApplication for the whole test program (offscreen under CTest).

#include <QApplication>

namespace orbanu {

inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "test_app_dialogs";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace orbanu
