// The catalog's texts and numbers read into a job's typed settings.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "catalog/rules/option_values.h"

namespace orbanu {
namespace {

TEST(OptionValuesTest, WholeNumbers) {
  const struct {
    const char* text;
    std::optional<int> number;
  } cases[] = {
      {"2", 2},           {" 44100 ", 44100}, {"+5", 5},         {"-1000", -1000},
      {"-2147483648", INT_MIN}, {"", std::nullopt}, {"AUTO", std::nullopt}, {"+-5", std::nullopt},
      {"1.5", std::nullopt}, {"12a", std::nullopt}, {"0x10", std::nullopt}, {"2147483648", std::nullopt},
      {"- 5", std::nullopt}, {"+", std::nullopt},
  };
  // Spaces around the digits and one leading plus sign are allowed; hex, decimals, trailing
  // letters, a lone sign and values beyond int such as 2147483648 give nullopt, while INT_MIN
  // itself still reads.
  for (const auto& c : cases) EXPECT_EQ(WholeNumber(c.text), c.number) << c.text;
}

TEST(OptionValuesTest, BitrateCellsThatMarkTheEnginesChoiceSetNone) {
  const struct {
    std::int32_t cell;
    std::optional<int> bitrate;
  } cases[] = {
      {-1, std::nullopt}, {-1000, std::nullopt}, {-2000, std::nullopt},
      {768000, 768000},   {1, 1},                {-2, -2},
  };
  // Only the cells -1, -1000 and -2000 mean the engine chooses; any other value, even a negative
  // one like -2, passes through unchanged.
  for (const auto& c : cases) EXPECT_EQ(BitrateOf(c.cell), c.bitrate) << c.cell;
}

TEST(OptionValuesTest, SampleRatesAndCodecs) {
  EXPECT_EQ(SampleRateOf("44100"), 44100);
  EXPECT_EQ(SampleRateOf("AUTO"), std::nullopt);
  // SampleRateOf treats "AUTO" in either case as no rate.
  EXPECT_EQ(SampleRateOf("auto"), std::nullopt);
  EXPECT_EQ(SampleRateOf(""), std::nullopt);
  EXPECT_EQ(CodecOf("AUTO"), "");
  EXPECT_EQ(CodecOf(""), "");
  EXPECT_EQ(CodecOf("libmp3lame"), "libmp3lame");
  // CodecOf maps only the uppercase "AUTO" to an empty codec, so lowercase "auto" is kept as a
  // codec name.
  EXPECT_EQ(CodecOf("auto"), "auto");
}

TEST(OptionValuesTest, TargetsAndNorms) {
  EXPECT_EQ(TargetTypeOf("vcd"), TTargetType::ttVCD);
  EXPECT_EQ(TargetTypeOf("svcd"), TTargetType::ttSVCD);
  EXPECT_EQ(TargetTypeOf("dvd"), TTargetType::ttDVD);
  // Empty text gives ttIgnore for a target and ntAuto for a norm, just as the disc rows that name
  // none are read.
  EXPECT_EQ(TargetTypeOf(""), TTargetType::ttIgnore);
  EXPECT_EQ(NormTypeOf("PAL"), TNormType::ntPAL);
  EXPECT_EQ(NormTypeOf("NTSC"), TNormType::ntNTSC);
  EXPECT_EQ(NormTypeOf(""), TNormType::ntAuto);
}

// x264 brings its default preset and drops a tag, whether the tag came
// before or after it; another codec keeps the tag and has no preset.
TEST(OptionValuesTest, CodecAndTagInEitherOrder) {
  const struct {
    const char* codec;
    std::string preset;
    std::string tag;
  } cases[] = {
      {"libx264", "libx264-default", ""},
      {"libxvid", "", "XVID"},
      {"", "", "XVID"},
  };
  for (const auto& c : cases) {
    TOutputOptions codecFirst;
    // VideoPreset starts as "x", so a codec that should clear the preset but leaves the old value
    // is caught.
    codecFirst.VideoPreset = "x";
    SetVideoCodec(codecFirst, c.codec);
    SetVideoTag(codecFirst, "XVID");
    TOutputOptions tagFirst;
    tagFirst.VideoPreset = "x";
    SetVideoTag(tagFirst, "XVID");
    SetVideoCodec(tagFirst, c.codec);
    // Both orders must end with the same codec, preset and tag.
    for (const TOutputOptions* o : {&codecFirst, &tagFirst}) {
      EXPECT_EQ(o->VideoCodec, c.codec);
      EXPECT_EQ(o->VideoPreset, c.preset) << c.codec;
      EXPECT_EQ(o->VideoTag, c.tag) << c.codec;
    }
  }
}

// A codec after x264 takes its preset away again.
TEST(OptionValuesTest, AnotherCodecAfterX264HasNoPreset) {
  TOutputOptions o;
  SetVideoCodec(o, "libx264");
  SetVideoCodec(o, "mpeg4");
  // Switching from libx264 to mpeg4 must clear the libx264-default preset instead of carrying it
  // over.
  EXPECT_EQ(o.VideoPreset, "");
}

}  // namespace
}  // namespace orbanu
