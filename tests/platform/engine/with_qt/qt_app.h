#pragma once
// Qt's event loop for the engine tests that show or pump notices.

#include <functional>

#include "support/qt_app.h"

namespace orbanu::test {

// Runs Qt's events until `done` holds or `limitMs` passes; gives `done()`.
bool ProcessUntil(const std::function<bool()>& done, int limitMs);

}  // namespace orbanu::test
