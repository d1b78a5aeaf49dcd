#pragma once
// How long an input says its media lasts, measured from its first timestamp,
// and how near a conversion must come to that to have converted it all.

#include <cstdint>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

// Microseconds from the input's first timestamp to the end its header states
// for `streams` (the converted ones): their own stated ends where the input
// gives them, else the container's. -1 when the input states no length.
int64_t StatedLengthUs(const AVFormatContext* in, const std::vector<const AVStream*>& streams);

// What a conversion may fall short of the stated length and still be whole:
// a few pictures of the slower of the two frame rates (a last picture's time
// is not always written), or two of the longest sound frames.
int64_t WholeMarginUs(double inputFps, double outputFps, int64_t longestSoundFrameUs);

}  // namespace orbanu
