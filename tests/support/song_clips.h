#pragma once
// Songs as music libraries keep them: 10 s of a tone rising from 100 Hz in
// an MP3 (its cover an ID3 picture) or an M4A (its cover atom), carrying the
// first picture of the ffmpeg tool's test pattern at 160x120 as a JPEG
// cover. What the ffmpeg tool makes them of, for MakeClipFromArgs.

#include <string>

namespace orbanu::test {

// The ffmpeg tool's input of a tone that starts at 100 Hz and rises, so
// that the pitch of its first second tells where the sound starts.
const std::string& RisingToneInput();

inline constexpr double kSongSeconds = 10;
inline constexpr int kCoverWidth = 160;
inline constexpr int kCoverHeight = 120;
const std::string& Mp3WithCoverArgs();
const std::string& M4aWithCoverArgs();

}  // namespace orbanu::test
