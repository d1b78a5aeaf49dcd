#include "app/end_on_signals.h"

#include <QCoreApplication>

#include "app/main_window.h"

namespace orbanu {

EndOnSignals::EndOnSignals(TForm1& form)
    : signals_([&form] {
        form.N4Click();
        QCoreApplication::quit();
      }) {}

}  // namespace orbanu
