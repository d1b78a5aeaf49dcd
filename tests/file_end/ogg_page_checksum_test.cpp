// The Ogg page checksum the engine checks a file's last pages by, and the
// tests' page edits set, agrees with every page FFmpeg's Ogg muxer writes:
// pages of pictures and of sound, full and partly filled, first and last.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "file_end/ogg_page.h"
#include "file_end/ogg_pages.h"
#include "support/patched_media.h"
#include "support/test_media.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

namespace orbanu::test {
namespace {

struct MuxedCase {
  const char* name;
  const char* args;  // for the ffmpeg tool
};

void PrintTo(const MuxedCase& c, std::ostream* out) { *out << c.name; }

class OggPageChecksumTest : public ::testing::TestWithParam<MuxedCase> {};

TEST_P(OggPageChecksumTest, AgreesWithEveryPageFFmpegsMuxerWrites) {
  const MuxedCase& c = GetParam();
  const std::string made = MakeClipFromArgs(std::string("checksum-") + c.name + ".ogg", c.args);
  ASSERT_FALSE(made.empty());
  const std::string data = ReadFile(made);
  const std::vector<size_t> pages = OggPageStarts(data);
  ASSERT_GT(pages.size(), 3u);
  ASSERT_EQ(pages.back() + OggPageSize(data, pages.back()), data.size()) << "the file is all pages";
  for (const size_t at : pages) {
    SCOPED_TRACE(at);
    const auto* page = reinterpret_cast<const unsigned char*>(data.data()) + at;
    const size_t size = OggPageSize(data, at);
    EXPECT_EQ(OggPageChecksum(page, size), AV_RL32(page + 22));
    // The field itself counts as zero, whatever it holds.
    std::string changed(data, at, size);
    AV_WL32(changed.data() + 22, ~AV_RL32(page + 22));
    EXPECT_EQ(OggPageChecksum(reinterpret_cast<const unsigned char*>(changed.data()), size), AV_RL32(page + 22));
    // Any other byte changed changes it.
    changed[size - 1] = static_cast<char>(changed[size - 1] ^ 0x01);
    EXPECT_NE(OggPageChecksum(reinterpret_cast<const unsigned char*>(changed.data()), size), AV_RL32(page + 22));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Muxed, OggPageChecksumTest,
    ::testing::Values(
        MuxedCase{"theora_vorbis", "-f lavfi -i testsrc=size=160x120:rate=25:duration=2 -f lavfi -i sine=duration=2 "
                                   "-c:v libtheora -c:a libvorbis"},
        MuxedCase{"opus", "-f lavfi -i sine=sample_rate=48000:duration=3 -c:a libopus"},
        MuxedCase{"flac", "-f lavfi -i sine=sample_rate=44100:duration=2 -c:a flac"}),
    [](const ::testing::TestParamInfo<MuxedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
