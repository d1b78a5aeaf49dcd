#pragma once
// Counts that a writer which cannot go back to its header leaves there (a
// WAV or AVI piped out): it writes a 32-bit field's largest value, one a
// page short of the signed limit, or 2^30 (FFmpeg's AVI stream length,
// its largest RIFF size), and never the true count. Such a count states
// nothing where the file could not hold what it counts.

#include <cstdint>

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

// sox leaves 0x7F000000 bytes of sound in a piped AIFF, give or take its
// header's bytes that a size counts.
constexpr uint64_t kSoxOpenSize = 0x7F000000;
constexpr uint64_t kSoxOpenSlack = 0x100;

constexpr bool AtCountLimit(uint64_t count) {
  return count == 0x40000000 || (count >= 0x7FFFF000 && count <= 0x80000000) ||
         (count >= 0xFFFFF000 && count <= 0xFFFFFFFF) ||
         (count >= kSoxOpenSize - kSoxOpenSlack && count <= kSoxOpenSize + kSoxOpenSlack);
}

// Whether `count` things of at least `bytesEach` bytes, where the file
// holds `bytesHeld` for them, is such a placeholder.
constexpr bool PlaceholderCount(uint64_t count, uint64_t bytesEach, int64_t bytesHeld) {
  return AtCountLimit(count) && (bytesHeld < 0 || count * bytesEach > static_cast<uint64_t>(bytesHeld));
}

// A WAV's data chunk: the bytes it states it holds, or -1 (no such chunk,
// or a size left open by a writer that could not go back: a piped WAV's).
struct WavData {
  int64_t bytes = -1;
  bool placeholder = false;
};
WavData WavDataOf(const AVFormatContext* in);

// Whether an AIFF's SSND chunk states a placeholder for its size (sox's
// piped AIFF): its frame count, derived from it, states nothing either.
bool AiffSoundLeftOpen(const AVFormatContext* in);

// Forgets the lengths that an input's stream headers state as placeholders
// (an AVI stream header's length, a piped WAV's sample count derived from
// its data chunk's placeholder, a piped RealMedia file's), so that the
// analysis that follows gives the streams what their data holds; true when
// it forgot any.
bool ForgetPlaceholderLengths(AVFormatContext* in);

// After that analysis: a length it then guessed from the bit rates of the
// streams that state one leaves out the bytes of those that state none (a
// piped AVI's pictures), so it is none.
void ForgetPartialBitRateGuess(AVFormatContext* in);

}  // namespace orbanu
