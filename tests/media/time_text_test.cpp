// Times and spans as messages write them: rounded to the nearest shown
// digit, never cut.

#include "media/time_text.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace orbanu {
namespace {

TEST(TimeText, RoundsToTheNearestShownDigit) {
  const struct {
    int64_t us;
    const char* duration;
  } durations[] = {
      {0, "00:00:00.00"},
      {4999, "00:00:00.00"},
      {5000, "00:00:00.01"},
      {3599994999, "00:59:59.99"},
      {3599995000, "01:00:00.00"},  // the rounding carries into the hour
      {-1, "unknown"},
  };
  for (const auto& d : durations) EXPECT_EQ(DurationText(d.us), d.duration) << d.us;

  const struct {
    int64_t us;
    const char* span;
  } spans[] = {{1499, "1 ms"}, {1500, "2 ms"}};
  for (const auto& s : spans) EXPECT_EQ(SpanText(s.us), s.span) << s.us;
}

}  // namespace
}  // namespace orbanu
