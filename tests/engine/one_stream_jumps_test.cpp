// An Ogg whose sound pages jump back while its pictures run on in order
// converts to as long as it is: the jumps are the sound's damage, not a
// break of the input's clock, so the pictures keep their times and the log
// says the damaged sound was skipped.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include "logged_engine.h"
#include "file_end/ogg_pages.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

constexpr double kSeconds = 4;
constexpr int kRate = 44100;

// A copy of the Ogg `in` in which every other Vorbis page past 1.5 s claims
// to end 1 s earlier than it does; empty, with a failure, when fewer than
// ten pages were moved.
std::string WithSoundPagesBack(const std::string& in, const std::string& name) {
  std::string data = ReadFile(in);
  auto* bytes = reinterpret_cast<unsigned char*>(data.data());
  std::set<uint32_t> vorbis;
  int pages = 0;
  int moved = 0;
  for (size_t at = 0; at + 27 <= data.size();) {
    if (std::memcmp(bytes + at, "OggS", 4) != 0) {
      ADD_FAILURE() << "no Ogg page at " << at << " of " << in;
      return {};
    }
    unsigned char* page = bytes + at;
    const int segments = page[26];
    size_t size = 27 + segments;
    for (int i = 0; i < segments; ++i) size += page[27 + i];
    int64_t granule = 0;
    std::memcpy(&granule, page + 6, 8);
    uint32_t serial = 0;
    std::memcpy(&serial, page + 14, 4);
    if ((page[5] & 2) && std::memcmp(page + 27 + segments, "\x01vorbis", 7) == 0) vorbis.insert(serial);
    if (vorbis.count(serial) && granule > kRate * 3 / 2 && ++pages % 2 == 0) {
      granule -= kRate;
      std::memcpy(page + 6, &granule, 8);
      SetOggPageCrc(data, at);
      ++moved;
    }
    at += size;
  }
  if (moved < 10) {
    ADD_FAILURE() << "only " << moved << " sound pages moved in " << in;
    return {};
  }
  const std::string path = MediaDir() + "/" + name;
  std::ofstream(path, std::ios::binary) << data;
  return path;
}

TEST(OneStreamJumps, SoundPagesJumpingBackAreTheSoundsDamage) {
  const std::string made = MakeClipFromArgs(
      "pages.ogg", "-f lavfi -i testsrc=size=160x120:rate=25 -f lavfi -i sine=sample_rate=44100 -t 4 "
                   "-c:v libtheora -q:v 5 -c:a libvorbis -page_duration 100000");
  ASSERT_FALSE(made.empty());
  const std::string in = WithSoundPagesBack(made, "pages-back.ogg");
  ASSERT_FALSE(in.empty());
  const std::string out = MakeFolder("pages-back") + "/out.avi";
  LoggedEngine e;
  ASSERT_TRUE(e.Convert(in, out, QuickOptions())) << e.engine.LastErrMsg();
  ASSERT_TRUE(e.end.Finished) << e.end.ExceptionMsg;
  EXPECT_FALSE(e.end.EndedEarly);

  const DecodedFile decoded = DecodeOutput(out);
  ASSERT_NE(decoded.Find("video"), nullptr);
  EXPECT_NEAR(decoded.Find("video")->frames, kSeconds * 25, 3);
  EXPECT_LT(ProbeOutput(out).seconds, kSeconds + 0.5);
  EXPECT_NEAR(DecodedSoundSeconds(out), kSeconds, 0.3);
  EXPECT_EQ(e.LinesWith({"Damaged", "sound", "skipped"}), 1);
}

}  // namespace
}  // namespace orbanu::test
