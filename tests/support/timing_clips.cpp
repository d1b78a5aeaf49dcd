/*
 * Builds clips whose headers state impossible timing: a plain AVI or FLV of the asked length is
 * encoded from lavfi sources, then a few header bytes are overwritten. TimingInput picks the plain
 * clip by the case's TimingPatch and hands it to the matching patcher. The plain clip's name
 * depends only on the length, so every case of one length starts from the same file.
 */
#include "support/timing_clips.h"

#include <gtest/gtest.h>

#include "support/patched_media.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

std::string Media(const char* videoCodec, int seconds) {
  const std::string length = std::to_string(seconds);
  return "-f lavfi -i testsrc=size=160x120:rate=25 -f lavfi -i sine=sample_rate=44100 -t " + length + " -c:v " +
         videoCodec + " -c:a libmp3lame";
}

// Reads `bytes` bytes from `at` as a big-endian number, so 00 00 00 09 gives 9; bytes past the end
// are skipped, and a truncated field yields a smaller value instead of a read outside the string.
size_t BigEndian(const std::string& data, size_t at, size_t bytes) {
  size_t value = 0;
  for (size_t i = 0; i < bytes && at + i < data.size(); ++i) value = value << 8 | static_cast<uint8_t>(data[at + i]);
  return value;
}

// The first video tag's timestamp: its lower 24 bits after the tag's type
// and size, then its upper 8 bits. Tags follow the header (whose size is at
// 5) and the size of the tag before (4 bytes); each is 11 bytes, its data
// and the size of the tag again.
std::string WithFirstFlvPictureAt(const std::string& flv, uint32_t ms, const std::string& name) {
  std::string data = ReadFile(flv);
  size_t at = BigEndian(data, 5, 4) + 4;
  while (at + 11 <= data.size() && data[at] != 9) at += 11 + BigEndian(data, at + 1, 3) + 4;
  if (at + 11 > data.size()) {
    ADD_FAILURE() << "no video tag in " << flv;
    return {};
  }
  // With ms = 0x7FFFFFFF this writes FF FF FF into the 24-bit field and 7F into the extension
  // byte.
  data[at + 4] = static_cast<char>(ms >> 16);
  data[at + 5] = static_cast<char>(ms >> 8);
  data[at + 6] = static_cast<char>(ms);
  data[at + 7] = static_cast<char>(ms >> 24);
  const std::string path = MediaDir() + "/" + name;
  WriteFile(path, data);
  return path;
}

}  // namespace

const std::vector<TimingCase>& TimingCases() {
  static const std::vector<TimingCase> cases = {
      {"avi_pictures_scale_ffffffff", TimingPatch::kPictureTiming, 0xFFFFFFFF, 25},
      {"avi_pictures_scale_1000000_rate_1", TimingPatch::kPictureTiming, 1000000, 1},
      {"avi_pictures_scale_1000000_rate_25", TimingPatch::kPictureTiming, 1000000, 25},
      {"avi_sound_rate_ffffffff", TimingPatch::kSoundRate, 0, 0xFFFFFFFF},
      {"flv_first_picture_at_7fffffff_ms", TimingPatch::kFlvFirstPicture, 0, 0x7FFFFFFF},
  };
  return cases;
}

std::string TimingInput(const TimingCase& c, int seconds) {
  const std::string length = std::to_string(seconds) + "s";
  const std::string name = std::string("timing-") + c.name + "-" + length;
  if (c.patch == TimingPatch::kFlvFirstPicture) {
    const std::string made = MakeClipFromArgs("timing-plain-" + length + ".flv", Media("flv1", seconds));
    // An empty plain clip already carries its failure, so it is passed on unpatched; for this
    // patch c.rate holds the milliseconds.
    return made.empty() ? made : WithFirstFlvPictureAt(made, c.rate, name + ".flv");
  }
  const std::string made = MakeClipFromArgs("timing-plain-" + length + ".avi", Media("mpeg4", seconds));
  if (made.empty()) return made;
  // The sound's rate is the field four bytes past its scale; c.scale plays no part in this case.
  if (c.patch == TimingPatch::kSoundRate)
    return WithAviStreamHeaderField(made, "auds", kAviScale + 4, c.rate, name + ".avi");
  return WithAviStreamTiming(made, "vids", c.scale, c.rate, name + ".avi");
}

}  // namespace orbanu::test
