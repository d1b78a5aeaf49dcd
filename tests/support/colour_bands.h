#pragma once
// The preview's test clip: five one-second bands of solid colour (red,
// green, blue, white, black) at 160x120, 25 pictures a second with a key
// picture every 10, and a 440 Hz tone.

#include <cstdint>
#include <string>

namespace orbanu::test {

enum class Band { Red, Green, Blue, White, Black };
inline constexpr int64_t kBandMicros = 1000000;
inline constexpr int kBandWidth = 160;
inline constexpr int kBandHeight = 120;

// ".mkv" with video and sound, video only, or ".wav" with sound only.
std::string ColourBandsClip(bool video = true, bool audio = true);

// The same five bands of a fifth of a second each (one second in all), for
// tests that play to the end and do not depend on the length.
inline constexpr int64_t kShortBandMicros = 200000;
inline constexpr int kShortClipPictures = 25;
std::string ShortColourBandsClip(bool video = true, bool audio = true);

// The band that an RGB pixel shows, within a tolerance for the codec.
bool PixelIs(const uint8_t* rgb, Band band);

}  // namespace orbanu::test
