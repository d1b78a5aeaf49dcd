// Pictures larger than the output's encoder can encode are refused when the
// output is set, with the limit in the reason; pictures whose conversion
// takes more memory than the tasks may have are refused at the add, and
// tasks that do not fit side by side take turns. Inputs are a few pictures
// of one colour: large pictures in a small file.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/codec_support.h"
#include "engine/picture_limits.h"

#include "engine_harness.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr uint64_t kMiB = 1024ull * 1024;

// The address sanitizer's allocator keeps freed blocks in a quarantine and
// pads each block, and its shadow grows with the heap: the resident peak of
// an instrumented build is not the conversion's.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentPeakIsInstrumented = true;
#else
constexpr bool kResidentPeakIsInstrumented = false;
#endif

// Two pictures of one colour at width x height, lossless (FFV1 takes any
// size) or, for very large pictures, JPEG (made faster).
std::string PlainPictures(int width, int height, const std::string& codec = "ffv1") {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  return MakeClipFromArgs("plain-" + size + "-" + codec + ".mkv",
                          "-f lavfi -i color=c=blue:s=" + size + ":r=25:d=0.08 -c:v " + codec +
                              (codec == "mjpeg" ? " -pix_fmt yuvj420p" : ""));
}

int AddInput(EngineHarness& h, const std::string& input) {
  TInputOptions in;
  InitInputOptions(in);
  return h.engine.AddTask(input, in);
}

struct SizeCase {
  const char* label;
  int width, height;
  const char* ext;
  const char* encoder;
  const char* reason;  // in the refusal; empty: converts at that size
};

// Cases print as their label.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.label; }

class PictureSizeLimits : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PictureSizeLimits, RefusedWhenSetOrConvertedWhole) {
  const SizeCase& c = GetParam();
  const std::string folder = MakeFolder(std::string("size-") + c.label);
  const std::string output = folder + "/out" + c.ext;
  EngineHarness h;
  ASSERT_EQ(AddInput(h, PlainPictures(c.width, c.height)), 0) << h.engine.LastErrMsg();
  TOutputOptions o = QuickOptions();
  o.VideoCodec = c.encoder;
  const bool set = h.engine.SetOutputFile(0, output, o);
  if (*c.reason) {
    EXPECT_FALSE(set);
    EXPECT_NE(h.engine.LastErrMsg().find(c.reason), std::string::npos) << h.engine.LastErrMsg();
    return;
  }
  ASSERT_TRUE(set) << h.engine.LastErrMsg();
  h.engine.Start(1);
  ASSERT_TRUE(h.WaitAllDone());
  ASSERT_TRUE(h.EndOf(0)->end.Finished) << h.EndOf(0)->end.ExceptionMsg;
  const ProbedFile probed = ProbeOutput(output);
  ASSERT_NE(probed.Find("video"), nullptr);
  EXPECT_EQ(probed.Find("video")->width, c.width);
  EXPECT_EQ(probed.Find("video")->height, c.height);
  const DecodedFile decoded = DecodeOutput(output);
  const DecodedStream* video = decoded.Find("video");
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->frames, 2);
  EXPECT_EQ(video->decodeErrors, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureSizeLimits,
    ::testing::Values(SizeCase{"mpeg4_wide", 8200, 16, ".avi", "mpeg4", "at most 8191x8191"},
                      SizeCase{"xvid_wide", 8200, 16, ".avi", "libxvid", "at most 8191x8191"},
                      SizeCase{"xvid_high", 16, 8200, ".avi", "libxvid", "at most 8191x8191"},
                      SizeCase{"mpeg1_high", 16, 4100, ".mpg", "mpeg1video", "at most 4095x4095"},
                      SizeCase{"mpeg2_wide", 16400, 16, ".mpg", "mpeg2video", "at most 16383x16383"},
                      SizeCase{"mpeg2_4096", 4096, 16, ".mpg", "mpeg2video", "multiple of 4096"},
                      SizeCase{"x264_wide", 16400, 16, ".mkv", "libx264", "at most 16384x16384"},
                      SizeCase{"mpeg4_largest", 8190, 16, ".avi", "mpeg4", ""},
                      SizeCase{"mpeg2_wide_enough", 8200, 16, ".mpg", "mpeg2video", ""},
                      SizeCase{"x264_largest", 16384, 16, ".mkv", "libx264", ""}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.label); });

// 16000x16000 pictures kept at their size through x264 need far more than
// a machine of 16 GB can give; made small, they convert.
TEST(PictureMemory, HugePicturesAreRefusedAtTheAdd) {
  const std::string folder = MakeFolder("huge-pictures");
  EngineHarness h;
  h.engine.SetMemoryForTasks(12 * 1024 * kMiB);
  ASSERT_EQ(AddInput(h, PlainPictures(16000, 16000, "mjpeg")), 0) << h.engine.LastErrMsg();
  TOutputOptions keep = QuickOptions();
  keep.VideoCodec = "libx264";
  EXPECT_FALSE(h.engine.SetOutputFile(0, folder + "/keep.mkv", keep));
  EXPECT_NE(h.engine.LastErrMsg().find("16000x16000 to 16000x16000) needs about"), std::string::npos)
      << h.engine.LastErrMsg();
  TOutputOptions small = QuickOptions();
  small.FrameSize = PictureSize{320, 240};
  EXPECT_TRUE(h.engine.SetOutputFile(0, folder + "/small.avi", small)) << h.engine.LastErrMsg();
}

// Made small by x264, 16000x16000 pictures take less than a gigabyte: a
// machine of 10 GB (three quarters for the tasks) converts them.
TEST(PictureMemory, HugePicturesMadeSmallFitATenGigabyteMachine) {
  const std::string folder = MakeFolder("huge-made-small");
  EngineHarness h;
  h.engine.SetMemoryForTasks(7'500'000'000ull);
  ASSERT_EQ(AddInput(h, PlainPictures(16000, 16000, "mjpeg")), 0) << h.engine.LastErrMsg();
  TOutputOptions small = QuickOptions();
  small.VideoCodec = "libx264";
  small.FrameSize = PictureSize{320, 240};
  EXPECT_TRUE(h.engine.SetOutputFile(0, folder + "/small.mkv", small)) << h.engine.LastErrMsg();
}

VideoSummary VideoOf(int width, int height, bool decodedOneByOne = false) {
  VideoSummary video;
  video.present = true;
  video.width = width;
  video.height = height;
  video.decodedOneByOne = decodedOneByOne;
  return video;
}

// Four tasks started at once while the memory for the tasks holds two of
// them, paused once the tasks let in are held.
class MemoryTurns : public ::testing::Test {
 protected:
  void StartPaused() {
    const std::string input = SlowClip();  // 320x240, long enough to hold by a pause
    const uint64_t need = PictureMemory(VideoOf(320, 240), true, FindEncoderByName("mpeg4", AVMEDIA_TYPE_VIDEO),
                                        320, 240, CodecBudgetFor(4));
    h.engine.SetMemoryForTasks(need * 5 / 2);
    for (int i = 0; i < 4; ++i)
      ASSERT_EQ(h.Add(input, Output(i), QuickOptions()), i) << h.engine.LastErrMsg();
    h.engine.Start(4);
    h.engine.Pause();
    ASSERT_TRUE(h.DrainUntil(
        [&] { return h.engine.TasksRunning() > 0 && h.engine.TasksHeldByPause() == h.engine.TasksRunning(); }, 60s));
  }
  std::string Output(int task) const { return folder + "/out" + std::to_string(task) + ".avi"; }

  const std::string folder =
      MakeFolder(std::string("memory-turns-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  EngineHarness h;
};

// Two run; the others wait their turn, reporting nothing, then all convert.
TEST_F(MemoryTurns, FewerRunAtOnceAndTheOthersWaitThenAllConvert) {
  ASSERT_NO_FATAL_FAILURE(StartPaused());
  EXPECT_EQ(h.engine.TasksRunning(), 2);
  for (int waiting : {2, 3}) {
    EXPECT_EQ(h.ProgressCount(waiting), 0) << "task " << waiting;
    EXPECT_EQ(h.EndOf(waiting), nullptr) << "task " << waiting;
  }

  h.engine.Resume();
  ASSERT_TRUE(h.WaitAllDone());
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(h.EndOf(i)->end.Finished) << i << ": " << h.EndOf(i)->end.ExceptionMsg;
    const DecodedFile decoded = DecodeOutput(Output(i));
    const DecodedStream* video = decoded.Find("video");
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->frames, 125);
  }
}

// A stop reaches the tasks waiting for their turn too: every task ends,
// none finished, and nothing is written.
TEST_F(MemoryTurns, AStopEndsTheWaitingTasksToo) {
  ASSERT_NO_FATAL_FAILURE(StartPaused());
  h.engine.Stop(false);
  ASSERT_TRUE(h.WaitAllDone());
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(h.EndOf(i), nullptr) << i;
    EXPECT_FALSE(h.EndOf(i)->end.Finished) << i;
    EXPECT_FALSE(fs::exists(Output(i))) << i;
  }
  EXPECT_TRUE(fs::is_empty(folder));
}

// A task that needs more than the tasks may take even alone (here the
// memory was lowered after the add) is refused at Start with its reason,
// and the others still convert.
TEST(PictureMemory, ATaskThatCannotFitAloneIsRefusedAndTheOthersConvert) {
  const std::string folder = MakeFolder("memory-alone");
  EngineHarness h;
  ASSERT_EQ(h.Add(PlainPictures(1000, 1000), folder + "/large.avi", QuickOptions()), 0);
  ASSERT_EQ(h.Add(ShortClip(), folder + "/small.avi", QuickOptions()), 1);
  ASSERT_EQ(h.Add(ShortClip(), folder + "/small2.avi", QuickOptions()), 2);
  h.engine.SetMemoryForTasks(64 * kMiB);

  h.engine.Start(3);
  ASSERT_TRUE(h.WaitAllDone());
  const TTerminateInfo& large = h.EndOf(0)->end;
  EXPECT_FALSE(large.Finished);
  EXPECT_EQ(large.ExceptionKind, ErrorKind::OutOfMemory);
  EXPECT_NE(large.ExceptionMsg.find("(pictures of 1000x1000 to 1000x1000) needs about"), std::string::npos)
      << large.ExceptionMsg;
  EXPECT_NE(large.ExceptionMsg.find("conversions may take 64 MB in all"), std::string::npos) << large.ExceptionMsg;
  EXPECT_FALSE(fs::exists(folder + "/large.avi"));
  for (int i : {1, 2}) {
    ASSERT_TRUE(h.EndOf(i)->end.Finished) << h.EndOf(i)->end.ExceptionMsg;
    const DecodedFile decoded = DecodeOutput(folder + (i == 1 ? "/small.avi" : "/small2.avi"));
    ASSERT_NE(decoded.Find("video"), nullptr);
    EXPECT_EQ(decoded.Find("video")->frames, 25);
  }
}

struct PeakCase {
  const char* label;
  int width, height;
  const char* inputArgs;  // how the input is coded
  bool decodedOneByOne;   // as the input's summary says
  const char* encoder;
  const char* ext;
  int outWidth, outHeight;
  int atOnce = 1;  // copies converted side by side, sharing the cores
};

void PrintTo(const PeakCase& c, std::ostream* os) { *os << c.label; }

// The peak resident memory that `atOnce` conversions of `input` side by side
// add, in bytes, measured in a child process (the test program's own memory
// would count otherwise); -1 when a conversion fails.
long long PeakOfConversions(const std::string& input, const std::string& folder, const std::string& ext,
                            const TOutputOptions& options, int atOnce) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    long long peak = -1;
    {
      EngineHarness h;
      bool added = true;
      for (int i = 0; i < atOnce; ++i)
        added = added && h.Add(input, folder + "/out" + std::to_string(i) + ext, options) == i;
      if (added) {
        h.engine.Start(atOnce);
        bool finished = h.WaitAllDone();
        for (int i = 0; finished && i < atOnce; ++i) finished = h.EndOf(i)->end.Finished;
        if (finished) {
          getrusage(RUSAGE_SELF, &after);
          peak = (after.ru_maxrss - before.ru_maxrss) * 1024LL;
        }
      }
    }
    (void)!write(pipeEnds[1], &peak, sizeof peak);
    _exit(0);
  }
  close(pipeEnds[1]);
  long long peak = -1;
  if (child < 0 || read(pipeEnds[0], &peak, sizeof peak) != sizeof peak) peak = -1;
  close(pipeEnds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return peak;
}

class MemoryEstimate : public ::testing::TestWithParam<PeakCase> {};

// The estimate that decides what may convert at once stays above what the
// tasks really take, alone (with the most threads) and side by side (with
// their share of the cores).
TEST_P(MemoryEstimate, StaysAboveTheMeasuredPeak) {
  if (kResidentPeakIsInstrumented) GTEST_SKIP() << "the address sanitizer's memory counts in the resident peak";
  const PeakCase& c = GetParam();
  const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
  const std::string input = MakeClipFromArgs(std::string("peak-") + c.label + ".mkv",
                                             "-f lavfi -i testsrc2=s=" + size + ":r=25:d=2 " + c.inputArgs);
  TOutputOptions o = QuickOptions();
  o.VideoCodec = c.encoder;
  o.FrameSize = PictureSize{c.outWidth, c.outHeight};
  o.DisableAudio = true;
  const long long peak = PeakOfConversions(input, MakeFolder(std::string("peak-") + c.label), c.ext, o, c.atOnce);
  ASSERT_GT(peak, 0);

  const EncoderChoice encoder = FindEncoderByName(c.encoder, AVMEDIA_TYPE_VIDEO);
  ASSERT_TRUE(encoder.valid());
  const uint64_t estimate = static_cast<uint64_t>(c.atOnce) *
                            PictureMemory(VideoOf(c.width, c.height, c.decodedOneByOne), true, encoder, c.outWidth,
                                          c.outHeight, CodecBudgetFor(c.atOnce));
  EXPECT_LT(static_cast<uint64_t>(peak), estimate) << "peak " << MemoryText(static_cast<uint64_t>(peak))
                                                   << ", estimate " << MemoryText(estimate);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MemoryEstimate,
    ::testing::Values(PeakCase{"h264_to_x264", 1280, 720, "-c:v libx264 -preset veryfast", false, "libx264", ".mkv",
                               1280, 720},
                      PeakCase{"mjpeg_to_small_x264", 2400, 2400, "-c:v mjpeg -q:v 10 -pix_fmt yuvj420p", true,
                               "libx264", ".mkv", 320, 240},
                      PeakCase{"mjpeg_to_mpeg4", 2400, 2400, "-c:v mjpeg -q:v 10 -pix_fmt yuvj420p", true, "mpeg4",
                               ".avi", 2400, 2400},
                      PeakCase{"h264_to_wmv2", 1280, 720, "-c:v libx264 -preset veryfast", false, "wmv2", ".wmv",
                               1280, 720},
                      PeakCase{"h264_to_x264_two_at_once", 1280, 720, "-c:v libx264 -preset veryfast", false,
                               "libx264", ".mkv", 1280, 720, 2},
                      PeakCase{"h264_30_pictures_to_x264_eight_at_once", 1280, 720,
                               "-c:v libx264 -preset veryfast -frames:v 30", false, "libx264", ".mkv", 1280, 720, 8}),
    [](const ::testing::TestParamInfo<PeakCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orbanu::test
