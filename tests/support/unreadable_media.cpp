/*
 * Encodes a small clip, finds the structure holding one stream's setup or samples, rewrites it in
 * place without changing the file's length, and writes the result under a new name in MediaDir.
 * Both MP4 variants start from one plain file located by SetupBox. Failed records a non-fatal test
 * failure and returns an empty path; an empty result from MakeClipFromArgs is passed through as it
 * is.
 */
#include "support/unreadable_media.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/patched_media.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

std::string Made(const char* name, const std::string& codecs) {
  const std::string seconds = std::to_string(kUnreadableSeconds);
  return MakeClipFromArgs(name, "-f lavfi -i testsrc=size=160x120:rate=" + std::to_string(kUnreadablePictureRate) +
                                    ":duration=" + seconds + " -f lavfi -i sine=sample_rate=44100:duration=" +
                                    seconds + " " + codecs);
}

std::string Written(const std::string& name, const std::string& data) {
  const std::string path = MediaDir() + "/" + name;
  WriteFile(path, data);
  return path;
}

std::string Failed(const std::string& what) {
  ADD_FAILURE() << what;
  return {};
}

// Where the H.264 setup box of the plain MP4 is, with its data; npos when
// it has none.
size_t SetupBox(std::string& data) {
  const std::string made = Made("unreadable-plain.mp4", "-c:v libx264 -c:a aac");
  if (made.empty()) return std::string::npos;
  data = ReadFile(made);
  const size_t at = data.find("avcC");
  // The four bytes before the type hold the box size, so a match nearer the start than that is
  // refused.
  return at >= 4 ? at : std::string::npos;
}

}  // namespace

std::string MkvSoundSetupVoided() {
  const std::string made = Made("unreadable-plain.mkv", "-c:v mpeg4 -c:a libvorbis");
  if (made.empty()) return {};
  std::string data = ReadFile(made);
  // CodecPrivate (ID 63 A2) after the track's CodecID.
  const size_t at = data.find("\x63\xA2", data.find("A_VORBIS"));
  if (at == std::string::npos || at + 11 > data.size()) return Failed("no CodecPrivate after A_VORBIS in " + made);
  const auto first = static_cast<uint8_t>(data[at + 2]);
  int sizeBytes = 1;
  while (sizeBytes < 8 && !(first & (0x80 >> (sizeBytes - 1)))) ++sizeBytes;
  uint64_t size = first & (0xFF >> sizeBytes);
  for (int i = 1; i < sizeBytes; ++i) size = size << 8 | static_cast<uint8_t>(data[at + 2 + i]);
  // Void (ID EC) takes a byte less: its size a byte more.
  const int newBytes = sizeBytes + 1;
  // The same size, one byte longer, with the length marker for the new width: size 5 in two bytes
  // becomes 0x40 0x05. The one-byte ID plus this field ends where the two-byte ID and the old
  // field did, so the Void spans exactly the old element.
  uint64_t coded = size | uint64_t{1} << (7 * newBytes);
  data[at] = '\xEC';
  for (int i = newBytes; i >= 1; --i, coded >>= 8) data[at + i] = static_cast<char>(coded & 0xFF);
  return Written("unreadable-sound-setup-void.mkv", data);
}

std::string Mp4PictureSetupRenamedFree() {
  std::string data;
  const size_t at = SetupBox(data);
  if (at == std::string::npos) return Failed("no avcC box");
  // Only the type changes; the size stays, so the box keeps its length and everything after it
  // stays in place.
  data.replace(at, 4, "free");
  return Written("unreadable-avcc-free.mp4", data);
}

std::string Mp4PictureSetupZeroed() {
  std::string data;
  const size_t at = SetupBox(data);
  if (at == std::string::npos) return Failed("no avcC box");
  // The box size is big-endian and counts its 8-byte header, so a box of 40 has its 32 bytes after
  // the type zeroed.
  const size_t box = static_cast<size_t>(static_cast<uint8_t>(data[at - 4])) << 24 |
                     static_cast<uint8_t>(data[at - 3]) << 16 | static_cast<uint8_t>(data[at - 2]) << 8 |
                     static_cast<uint8_t>(data[at - 1]);
  if (box < 8 || at - 4 + box > data.size()) return Failed("an avcC box of a wrong size");
  data.replace(at + 4, box - 8, box - 8, '\0');
  return Written("unreadable-avcc-zeroed.mp4", data);
}

std::string WavPackWithoutSamples(int seconds) {
  const std::string made = MakeClipFromArgs("unknown-params-plain-" + std::to_string(seconds) + ".wv",
                                            "-f lavfi -i sine=duration=" + std::to_string(seconds) +
                                                " -ac 2 -c:a wavpack");
  if (made.empty()) return {};
  std::string data = ReadFile(made);
  int renamed = 0;
  for (size_t block = data.find("wvpk"); block != std::string::npos; block = data.find("wvpk", block + 1)) {
    // The block size is little-endian and counts what follows the block's first 8 bytes.
    const size_t end = block + 8 +
                       (static_cast<uint8_t>(data[block + 4]) | static_cast<uint8_t>(data[block + 5]) << 8 |
                        static_cast<uint8_t>(data[block + 6]) << 16 |
                        static_cast<size_t>(static_cast<uint8_t>(data[block + 7])) << 24);
    // Sub-blocks after the 32-byte header: an id, then the size in words
    // (three bytes of it for a large one).
    for (size_t at = block + 32; at + 2 <= end && end <= data.size();) {
      const uint8_t id = static_cast<uint8_t>(data[at]);
      const bool large = id & 0x80;
      const size_t words = large ? (static_cast<uint8_t>(data[at + 1]) | static_cast<uint8_t>(data[at + 2]) << 8 |
                                    static_cast<size_t>(static_cast<uint8_t>(data[at + 3])) << 16)
                                 : static_cast<uint8_t>(data[at + 1]);
      if ((id & 0x3F) == 0x0A) {  // the packed samples
        // Keeps the id's two top bits, the large-size flag among them, so the sub-block's length
        // still reads the same.
        data[at] = static_cast<char>((id & 0xC0) | 0x0E);
        ++renamed;
      }
      // Sizes count 16-bit words: a small sub-block of 3 words advances 2 + 6 = 8 bytes.
      at += (large ? 4 : 2) + 2 * words;
    }
  }
  // With no packed samples renamed, the file would decode as before, so this is a failure.
  if (renamed == 0) return Failed("no packed samples in " + made);
  return Written("unknown-params-no-samples-" + std::to_string(seconds) + ".wv", data);
}

}  // namespace orbanu::test
