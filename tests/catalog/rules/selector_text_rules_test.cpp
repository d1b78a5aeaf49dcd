#include <gtest/gtest.h>

#include "catalog/rules/selector_text.h"
#include "catalog/tables/job_options.h"
#include "job_rows/job_columns.h"
#include "job_rows/option_column_text.h"

namespace orbanu {
namespace {

struct TextCase {
  Selector selector;
  const char* text;
  const char* columnText;  // the engine's field afterwards, as its job-list column shows it
};

// The job-list column of the engine's field that a selector sets.
int ColumnOf(Selector selector) {
  switch (selector) {
    case Selector::Resolution: return colFrameSize;
    case Selector::VideoBitrate: return colVideoBitrate;
    case Selector::FrameRate: return colFrameRate;
    case Selector::Aspect: return colAspectRatio;
    case Selector::AudioBitrate: return colAudioBitrate;
    case Selector::SampleRate: break;
  }
  return colSampleRate;
}

// A record whose six selector fields hold values no selector gives.
TOutputOptions Marked() {
  TOutputOptions o;
  o.FrameSize = o.FrameRate = o.FrameAspectRatio = "x";
  o.VideoBitrate = o.AudioBitrate = o.AudioSampleRate = 7;
  return o;
}

// Every special text of the lists, the units, and numbers with decimals.
const TextCase kTextCases[] = {
    {Selector::Resolution, "保持原分辨率", ""},
    {Selector::Resolution, "该格式无视频", ""},
    {Selector::Resolution, "640*480", "640*480"},
    {Selector::Resolution, "1920*1080", "1920*1080"},
    {Selector::VideoBitrate, "无视频", "-1"},
    {Selector::VideoBitrate, "1200 kbps", "1200000"},
    {Selector::VideoBitrate, "8 kbps", "8000"},
    {Selector::FrameRate, "保持原帧速率", ""},
    {Selector::FrameRate, "无视频", ""},
    {Selector::FrameRate, "29.97", "29.97"},
    {Selector::FrameRate, "25.00", "25.00"},
    {Selector::FrameRate, "15", "15"},
    {Selector::Aspect, "保持原视频模式", ""},
    {Selector::Aspect, "普通视频4:3模式", "4:3"},
    {Selector::Aspect, "宽屏视频16:9模式", "16:9"},
    {Selector::Aspect, "宽屏视频37:20模式", "37:20"},
    {Selector::Aspect, "宽屏视频47:20模式", "47:20"},
    {Selector::Aspect, "无视频", ""},
    {Selector::AudioBitrate, "128 kbps", "128000"},
    {Selector::AudioBitrate, "4.75 kbps", "4750"},
    {Selector::AudioBitrate, "5.15 kbps", "5150"},
    {Selector::AudioBitrate, "5.9 kbps", "5900"},
    {Selector::AudioBitrate, "7.95 kbps", "7950"},
    {Selector::AudioBitrate, "12.2 kbps", "12200"},
    {Selector::AudioBitrate, "自动音频比特率", "-1"},
    {Selector::SampleRate, "44100", "44100"},
    {Selector::SampleRate, "8000", "8000"},
    {Selector::SampleRate, "自动音频采样率", "-1"},
};

class SelectorTextRule : public ::testing::TestWithParam<TextCase> {};

TEST_P(SelectorTextRule, ConvertsIntoTheEnginesField) {
  const TextCase& c = GetParam();
  JobSettings settings;
  // Start from values no rule produces, so a rule that writes nothing shows.
  settings.Video_FrameSize = settings.Video_FrameRate = "x";
  settings.Video_FrameAspectRatio = settings.Video_AudioSampleRate = "x";
  settings.Video_VideoBitrate = settings.Video_AudioBitrate = 7;
  ApplySelectorText(settings, c.selector, c.text);
  TOutputOptions record = Marked();
  TakeSelectorValue(record, settings, c.selector);
  EXPECT_EQ(OptionColumnText(record, ColumnOf(c.selector)), c.columnText) << c.text;
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfText, SelectorTextRule, ::testing::ValuesIn(kTextCases));

TEST(SelectorTextRules, OneSelectorWritesOnlyItsOwnField) {
  for (int s = 0; s < kSelectorCount; ++s) {
    const Selector selector = static_cast<Selector>(s);
    JobSettings settings;
    ApplySelectorText(settings, selector, "无视频");
    TOutputOptions record = Marked();
    TakeSelectorValue(record, settings, selector);
    TOutputOptions others = record;
    TakeSelectorValue(others, JobSettings{}, selector);
    TOutputOptions expected = Marked();
    TakeSelectorValue(expected, JobSettings{}, selector);
    EXPECT_EQ(others, expected) << "selector " << s << " changed another field of the record";
    for (int other = 0; other < kSelectorCount; ++other) {
      if (other == s) continue;
      const int column = ColumnOf(static_cast<Selector>(other));
      EXPECT_EQ(OptionColumnText(OutputRecordFrom(settings), column), OptionColumnText(OutputRecordFrom({}), column))
          << "selector " << s << " changed selector " << other;
    }
  }
}

TEST(SelectorTextRules, TextsThatDoNotConvertLeaveTheFieldAlone) {
  struct Case {
    Selector selector;
    const char* text;
  };
  const Case cases[] = {
      {Selector::VideoBitrate, "1200"},         // no unit
      {Selector::VideoBitrate, "12.5 kbps"},    // video bitrates are whole numbers
      {Selector::VideoBitrate, " kbps"},
      {Selector::AudioBitrate, "1.2345 kbps"},  // not a whole number of bit/s
      {Selector::AudioBitrate, "abc kbps"},
      {Selector::VideoBitrate, "2147484 kbps"},   // beyond 32 bits once in bit/s
      {Selector::AudioBitrate, "2147483.648 kbps"},
      {Selector::VideoBitrate, ""},               // an empty selector
      {Selector::Aspect, "宽屏视频"},
  };
  for (const Case& c : cases) {
    JobSettings settings;
    settings.Video_VideoBitrate = settings.Video_AudioBitrate = 5;
    settings.Video_FrameAspectRatio = "16:9";
    const JobSettings before = settings;
    // An aspect text outside the modes is no failure: the rule keeps the field.
    EXPECT_EQ(ApplySelectorText(settings, c.selector, c.text), c.selector == Selector::Aspect)
        << c.text;
    EXPECT_EQ(settings, before) << c.text;
  }
}

TEST(SelectorTextRules, LargestBitrateThatFitsStillConverts) {
  EXPECT_EQ(AudioBitrateFromText("2147483.647 kbps"), 2147483647);
  EXPECT_EQ(VideoBitrateFromText("2147483 kbps"), 2147483000);
}

// A text that does not convert, late in the order: KeepField writes the
// others, Refuse writes none; both name the selector.
TEST(SelectorTextRules, UnconvertibleTextKeepsItsFieldOrRefusesAll) {
  SelectorTexts texts;
  texts[static_cast<size_t>(Selector::Resolution)] = "320*240";
  texts[static_cast<size_t>(Selector::FrameRate)] = "25.00";
  texts[static_cast<size_t>(Selector::VideoBitrate)] = "816 kbps";
  texts[static_cast<size_t>(Selector::SampleRate)] = "44100";
  texts[static_cast<size_t>(Selector::AudioBitrate)] = "lots kbps";
  texts[static_cast<size_t>(Selector::Aspect)] = "宽屏视频16:9模式";
  JobSettings start;
  start.Video_AudioBitrate = 64000;

  JobSettings kept = start;
  EXPECT_EQ(ApplySelectorTexts(kept, texts), Selector::AudioBitrate);
  EXPECT_EQ(kept.Video_FrameSize, "320*240");
  EXPECT_EQ(kept.Video_FrameAspectRatio, "16:9");
  EXPECT_EQ(kept.Video_AudioBitrate, 64000);

  JobSettings refused = start;
  EXPECT_EQ(ApplySelectorTexts(refused, texts, UnconvertibleText::Refuse), Selector::AudioBitrate);
  EXPECT_EQ(refused, start);

  texts[static_cast<size_t>(Selector::AudioBitrate)] = "4.75 kbps";
  EXPECT_EQ(ApplySelectorTexts(refused, texts, UnconvertibleText::Refuse), std::nullopt);
  EXPECT_EQ(refused.Video_AudioBitrate, 4750);
  EXPECT_EQ(refused.Video_VideoBitrate, 816000);
}

TEST(SelectorTextRules, AllSixTextsReachTheirFieldsAndNothingElse) {
  JobSettings settings;
  settings.Video_VideoCodec = "libx264";
  settings.Video_OutPutFileName = "/out/a.mp4";
  SelectorTexts texts;
  texts[static_cast<size_t>(Selector::Resolution)] = "320*240";
  texts[static_cast<size_t>(Selector::VideoBitrate)] = "816 kbps";
  texts[static_cast<size_t>(Selector::FrameRate)] = "23.98";
  texts[static_cast<size_t>(Selector::Aspect)] = "宽屏视频16:9模式";
  texts[static_cast<size_t>(Selector::AudioBitrate)] = "10.2 kbps";
  texts[static_cast<size_t>(Selector::SampleRate)] = "22050";
  ApplySelectorTexts(settings, texts);

  JobSettings expected;
  expected.Video_VideoCodec = "libx264";
  expected.Video_OutPutFileName = "/out/a.mp4";
  expected.Video_FrameSize = "320*240";
  expected.Video_VideoBitrate = 816000;
  expected.Video_FrameRate = "23.98";
  expected.Video_FrameAspectRatio = "16:9";
  expected.Video_AudioBitrate = 10200;
  expected.Video_AudioSampleRate = "22050";
  EXPECT_EQ(settings, expected);
}

}  // namespace
}  // namespace orbanu
