// The typed values' readers and writers: a text of the value's form reads
// into it and writes back byte for byte; any other text reads as nothing.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/output_values.h"

namespace orbanu {
namespace {

TEST(OutputValuesTest, PictureSizes) {
  const struct {
    const char* text;
    std::optional<PictureSize> size;
  } cases[] = {
      {"1280*720", PictureSize{1280, 720}}, {"1280x720", PictureSize{1280, 720}},
      {"1280X720", PictureSize{1280, 720}}, {"0*5", std::nullopt},
      {"5*0", std::nullopt},                {"12*", std::nullopt},
      {"*12", std::nullopt},                {"a*b", std::nullopt},
      {"99999999999*2", std::nullopt},      {"2147483648*2", std::nullopt},
      {"-1*2", std::nullopt},               {" 1*2", std::nullopt},
      {"1*2*3", std::nullopt},              {"", std::nullopt},
      {"2147483647*1", PictureSize{2147483647, 1}},
  };
  // Two positive ints joined by "*", "x" or "X" read; a zero, a sign, a space, a third part or a
  // value above 2147483647 gives nullopt.
  for (const auto& c : cases) EXPECT_EQ(PictureSizeFromText(c.text), c.size) << c.text;
}

TEST(OutputValuesTest, DecimalNumbers) {
  const struct {
    const char* text;
    // A DecimalNumber holds the digits without the point and the count of fraction digits: "29.97"
    // is {2997, 2}, and "25.00" stays {2500, 2} so its trailing zeros can be written back.
    std::optional<DecimalNumber> number;
  } cases[] = {
      {"29.97", DecimalNumber{2997, 2}}, {"25.00", DecimalNumber{2500, 2}},
      {"25", DecimalNumber{25, 0}},      {"1", DecimalNumber{1, 0}},
      {"0.5", DecimalNumber{5, 1}},      {"23.976", DecimalNumber{23976, 3}},
      {".5", std::nullopt},              {"5.", std::nullopt},
      {"-1", std::nullopt},              {"0", std::nullopt},
      {"0.00", std::nullopt},            {"", std::nullopt},
      {"2.9.9", std::nullopt},           {"25 ", std::nullopt},
      {"29,97", std::nullopt},           {"99999999999", std::nullopt},
  };
  // Only digits with at most one inner point and a value above zero read; ".5", "5.", "0", "0.00",
  // a comma, a trailing space or too many digits give nullopt.
  for (const auto& c : cases) EXPECT_EQ(DecimalFromText(c.text), c.number) << c.text;
}

TEST(OutputValuesTest, AspectRatios) {
  const struct {
    const char* text;
    std::optional<AspectRatio> ratio;
  } cases[] = {
      {"16:9", AspectRatio{16, 9}}, {"4:3", AspectRatio{4, 3}}, {"37:20", AspectRatio{37, 20}},
      {"0:1", std::nullopt},        {"16:", std::nullopt},      {"16/9", std::nullopt},
      {"16*9", std::nullopt},       {"a:b", std::nullopt},      {"", std::nullopt},
      {"1.5:1", std::nullopt},
  };
  // Only a colon between two positive integers reads; a zero term, another separator or a decimal
  // term gives nullopt.
  for (const auto& c : cases) EXPECT_EQ(AspectRatioFromText(c.text), c.ratio) << c.text;
}

// Each writer gives back the text its reader read, in the one form the
// catalog writes: decimals as written, leading zeros of a fraction kept.
TEST(OutputValuesTest, WrittenTextsReadBackAsTheyWereRead) {
  for (const char* text : {"1280*720", "1*1", "2147483647*2147483647"}) {
    const auto size = PictureSizeFromText(text);
    ASSERT_TRUE(size) << text;
    // Only the "*" form round-trips; PictureSizeText writes "*" even for a size read from "x".
    EXPECT_EQ(PictureSizeText(*size), text);
  }
  // "0.05" reads as {5, 2} and must be written with its leading zero restored; "10.000001" is
  // {10000001, 6}.
  for (const char* text : {"29.97", "25.00", "25", "0.5", "0.05", "10.000001", "23.976", "2147483647"}) {
    const auto number = DecimalFromText(text);
    ASSERT_TRUE(number) << text;
    EXPECT_EQ(DecimalText(*number), text);
  }
  for (const char* text : {"16:9", "47:20", "1:1"}) {
    const auto ratio = AspectRatioFromText(text);
    ASSERT_TRUE(ratio) << text;
    EXPECT_EQ(AspectRatioText(*ratio), text);
  }
  // Reading "1280x720" and writing it back gives the "*" form, the only one the writer uses.
  EXPECT_EQ(PictureSizeText(*PictureSizeFromText("1280x720")), "1280*720");
}

}  // namespace
}  // namespace orbanu
