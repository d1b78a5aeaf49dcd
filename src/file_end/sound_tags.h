#pragma once
// The tags that sound files of frames or blocks (MPEG audio, FLAC,
// WavPack) carry around them: an ID3v2 tag before, ID3v1 and APEv2 after.

#include <cstdint>

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

// Where the ID3v2 tag at the file's start ends: 0 without one.
int64_t TagsBeforeEnd(const AVFormatContext* in);

// Where the frames end when the file is whole: before the tags that follow
// them.
int64_t TagsAfterStart(const AVFormatContext* in, int64_t fileSize);

}  // namespace orbanu
