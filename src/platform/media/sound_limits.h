#pragma once
// What a header may state about sound and still be believed. A sample rate
// or time scale beyond these is damage: converted as stated it would stretch
// two seconds of sound into a day, or squeeze it to nothing.

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

// Below this nothing audible is left; DSD512 decodes at 2,822,400 Hz.
inline constexpr int kLowestSampleRate = 1000;
inline constexpr int kHighestSampleRate = 4000000;

constexpr bool PossibleSampleRate(int rate) { return rate >= kLowestSampleRate && rate <= kHighestSampleRate; }

// A sound stream whose tick lasts longer than a second (an AVI time scale
// of 0xFFFFFFFF): its timestamps and length say nothing; its sound follows
// on sample by sample.
bool SoundTimesUnknown(const AVStream* st);

}  // namespace orbanu
