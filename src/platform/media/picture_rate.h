#pragma once
// What a header may state about the rate of pictures and still be believed.
// An AVI stream header of a million pictures a second (or of 0xFFFFFFFF,
// which the demuxer cannot even keep as a time base) puts hundreds of
// pictures within a millisecond: converted as stated, all but one of them
// would be dropped.

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

// Files of high-speed cameras state a few thousand pictures a second at
// most; beyond this a rate is damage.
inline constexpr double kHighestPictureRate = 10000;

constexpr bool PossiblePictureRate(AVRational rate) {
  return rate.num > 0 && rate.den > 0 && rate.num <= kHighestPictureRate * rate.den;
}

// The stream's average rate of pictures where it is possible, else its base
// rate where that is (a codec's own, which an AVI header does not change);
// {0,1} when neither is.
AVRational PossiblePictureRateOf(const AVStream* st);

// A video stream whose pictures come faster on average than any do: its
// timestamps and length say nothing; its pictures follow one another at its
// possible rate, or at the usual one.
bool PictureTimesUnknown(const AVStream* st);

}  // namespace orbanu
