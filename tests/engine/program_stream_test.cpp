// MPEG program stream outputs read back with rising timestamps in every
// stream, plain and as disc targets.

#include <gtest/gtest.h>

#include <string>

#include "engine_harness.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

// One output kind: its name names the test and the output file, ext is the file's extension, and
// set adjusts options already filled by InitOutputOptions and an AudioVolume of 256.
struct PsCase {
  const char* name;
  const char* ext;
  void (*set)(TOutputOptions&);
};

void PlainMpeg2Ac3(TOutputOptions& o) {
  o.VideoCodec = "mpeg2video";
  o.AudioCodec = "ac3";
  o.FrameSize = PictureSize{1280, 720};
  o.FrameRate = DecimalNumber{25, 0};
  o.VideoBitrate = 1200000;
  o.AudioBitrate = 192000;
  o.AudioSampleRate = 48000;
}
// No audio codec is set here, so the one InitOutputOptions leaves stands; only the audio bitrate
// changes.
void PlainMpeg1Mp2(TOutputOptions& o) {
  o.VideoCodec = "mpeg1video";
  o.FrameRate = DecimalNumber{25, 0};
  o.AudioBitrate = 128000;
}
// Only target and norm are set, as DvdPal does for the DVD case.
void VcdPal(TOutputOptions& o) {
  o.TargetType = TTargetType::ttVCD;
  o.NormType = TNormType::ntPAL;
}

class ProgramStream : public ::testing::TestWithParam<PsCase> {};

// Ten seconds of input at 48000 Hz; 250 pictures are those ten seconds at 25 a second, the rate
// each case sets or that the PAL norm gives.
TEST_P(ProgramStream, TimestampsRiseInEveryStream) {
  ClipSpec clip;
  clip.name = "ps-ten-seconds";
  clip.seconds = 10;
  clip.sampleRate = 48000;
  const std::string in = MakeClip(clip);
  ASSERT_FALSE(in.empty());
  TOutputOptions o;
  InitOutputOptions(o);
  o.AudioVolume = 256;
  GetParam().set(o);
  const std::string out = MakeFolder("program-stream") + "/" + GetParam().name + GetParam().ext;
  EngineHarness h;
  ASSERT_EQ(h.Add(in, out, o), 0);
  h.engine.Start(1);
  ASSERT_TRUE(h.WaitAllDone());
  ASSERT_TRUE(h.EndOf(0)->end.Finished) << h.EndOf(0)->end.ExceptionMsg;

  const DecodedFile f = DecodeOutput(out);
  ASSERT_NE(f.Find("video"), nullptr);
  ASSERT_NE(f.Find("audio"), nullptr);
  EXPECT_EQ(f.Find("video")->frames, 250);
  // Both counts must be zero in each stream except those typed "other".
  for (const DecodedStream& s : f.streams) {
    if (s.type == "other") continue;  // DVD navigation
    EXPECT_EQ(s.dtsNotRising, 0) << s.type;
    EXPECT_EQ(s.decodeErrors, 0) << s.type;
  }
}

// DvdPal comes from run_fixtures and writes a .vob.
INSTANTIATE_TEST_SUITE_P(Outputs, ProgramStream,
                         ::testing::Values(PsCase{"mpeg2_ac3", ".mpg", PlainMpeg2Ac3},
                                           PsCase{"mpeg1_mp2", ".mpg", PlainMpeg1Mp2},
                                           PsCase{"dvd_pal", ".vob", DvdPal}, PsCase{"vcd_pal", ".mpg", VcdPal}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
