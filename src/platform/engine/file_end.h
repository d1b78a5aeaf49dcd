#pragma once
// Whether an input's file holds all of its container's own structures: a
// file cut short (a broken download) ends inside one of them, while a whole
// file ends where its last one does, whatever lengths its headers state.

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

enum class FileEnd {
  Unknown,  // a container without sized structures, or one left open by its writer
  Whole,
  Cut,
};

// Of Matroska (its segment), MOV/MP4 (its top-level boxes), AVI and WAV
// (their RIFF chunks); Unknown for other containers.
FileEnd FileEndOf(const AVFormatContext* in);

}  // namespace orbanu
