// What the engine says when a setting or an input cannot be taken as it
// stands: a start time past the end, more channels than the encoder takes, a
// frame size no picture can have, an input that ends before its stated
// duration.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "logged_engine.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

TEST(ClearMessages, StartTimePastTheEndSaysSo) {
  LoggedEngine e;
  TOutputOptions options = QuickOptions();
  options.TimeStart = 5'000'000;  // the clip has 1 s
  ASSERT_TRUE(e.Convert(ShortClip(), MakeFolder("past-end") + "/out.avi", options)) << e.engine.LastErrMsg();
  EXPECT_FALSE(e.end.Finished);
  EXPECT_NE(e.end.ExceptionMsg.find("start time 00:00:05.00 is past the end"), std::string::npos)
      << e.end.ExceptionMsg;
}

TEST(ClearMessages, FrameSizeThatNoPictureHasIsRefusedWithTheReason) {
  EngineHarness h;
  TInputOptions in;
  InitInputOptions(in);
  ASSERT_EQ(h.engine.AddTask(ShortClip(), in), 0);
  for (const PictureSize size : {PictureSize{2147483647, 2}, PictureSize{2, 2147483647}, PictureSize{100000, 100000}}) {
    const std::string text = PictureSizeText(size);
    TOutputOptions options = QuickOptions();
    options.FrameSize = size;
    EXPECT_FALSE(h.engine.SetOutputFile(0, MakeFolder("huge") + "/out.avi", options)) << text;
    EXPECT_NE(h.engine.LastErrMsg().find("is too large"), std::string::npos) << h.engine.LastErrMsg();
    EXPECT_NE(h.engine.LastErrMsg().find(text), std::string::npos) << h.engine.LastErrMsg();
    EXPECT_EQ(h.engine.LastErrKind(), ErrorKind::PictureTooLarge);
  }
}

struct ChannelCase {
  const char* label;
  int inputChannels;
  std::optional<int> asked;  // AudioChannels; none: not set
  const char* ext;
  const char* codec;
  int want;
};

class ChannelFit : public ::testing::TestWithParam<ChannelCase> {};

// More channels than the encoder takes convert with as many as it takes,
// and one log line says so.
TEST_P(ChannelFit, FitsTheEncoderAndSaysSoOnce) {
  const ChannelCase& c = GetParam();
  ClipSpec clip;
  clip.name = std::string("channels-") + std::to_string(c.inputChannels);
  clip.video = false;
  clip.channels = c.inputChannels;
  LoggedEngine e;
  TOutputOptions options;
  InitOutputOptions(options);
  options.AudioCodec = c.codec;
  options.AudioChannels = c.asked;
  const std::string out = MakeFolder(std::string("fit-") + c.label) + "/out" + c.ext;
  ASSERT_TRUE(e.Convert(MakeClip(clip), out, options)) << e.engine.LastErrMsg();
  ASSERT_TRUE(e.end.Finished) << e.end.ExceptionMsg;
  const ProbedFile f = ProbeOutput(out);
  ASSERT_NE(f.Find("audio"), nullptr) << f.error;
  EXPECT_EQ(f.Find("audio")->channels, c.want);
  const int asked = c.asked.value_or(c.inputChannels);
  EXPECT_EQ(e.LinesWith({"does not accept", (std::to_string(asked) + " channels").c_str()}), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Encoders, ChannelFit,
    ::testing::Values(ChannelCase{"wma_from_7_1", 8, std::nullopt, ".wma", "wmav2", 2},
                      ChannelCase{"wma_asked_64", 2, 64, ".wma", "wmav2", 2},
                      ChannelCase{"flac_asked_64", 2, 64, ".flac", "flac", 8}),
    [](const ::testing::TestParamInfo<ChannelCase>& info) { return std::string(info.param.label); });

TEST(ClearMessages, InputEndingBeforeItsStatedDurationFinishesWithOneWarning) {
  // Its index is at the front, so the cut leaves a file that claims 6 s.
  ClipSpec clip;
  clip.name = "cut-front";
  clip.ext = ".mp4";
  clip.seconds = 6;
  clip.audioArgs = "-c:a aac";
  clip.muxerArgs = "-movflags +faststart";
  std::ifstream whole(MakeClip(clip), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(whole)), {});
  bytes.resize(bytes.size() * 3 / 10);
  const std::string folder = MakeFolder("cut-front");
  WriteFile(folder + "/cut.mp4", bytes);

  LoggedEngine e;
  ASSERT_TRUE(e.Convert(folder + "/cut.mp4", folder + "/out.avi", QuickOptions())) << e.engine.LastErrMsg();
  ASSERT_TRUE(e.end.Finished) << e.end.ExceptionMsg;
  EXPECT_EQ(e.LinesWith({"ms before its stated duration of 00:00:06.00", "The input ends at 00:00:0"}), 1);

  LoggedEngine whole6;
  ASSERT_TRUE(whole6.Convert(MakeClip(clip), folder + "/whole.avi", QuickOptions()));
  EXPECT_EQ(whole6.LinesWith({"before its stated duration"}), 0);
}

// The end notice of a file cut short says so and how much was converted;
// the conversion is kept.
TEST(ClearMessages, EndNoticeOfAFileCutShortSaysHowMuchWasConverted) {
  struct Case {
    const char* name;
    const char* ext;
    const char* muxerArgs;
    int tenths;  // of the file kept
    bool early;
  };
  const Case cases[] = {
      {"mp4_half", ".mp4", "-movflags +faststart", 5, true},
      {"mkv_third", ".mkv", "", 3, true},
      {"mp4_whole", ".mp4", "-movflags +faststart", 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClipSpec clip;
    clip.name = std::string("cut-4s") + c.ext;
    clip.ext = c.ext;
    clip.seconds = 4;
    clip.audioArgs = "-c:a aac";
    clip.muxerArgs = c.muxerArgs;
    std::string bytes = ReadFile(MakeClip(clip));
    bytes.resize(bytes.size() * static_cast<size_t>(c.tenths) / 10);
    const std::string folder = MakeFolder(std::string("cut-") + c.name);
    WriteFile(folder + "/cut" + c.ext, bytes);

    LoggedEngine e;
    ASSERT_TRUE(e.Convert(folder + "/cut" + c.ext, folder + "/out.avi", QuickOptions())) << e.engine.LastErrMsg();
    ASSERT_TRUE(e.end.Finished) << e.end.ExceptionMsg;
    EXPECT_EQ(e.end.EndedEarly, c.early);
    if (!c.early) continue;
    EXPECT_NEAR(e.end.StatedDuration, 4'000'000, 100'000);
    const ProbedFile out = ProbeOutput(folder + "/out.avi");
    ASSERT_TRUE(out.opened) << out.error;
    EXPECT_GT(e.end.ConvertedDuration, 0);
    EXPECT_LT(e.end.ConvertedDuration, e.end.StatedDuration * c.tenths / 10 + 500'000);
    EXPECT_NEAR(e.end.ConvertedDuration / 1e6, out.seconds, 0.2);
  }
}

}  // namespace
}  // namespace orbanu::test
