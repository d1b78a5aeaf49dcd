#pragma once
// Whether an input's file holds all of its container's own structures: a
// file cut short (a broken download) ends inside one of them, while a whole
// file ends where its last one does, whatever lengths its headers state.

#include <cstdint>

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

enum class FileEnd {
  Unknown,  // a container without sized structures, or one left open by its writer
  Whole,
  Cut,
};

// Writers that count a structure's own header in its size overshoot the
// file by that much; a cut so small loses no media.
inline constexpr int64_t kFileEndSlackBytes = 8;

// Of a structure that ends at `end` in a file of `fileSize` bytes.
inline FileEnd FileEndAt(int64_t end, int64_t fileSize) {
  return end > fileSize + kFileEndSlackBytes ? FileEnd::Cut : FileEnd::Whole;
}

// Of Matroska (its segment, or the elements in one of unknown size and the
// duration its Info states), MOV/MP4 (its top-level boxes; a fragmented
// one's stated duration), AVI and WAV (their RIFF chunks; an OpenDML AVI's
// dmlh count; a piped AVI's chunks), ASF (the file size its header states;
// a piped one's packets), RealMedia (its chunks; a piped one's packets),
// Wave64 and CAF (their chunks), and of MPEG audio, ADTS AAC, AC-3, DTS,
// AMR, NUT, Ogg, FLV and MPEG transport and program streams (their last
// frame, page, tag or packet); Unknown for other containers.
FileEnd FileEndOf(const AVFormatContext* in);

}  // namespace orbanu
