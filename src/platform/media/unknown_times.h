#pragma once
// Streams whose headers state times that say nothing: sound whose tick lasts
// longer than a second, pictures that come faster than any do. Their
// packets follow one another by what they hold, and the input states the
// length of its other streams, or none.

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

bool TimesUnknown(const AVStream* st);

// Takes the lengths of such streams out of the input's.
void ForgetUnknownLengths(AVFormatContext* in);

}  // namespace orbanu
