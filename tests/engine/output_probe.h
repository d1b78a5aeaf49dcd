#pragma once
// What a test checks of a produced file, read back with libavformat.

#include <cstdint>
#include <string>
#include <vector>

namespace orbanu::test {

struct ProbedStream {
  std::string type;   // "video", "audio"
  std::string codec;  // libavcodec's codec name: "mpeg4", "mp3"
  unsigned codecTag = 0;
  int width = 0;
  int height = 0;
  double frameRate = 0;
  double displayAspect = 0;
  int sampleRate = 0;
  int channels = 0;
  std::string language;
  bool displayMatrix = false;  // players turn the picture by it
  double seconds = 0;          // its own length, where the file states one
};

struct ProbedFile {
  bool opened = false;
  std::string error;
  std::string format;
  double seconds = 0;
  double startSeconds = 0;
  std::vector<ProbedStream> streams;
  // A stream of this file; not of a temporary, which would leave it dangling.
  const ProbedStream* Find(const std::string& type) const&;
  const ProbedStream* Find(const std::string& type) const&& = delete;
  int Count(const std::string& type) const;
};

ProbedFile ProbeOutput(const std::string& path);

// A file read back packet by packet and decoded.
struct DecodedStream {
  std::string type;
  int packets = 0;
  int frames = 0;        // decoded pictures or sound frames
  int64_t samples = 0;   // decoded sound samples (per channel)
  int decodeErrors = 0;  // packets or frames the decoder refused
  int dtsNotRising = 0;  // packets whose dts is not above the previous one
  // Sign changes of the first channel in the first second of sound: twice
  // the pitch the sound starts with.
  int startCrossings = 0;
  std::string pixelFormat;
  std::string profile;
};

struct DecodedFile {
  bool opened = false;
  std::vector<DecodedStream> streams;
  // The first picture, scaled to RGB24 at its own size.
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  const DecodedStream* Find(const std::string& type) const&;
  const DecodedStream* Find(const std::string& type) const&& = delete;
  // Red, green and blue of the first picture at (x, y).
  struct Rgb {
    int r, g, b;
  };
  Rgb At(int x, int y) const;
};

DecodedFile DecodeOutput(const std::string& path);
// Seconds of sound the file decodes to, at its sound's rate; -1 without sound.
double DecodedSoundSeconds(const std::string& path);

}  // namespace orbanu::test
