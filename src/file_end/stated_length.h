#pragma once
// How long an input says its media lasts, measured from its first timestamp,
// and whether its file shows a cut: all that the engine asks of the evidence
// of a file's end.

#include <cstdint>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

struct StatedLength {
  int64_t us = -1;  // -1: the input states no length
  // Guessed from the bit rate (joined MP3s, a cut WAV of no stated size):
  // the media is not held to it.
  bool guessed = false;
  // The file ends inside one of its own structures: media short of the
  // figure (if any) was lost. Without that a shortfall shows a round, imprecise or
  // impossible figure, not a loss.
  bool cut = false;
};

// Microseconds from the input's first timestamp to the end its header states
// for `streams` (the converted ones): what the container's header counts
// where the demuxer reads less when the file is cut (an AVI stream header's
// length, a WAV data chunk's size, an ASF header's play duration), else
// their own stated ends where the input gives them (in a whole FLV or Ogg
// file, where their last tags or pages lie), else the container's. A
// placeholder that a writer left for a size it did not know states nothing,
// nor does a cut file's length that was measured at its end (Ogg, MPEG
// transport and program streams).
StatedLength StatedLengthOf(const AVFormatContext* in, const std::vector<const AVStream*>& streams);

// Whether the input's container holds a picture with packets of no bytes,
// which the demuxer passes by (Ogg): its last picture lasts to the end its
// stream states.
bool PicturesLastToTheStreamEnd(const AVFormatContext* in);

// Whether a reading that ended at byte `at` of a file of `fileSize` bytes
// left more of it unread than the few bytes by which writers that count a
// structure's own header in its size overshoot the file.
bool EndsBeforeTheFileEnd(int64_t at, int64_t fileSize);

}  // namespace orbanu
