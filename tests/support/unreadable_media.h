#pragma once
// Clips with one stream that cannot be read: the setup a decoder needs is
// gone, or the samples are. Each keeps every other byte of what the ffmpeg
// tool wrote; empty, with a failure of the calling test, when it cannot be
// made.

#include <string>

namespace orbanu::test {

// Their length, and the picture rate of their video.
inline constexpr int kUnreadableSeconds = 2;
inline constexpr int kUnreadablePictureRate = 10;

// An MKV of MPEG-4 pictures whose Vorbis track's CodecPrivate is made a Void
// element over the same bytes: its decoder refuses it.
std::string MkvSoundSetupVoided();
// An MP4 of H.264 pictures and AAC sound whose `avcC` box is renamed `free`:
// the analysis of the whole file fails on the pictures.
std::string Mp4PictureSetupRenamedFree();
// The same with the `avcC` box's contents zeroed: the pictures give no
// format.
std::string Mp4PictureSetupZeroed();
// A WavPack of `seconds` whose blocks keep their headers and metadata but
// whose packed samples are renamed to a kind of metadata no reader knows,
// as in a correction file: nothing of it decodes, so its sample format
// stays unknown.
std::string WavPackWithoutSamples(int seconds);

}  // namespace orbanu::test
