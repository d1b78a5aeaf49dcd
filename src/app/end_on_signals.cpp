/*
 * When its EndSignals member reports Received, closes the main window and quits the application.
 */
#include "app/end_on_signals.h"

#include <QCoreApplication>
#include <QWidget>

namespace orbanu {

EndOnSignals::EndOnSignals(QWidget& mainWindow) {
  QObject::connect(&signals_, &EndSignals::Received, &mainWindow, [&mainWindow] {
    mainWindow.close();  // what "退出" does
    QCoreApplication::quit();
  });
}

}  // namespace orbanu
