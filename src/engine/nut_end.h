#pragma once
// Whether a NUT file's last frame or packet fits in it. NUT states no
// length of the whole that a cut could contradict, but its frames are
// sized by their headers through the frame code table of its main header,
// and every other packet by its forward pointer: a download cut short ends
// inside one. They are followed from the file's last syncpoint.

#include <cstdint>

#include "engine/file_end.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

FileEnd NutEnd(const AVFormatContext* in, int64_t fileSize);

}  // namespace orbanu
