#pragma once
// Whether the last frame of a raw sound stream (ADTS AAC, AC-3 and E-AC-3,
// DTS) fits in its file: these state no length of the whole, but each frame's
// header states its own size, so a download cut short ends inside a frame
// that claims more bytes than are left. The frames are followed from
// within the file's tail up to its end, so that bytes of sound that look
// like a header mislead none.

#include <cstdint>

#include "file_end/file_end.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

FileEnd AdtsEnd(const AVFormatContext* in, int64_t fileSize);
FileEnd Ac3End(const AVFormatContext* in, int64_t fileSize);
FileEnd DtsEnd(const AVFormatContext* in, int64_t fileSize);

}  // namespace orbanu
