#pragma once
// SIGTERM, SIGINT and SIGHUP end the program as "退出" does: the main window
// closes, which stops a run as "停止" does (its temporary files removed,
// existing files untouched), then the event loop ends, dialogs included.

#include "platform/desktop/end_signals.h"

class QWidget;

namespace orbanu {


class EndOnSignals {
 public:
  explicit EndOnSignals(QWidget& mainWindow);

 private:
  EndSignals signals_;
};

}  // namespace orbanu
