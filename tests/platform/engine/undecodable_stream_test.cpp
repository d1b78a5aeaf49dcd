// An input with one stream in a coding that nothing here decodes (a
// Matroska track of an unknown codec) beside one that decodes: the add
// takes it, one log line says which stream is left out, and the run
// converts the other stream, as the preview plays it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "output_probe.h"
#include "platform/logger/ff_logger.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

// Both generated sources last this long, so the kept stream is expected to hold 75 pictures at 25
// fps or 3 s of sound.
constexpr double kSeconds = 3;

// Which track's codec id is made unknown, and which streams the output must still carry.
struct Case {
  const char* name;
  const char* unknownCodecId;  // the track made unknown
  bool videoLeft;              // the output's
  bool soundLeft;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// One plain clip serves both cases; each case then gets its own copy with the chosen track's codec
// id rewritten. An empty path from a failed make passes through, so the caller's ASSERT catches
// it.
std::string MkvWithUnknownTrack(const Case& c) {
  const std::string seconds = std::to_string(static_cast<int>(kSeconds));
  const std::string made =
      MakeClipFromArgs("undecodable-plain.mkv", "-f lavfi -i testsrc=size=160x120:rate=25:duration=" + seconds +
                                                    " -f lavfi -i sine=sample_rate=44100:duration=" + seconds +
                                                    " -c:v mpeg4 -c:a pcm_s16le");
  return made.empty() ? made
                      : WithUnknownMkvCodec(made, c.unknownCodecId, std::string("undecodable-") + c.name + ".mkv");
}

class UndecodableStream : public ::testing::TestWithParam<Case> {};

TEST_P(UndecodableStream, IsLeftOutWithOneLogLine) {
  const Case& c = GetParam();
  const std::string in = MkvWithUnknownTrack(c);
  ASSERT_FALSE(in.empty());
  NoticeQueue queue;
  TFFLogger logger(queue);
  std::vector<std::string> lines;
  // Only messages containing "left out" are kept, so other log output does not change the count.
  logger.OnLog = [&](uint32_t, TLogLevel, const std::string& msg) {
    if (msg.find("left out") != std::string::npos) lines.push_back(msg);
  };
  TFFmpegEngine engine(queue, &logger);
  TInputOptions input;
  InitInputOptions(input);
  ASSERT_EQ(engine.AddTask(in, input), 0) << engine.LastErrMsg();
  TOutputOptions output = QuickOptions();
  ASSERT_TRUE(engine.SetOutputFile(0, MakeFolder(std::string("undecodable-set-") + c.name) + "/out.avi", output))
      << engine.LastErrMsg();
  // The logger writes into the same queue as the engine, so lines are counted only after the queue
  // is drained.
  queue.Drain();
  // Exactly one: the add and SetOutputFile together must name the left-out stream once, not once
  // per step.
  EXPECT_EQ(lines.size(), 1u);
}

TEST_P(UndecodableStream, TheOtherStreamConverts) {
  const Case& c = GetParam();
  const std::string in = MkvWithUnknownTrack(c);
  ASSERT_FALSE(in.empty());
  const std::string out = MakeFolder(std::string("undecodable-") + c.name) + "/out.avi";
  EngineHarness h;
  ASSERT_EQ(h.Add(in, out, QuickOptions()), 0);
  h.engine.Start(1);
  ASSERT_TRUE(h.WaitAllDone());
  const Notice* end = h.EndOf(0);
  ASSERT_NE(end, nullptr);
  ASSERT_TRUE(end->end.Finished) << end->end.ExceptionMsg;
  // The run must cover the whole stated duration; on failure, the converted and stated durations
  // are printed.
  EXPECT_FALSE(end->end.EndedEarly) << end->end.ConvertedDuration << " of " << end->end.StatedDuration;

  const DecodedFile decoded = DecodeOutput(out);
  // Presence is compared with the case's expectation, so a stream that appears when it should be
  // left out fails as well.
  ASSERT_EQ(decoded.Find("video") != nullptr, c.videoLeft);
  if (c.videoLeft) {
    EXPECT_NEAR(decoded.Find("video")->frames, kSeconds * 25, 1);
  }
  ASSERT_EQ(decoded.Find("audio") != nullptr, c.soundLeft);
  if (c.soundLeft) {
    EXPECT_NEAR(DecodedSoundSeconds(out), kSeconds, 0.1);
  }
}

// Each codec id is the Matroska id of a track the plain clip really carries (mpeg4 video,
// pcm_s16le sound), so only that track becomes undecodable.
const Case kCases[] = {
    {"unknown_video_beside_pcm_sound", "V_MPEG4/ISO/ASP", false, true},
    {"unknown_sound_beside_video", "A_PCM/INT/LIT", true, false},
};

INSTANTIATE_TEST_SUITE_P(Inputs, UndecodableStream, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
