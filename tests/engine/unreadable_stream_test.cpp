// A file with one stream that cannot be read beside one that can: an MKV
// whose Vorbis track lost its setup (its CodecPrivate made a Void element
// of the same size), an MP4 whose H.264 setup box is renamed `free` (the
// analysis of the whole file fails on it), one whose setup box is zeroed
// (its pictures give no format). The add takes each, the probe says which
// stream is left out and why, one log line names it, and the run converts
// the other stream whole.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "logged_engine.h"
#include "media/probe/ff_probe.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"
#include "support/unreadable_media.h"

namespace orbanu::test {
namespace {

struct Case {
  const char* name;
  std::string (*make)();
  bool videoLeftOut;  // else the sound is
  ErrorKind why;
  const char* stream;  // as the log line names it
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"mkv_sound_setup_voided", MkvSoundSetupVoided, false, ErrorKind::Damaged, "stream 1 (audio, vorbis)"},
    {"mp4_picture_setup_renamed_free", Mp4PictureSetupRenamedFree, true, ErrorKind::Damaged, "stream 0 (video, h264)"},
    {"mp4_picture_setup_zeroed", Mp4PictureSetupZeroed, true, ErrorKind::UnknownPixelFormat, "stream 0 (video, h264)"},
};

class UnreadableStream : public ::testing::TestWithParam<Case> {};

TEST_P(UnreadableStream, TheProbeTakesTheFileAndSaysWhatIsLeftOut) {
  const Case& c = GetParam();
  const std::string in = c.make();
  ASSERT_FALSE(in.empty());
  TAVProbe probe;
  ASSERT_TRUE(probe.LoadFile(in)) << probe.LastErrMsg();
  ASSERT_EQ(probe.LeftOut().size(), 1u);
  EXPECT_EQ(probe.LeftOut()[0].video, c.videoLeftOut);
  EXPECT_EQ(probe.LeftOut()[0].why, c.why) << probe.LeftOut()[0].line;
}

TEST_P(UnreadableStream, TheOtherStreamConvertsWhole) {
  const Case& c = GetParam();
  const std::string in = c.make();
  ASSERT_FALSE(in.empty());
  LoggedEngine e;
  const std::string out = MakeFolder(std::string("unreadable-") + c.name) + "/out.avi";
  ASSERT_TRUE(e.Convert(in, out, QuickOptions())) << e.engine.LastErrMsg();
  ASSERT_TRUE(e.end.Finished) << e.end.ExceptionMsg;
  EXPECT_EQ(e.LinesWith({c.stream, "left out"}), 1);

  const DecodedFile decoded = DecodeOutput(out);
  if (c.videoLeftOut) {
    EXPECT_EQ(decoded.Find("video"), nullptr);
    ASSERT_NE(decoded.Find("audio"), nullptr);
    EXPECT_NEAR(DecodedSoundSeconds(out), kUnreadableSeconds, 0.1);
  } else {
    EXPECT_EQ(decoded.Find("audio"), nullptr);
    ASSERT_NE(decoded.Find("video"), nullptr);
    EXPECT_EQ(decoded.Find("video")->frames, kUnreadableSeconds * kUnreadablePictureRate);
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, UnreadableStream, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
