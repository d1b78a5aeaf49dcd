/*
 * Checks that SecToDate prints seconds as hours:minutes:seconds and that SizeToMB prints bytes as
 * megabytes with at most two decimals and no trailing zeros.
 */
#include "job_rows/job_text.h"

#include <gtest/gtest.h>

namespace orbanu {
namespace {

TEST(JobTextTest, SecToDate) {
  const struct {
    int64_t sec;
    const char* text;
  } cases[] = {
      {0, "00:00:00"},     {59, "00:00:59"},     {61, "00:01:01"},   {3599, "00:59:59"},
      {3600, "01:00:00"},  {86399, "23:59:59"},  {90000, "25:00:00"}, {90061, "25:01:01"},
      {360000, "100:00:00"},
  };
  // Hours do not wrap at a day: 90061 s is 25 h 1 min 1 s, giving "25:01:01", and 360000 s needs
  // three hour digits.
  for (const auto& c : cases) EXPECT_EQ(SecToDate(c.sec), c.text) << c.sec;
}

TEST(JobTextTest, SizeToMBRoundsHalvesToEven) {
  const struct {
    int64_t bytes;
    const char* text;
  } cases[] = {
      {0, "0MB"},           {131072, "0.12MB"},     {393216, "0.38MB"},
      {1048576, "1MB"},     {1572864, "1.5MB"},     {1234567, "1.18MB"},
      {5242, "0MB"},        {5243, "0.01MB"},       {1073741824, "1024MB"},
      {10485760, "10MB"},   {1101004, "1.05MB"},
  };
  // Exact halves go to the even digit: 131072 bytes is 0.125 MB, giving "0.12", while 393216 is
  // 0.375, giving "0.38"; 5243 bytes lies just above 0.005 MB and so gives "0.01".
  for (const auto& c : cases) EXPECT_EQ(SizeToMB(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace orbanu
