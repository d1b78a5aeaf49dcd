// An OpenDML AVI (past 1 GB, of several RIFF lists) cut at the start of
// one of its later lists ends where a whole file would: only the pictures
// that its dmlh header counts, past those its first list holds, show the
// cut. The fixture is a small AVI of the ffmpeg tool whose OpenDML header
// and picture stream's length state twice the pictures it holds, as such a
// file cut after its first list does; a dmlh count of the pictures held,
// or of none, shows no cut. ffmpeg's writer counts MPEG sound's chunks
// in dmlh beside the pictures.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "container_edits.h"
#include "engine_harness.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/patched_media.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

constexpr int kPictures = 100;  // four seconds at 25 a second

struct Case {
  const char* name;
  uint32_t dmlhPictures;
  bool mpegSound;  // MP3 beside the pictures, its chunks counted in dmlh
  bool endsEarly;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class OpenDml : public ::testing::TestWithParam<Case> {};

TEST_P(OpenDml, EndsEarlyWhereItsHeaderCountsMorePicturesThanItsRiffListsHold) {
  const Case& c = GetParam();
  const std::string pictures = "-f lavfi -i testsrc2=size=160x128:rate=25:duration=4 -c:v mpeg4";
  const std::string made = c.mpegSound ? MakeClipFromArgs("odml-4s-mp3.avi", pictures + " -f lavfi -i sine=duration=4 -c:a libmp3lame")
                                       : MakeClipFromArgs("odml-4s.avi", pictures);
  ASSERT_FALSE(made.empty());
  std::string avi = ReadFile(made);
  const uint32_t soundChunks = c.mpegSound ? AviStreamLength(avi, "auds") : 0;
  ASSERT_TRUE(!c.mpegSound || soundChunks > 0);
  ASSERT_TRUE(StateOpenDmlFrames(avi, c.dmlhPictures == 0 ? 0 : c.dmlhPictures + soundChunks, 2 * kPictures));
  const std::string folder = MakeFolder(std::string("odml-") + c.name);
  const std::string input = folder + "/in.avi";
  WriteFile(input, avi);

  EngineHarness h;
  const std::string output = folder + "/out.mp4";
  const TTerminateInfo* end = h.ConvertFinished(input, output, QuickOptions());
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->EndedEarly, c.endsEarly) << end->ConvertedDuration << " of " << end->StatedDuration << " us";
  EXPECT_NEAR(end->ConvertedDuration / 1e6, 4, 0.1);
  EXPECT_NEAR(end->StatedDuration / 1e6, 8, 0.1);
  const DecodedFile out = DecodeOutput(output);
  const DecodedStream* video = out.Find("video");
  ASSERT_NE(video, nullptr);
  EXPECT_NEAR(video->frames, kPictures, 1);
}

const Case kCases[] = {
    {"counts_twice_the_pictures", 2 * kPictures, false, true},
    {"counts_the_pictures_held", kPictures, false, false},
    {"counts_none", 0, false, false},
    {"counts_twice_the_pictures_and_the_sound", 2 * kPictures, true, true},
    {"counts_the_pictures_and_the_sound_held", kPictures, true, false},
};

INSTANTIATE_TEST_SUITE_P(Counts, OpenDml, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
