#pragma once
// Pictures and sound whose headers state timing that no recording has: an
// AVI whose pictures' stream header puts them days or years apart (or
// 40,000 s apart, which as stated fills 116 days), an AVI whose sound's
// header squeezes 10 s into microseconds, an FLV whose first picture claims
// to come 24 days after the sound. Each holds 10 s (or the seconds asked
// for) of 160x120 pictures at 25 a second beside as much sound.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace orbanu::test {

// The pictures of a file `seconds` long (the encoder adds one at the end).
inline constexpr int TimingPictures(int seconds) { return 25 * seconds + 1; }
inline constexpr int kTimingPictures = TimingPictures(10);
inline constexpr double kTimingSeconds = 10;

enum class TimingPatch { kPictureTiming, kSoundRate, kFlvFirstPicture };

struct TimingCase {
  const char* name;
  TimingPatch patch;
  uint32_t scale;  // kPictureTiming: the pictures' stream header's
  uint32_t rate;   // its rate, or kSoundRate: the sound's, or the first picture's milliseconds
};

inline void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

// One file of each kind.
const std::vector<TimingCase>& TimingCases();
// The file of the case, `seconds` long, made on first request; empty, with
// a failure of the calling test, when it cannot be made.
std::string TimingInput(const TimingCase& c, int seconds = 10);

}  // namespace orbanu::test
