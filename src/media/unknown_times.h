#pragma once
// Streams whose headers state times that say nothing: sound whose tick lasts
// longer than a second or whose packets would hold less than a sample each,
// pictures that come faster than any do or that run on for days past the
// rest of the file. Their packets follow one another by what they hold, and
// the input states the length of its other streams, or none.

#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

// What the stream's own header shows.
bool TimesUnknown(const AVStream* st);

// The streams whose header's timing no recording can have beside what the
// rest of the input states, judged from the lengths the headers state (so
// before ForgetUnknownLengths): pictures stated to run on for more than a
// day past every other stream, sound stated to last less than a sample a
// packet.
std::vector<int> ImpossibleTimings(const AVFormatContext* in);

// Takes the lengths of such streams, and of those `setAside`, out of the
// input's; the pictures of those set aside state no rate either.
void ForgetUnknownLengths(AVFormatContext* in, const std::vector<int>& setAside);

}  // namespace orbanu
