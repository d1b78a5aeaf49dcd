#pragma once
// The one QApplication of a test program, made on first use (offscreen
// under CTest) and never destroyed: Qt's own globals are gone by the time
// static destructors would run.

#include <QApplication>

#include "platform/desktop/chinese_translations.h"

namespace orbanu {

inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "orbanu_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    auto* made = new QApplication(argc, argv);
    // As the program does: Qt's standard dialogs and buttons in Chinese.
    InstallChineseTranslations(*made);
    return made;
  }();
  return *app;
}

}  // namespace orbanu
