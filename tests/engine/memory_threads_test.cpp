// A task's memory estimate follows the codec threads it gets: tasks that
// share the cores hold fewer pictures each, so more of them fit at once.
// The peaks are those measured with the conversion driver on 8 cores
// (H.264 to x264 at the same size, the driver's own memory taken off).

#include <gtest/gtest.h>

#include <ostream>

#include "engine/codec_support.h"
#include "engine/picture_limits.h"
#include "media/codec_threads.h"

namespace orbanu {
namespace {

constexpr uint64_t kMiB = 1024ull * 1024;
constexpr int kCores = 8;

uint64_t X264Estimate(int width, int height, int atOnce) {
  VideoSummary input;
  input.present = true;
  input.width = width;
  input.height = height;
  const EncoderChoice x264 = FindEncoderByName("libx264", AVMEDIA_TYPE_VIDEO);
  EXPECT_TRUE(x264.valid());
  return PictureMemory(input, true, x264, width, height, CodecBudgetFor(atOnce, kCores));
}

struct PeakCase {
  const char* label;
  int width, height;
  int atOnce;
  uint64_t measuredMiB;  // one task's share of the measured peak
};

void PrintTo(const PeakCase& c, std::ostream* os) { *os << c.label; }

class X264MemoryPerTask : public testing::TestWithParam<PeakCase> {};

// Above the measured peak, so that the tasks let in together fit; and not
// so far above it that runs which fit are held back.
TEST_P(X264MemoryPerTask, StaysAboveTheMeasuredPeakAndNearIt) {
  const PeakCase& c = GetParam();
  const uint64_t estimate = X264Estimate(c.width, c.height, c.atOnce);
  const uint64_t peak = c.measuredMiB * kMiB;
  EXPECT_GT(estimate, peak + peak / 10) << MemoryText(estimate);
  EXPECT_LT(estimate, peak * 8 / 5) << MemoryText(estimate);
}

INSTANTIATE_TEST_SUITE_P(Cases, X264MemoryPerTask,
                         testing::Values(PeakCase{"hd720_alone", 1280, 720, 1, 189},
                                         PeakCase{"hd720_two_at_once", 1280, 720, 2, 124},
                                         PeakCase{"hd720_four_at_once", 1280, 720, 4, 104},
                                         PeakCase{"hd720_eight_at_once", 1280, 720, 8, 83},
                                         PeakCase{"hd720_thirty_two_at_once", 1280, 720, 32, 81},
                                         PeakCase{"hd1080_alone", 1920, 1080, 1, 405},
                                         PeakCase{"hd1080_two_at_once", 1920, 1080, 2, 264},
                                         PeakCase{"hd1080_four_at_once", 1920, 1080, 4, 221},
                                         PeakCase{"hd1080_eight_at_once", 1920, 1080, 8, 176}),
                         [](const testing::TestParamInfo<PeakCase>& info) { return std::string(info.param.label); });

// Eight 1280x720 x264 tasks at once in a control group of 2 GiB (of which
// three quarters are for the tasks) all run side by side.
TEST(X264Memory, EightTasksOf720pFitTheTasksShareOfTwoGigabytes) {
  EXPECT_LE(8 * X264Estimate(1280, 720, 8), 2048 * kMiB / 4 * 3);
}

}  // namespace
}  // namespace orbanu
