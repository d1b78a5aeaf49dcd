#pragma once
// What went wrong, in the words the boxes tell the user; the log keeps the
// engine's and the system's own lines.

#include <QString>

#include "platform/media/engine_error.h"

namespace orbanu {

QString ReasonText(ErrorKind kind);

}  // namespace orbanu
