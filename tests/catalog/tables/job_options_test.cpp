// The numbers of a job's option texts.

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "catalog/tables/job_options.h"

namespace orbanu {
namespace {

// WholeNumber accepts one optional sign and surrounding spaces, and reaches INT_MIN. It rejects
// empty text, fractions, hex, trailing letters, a lone sign, a space after the sign and
// 2147483648, which is past INT_MAX.
TEST(JobOptionsTest, WholeNumbers) {
  const struct {
    const char* text;
    std::optional<int> number;
  } cases[] = {
      {"2", 2},           {" 44100 ", 44100}, {"+5", 5},         {"-1000", -1000},
      {"-2147483648", INT_MIN}, {"", std::nullopt}, {"AUTO", std::nullopt}, {"+-5", std::nullopt},
      {"1.5", std::nullopt}, {"12a", std::nullopt}, {"0x10", std::nullopt}, {"2147483648", std::nullopt},
      {"- 5", std::nullopt}, {"+", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeNumber(c.text), c.number) << c.text;
}

}  // namespace
}  // namespace orbanu
