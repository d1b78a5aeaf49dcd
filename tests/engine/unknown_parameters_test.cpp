// A stream whose sample format stays unknown after the analysis (a WavPack
// correction file, whose blocks hold no samples; a WavPack whose blocks are
// damaged) never reaches a decoder or a filter: alone it is refused at the
// add, saying what is unknown; beside a video stream it is left out with
// one log line and the video converts. The filters refuse a format without
// a name rather than taking none.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/filter_graph.h"
#include "logged_engine.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"
#include "support/unreadable_media.h"

namespace orbanu::test {
namespace {

constexpr int kSeconds = 4;

std::string WavPackWithoutSamples() { return test::WavPackWithoutSamples(kSeconds); }

// Pictures beside such sound, in Matroska.
std::string VideoBesideIt() {
  const std::string sound = WavPackWithoutSamples();
  if (sound.empty()) return {};
  return MakeClipFromArgs("unknown-params-beside-video.mkv",
                          "-f lavfi -i testsrc=size=160x120:rate=25:duration=" + std::to_string(kSeconds) + " -i " +
                              sound + " -map 0:v -map 1:a -c:v mpeg4 -c:a copy");
}

struct Case {
  const char* name;
  std::string (*make)();
  bool alone;  // no other stream converts
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"sound_of_unknown_sample_format", WavPackWithoutSamples, true},
    {"sound_of_unknown_sample_format_beside_video", VideoBesideIt, false},
};

class UnknownSampleFormat : public ::testing::TestWithParam<Case> {};

TEST_P(UnknownSampleFormat, IsRefusedWithItsReasonOrLeftOut) {
  const Case& c = GetParam();
  const std::string in = c.make();
  ASSERT_FALSE(in.empty());
  LoggedEngine e;
  const std::string out = MakeFolder(std::string("unknown-params-") + c.name) + "/out.avi";
  const bool converted = e.Convert(in, out, QuickOptions());
  if (c.alone) {
    EXPECT_FALSE(converted);
    EXPECT_EQ(e.engine.LastErrKind(), ErrorKind::UnknownSampleFormat) << e.engine.LastErrMsg();
    EXPECT_NE(e.engine.LastErrMsg().find("sample format"), std::string::npos) << e.engine.LastErrMsg();
    return;
  }
  ASSERT_TRUE(converted) << e.engine.LastErrMsg();
  ASSERT_TRUE(e.end.Finished) << e.end.ExceptionMsg;
  EXPECT_EQ(e.LinesWith({"sample format", "left out"}), 1);
  const DecodedFile decoded = DecodeOutput(out);
  ASSERT_NE(decoded.Find("video"), nullptr);
  EXPECT_NEAR(decoded.Find("video")->frames, kSeconds * 25, 1);
  EXPECT_EQ(decoded.Find("audio"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Inputs, UnknownSampleFormat, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever reaches them, the filters refuse a format they cannot name.
TEST(UnknownSampleFormat, TheFiltersRefuseIt) {
  FilterSource source;
  source.timeBase = {1, 44100};
  source.sampleRate = 44100;
  source.channels = 2;
  source.pixelFormat = AV_SAMPLE_FMT_NONE;
  AudioPlan plan;
  plan.sampleRate = 44100;
  plan.channels = 2;
  FilterGraph graph;
  EXPECT_THROW(graph.BuildAudio(source, plan, AV_SAMPLE_FMT_FLTP), EngineError);
}

}  // namespace
}  // namespace orbanu::test
