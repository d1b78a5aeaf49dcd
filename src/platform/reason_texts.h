#pragma once
// What went wrong, in the words the boxes tell the user; the log keeps the
// engine's and the system's own lines.

#include <QString>

#include <string>

#include "media/engine_error.h"
#include "media/left_out_stream.h"

namespace orbanu {

QString ReasonText(ErrorKind kind);
// The same, with the engine's line added when the kind names no cause.
QString ReasonText(ErrorKind kind, const std::string& engineLine);
// What a conversion leaves out of its input, and why:
// "已略去视频：无法识别视频的像素格式".
QString LeftOutText(const LeftOutStream& stream);

}  // namespace orbanu
