// The pane's numbers: seconds in the log and the slider's arithmetic.

#include <gtest/gtest.h>

#include <clocale>

#include "preview/preview_numbers.h"

namespace orbanu {
namespace {

TEST(PreviewNumbers, SecondsHaveTwoDecimalsAndAPointInAnyLocale) {
  // The current locale's name is copied into a std::string because the pointer setlocale returns
  // may be overwritten by the next setlocale call.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // a comma locale, where installed
  // Durations are in microseconds: 95500000 / 1000000 = 95.5 seconds, printed as "95.50" with a
  // point even under a locale whose decimal mark is a comma.
  EXPECT_EQ(FileOpenLine(95500000, 640, 360), "duration: 95.50, frame size: 640x360");
  // A -1 duration is -0.000001 seconds, which rounds to "-0.00"; a -1 width and height are printed
  // as they are.
  EXPECT_EQ(FileOpenLine(-1, -1, -1), "duration: -0.00, frame size: -1x-1");
  EXPECT_EQ(SecondsText(0), "0.00");
  // Restores the saved locale so later tests in the same process format numbers as before.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

// One row of the slider table: a position and duration in microseconds, the slider's maximum, and
// the value SliderValueFor must give.
struct SliderCase {
  const char* name;
  int64_t pts;
  int64_t duration;
  int max;
  int value;
};

class SliderValue : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderValue, FollowsThePosition) {
  const SliderCase& c = GetParam();
  EXPECT_EQ(SliderValueFor(c.pts, c.duration, c.max), c.value);
}

// Worked example for Truncated: 42500000 * 256 / 100000000 = 108.8, which is cut to 108. For
// HoursInSixtyFourBits, 14400000000 * 256 overflows 32 bits, and 4/5 of 256 = 204.8 gives 204. A
// negative position, or a duration of -1 or 0, gives -1.
INSTANTIATE_TEST_SUITE_P(
    Reports, SliderValue,
    ::testing::Values(SliderCase{"Truncated", 42500000, 100000000, 256, 108},
                      SliderCase{"AtTheEnd", 100000000, 100000000, 256, 256},
                      SliderCase{"AtTheStart", 0, 100000000, 256, 0},
                      SliderCase{"NegativeStays", -1, 100000000, 256, -1},
                      SliderCase{"NoLengthStays", 5000000, -1, 256, -1},
                      SliderCase{"StillPictureStays", 5000000, 0, 256, -1},
                      SliderCase{"HoursInSixtyFourBits", 4 * 3600000000LL, 5 * 3600000000LL, 256, 204}),
    [](const auto& info) { return std::string(info.param.name); });

// The target is duration * value / max: 100000000 * 128 / 256 = 50000000, and 5000000 * 192 / 256
// = 3750000.
TEST(SeekTarget, IsTheSlidersShareOfTheDuration) {
  EXPECT_EQ(SeekTargetFor(100000000, 128, 256), 50000000);
  EXPECT_EQ(SeekTargetFor(100000000, 256, 256), 100000000);
  EXPECT_EQ(SeekTargetFor(5000000, 192, 256), 3750000);
  EXPECT_EQ(SeekTargetFor(-1, 128, 256), 0);  // the player clamps a negative target to the start
}

}  // namespace
}  // namespace orbanu
