/*
 * Checks how the text shown in each of the six option selectors is written into its typed field of
 * a TOutputOptions record. ApplySelectorText handles one selector and reports whether its text
 * converted; ApplySelectorTexts applies all six and names a selector whose text failed, either
 * keeping that field and writing the others or refusing every write. Results are read back through
 * the job-list column text of each field, so the expectations are the strings the job list would
 * show.
 */
#include <gtest/gtest.h>

#include "catalog/rules/selector_text.h"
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
  // Every selector but SampleRate returns inside the switch; SampleRate breaks out, so the
  // function has a return on every path.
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
  // No list text produces these values, so a field still holding them shows that a rule did not
  // write it.
  o.FrameSize = PictureSize{7, 7};
  o.FrameRate = DecimalNumber{7, 3};
  o.FrameAspectRatio = AspectRatio{7, 7};
  o.VideoBitrate = o.AudioBitrate = o.AudioSampleRate = 7;
  return o;
}

// `selector`'s field of `from` into `to`.
void CopySelectorField(TOutputOptions& to, const TOutputOptions& from, Selector selector) {
  switch (selector) {
    // Used to undo exactly one selector's write, so the rest of the record can be compared with
    // Marked().
    case Selector::Resolution: to.FrameSize = from.FrameSize; return;
    case Selector::VideoBitrate: to.VideoBitrate = from.VideoBitrate; return;
    case Selector::FrameRate: to.FrameRate = from.FrameRate; return;
    case Selector::Aspect: to.FrameAspectRatio = from.FrameAspectRatio; return;
    case Selector::AudioBitrate: to.AudioBitrate = from.AudioBitrate; return;
    case Selector::SampleRate: to.AudioSampleRate = from.AudioSampleRate; return;
  }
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
  // Start from values no rule produces, so a rule that writes nothing shows.
  TOutputOptions record = Marked();
  // Every text must convert: the texts for no video or an automatic value give an empty column or
  // "-1", and "kbps" texts are multiplied by 1000, so "4.75 kbps" becomes 4750.
  EXPECT_TRUE(ApplySelectorText(record, c.selector, c.text)) << c.text;
  EXPECT_EQ(OptionColumnText(record, ColumnOf(c.selector)), c.columnText) << c.text;
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfText, SelectorTextRule, ::testing::ValuesIn(kTextCases));

TEST(SelectorTextRules, OneSelectorWritesOnlyItsOwnField) {
  for (int s = 0; s < kSelectorCount; ++s) {
    const Selector selector = static_cast<Selector>(s);
    TOutputOptions record = Marked();
    // The no-video text goes to every selector, audio ones included, to see which fields each
    // write reaches.
    ApplySelectorText(record, selector, "无视频");
    TOutputOptions others = record;
    // After the selector's own field is restored from Marked(), the whole record must equal
    // Marked(); any difference is a write to another field.
    CopySelectorField(others, Marked(), selector);
    EXPECT_EQ(others, Marked()) << "selector " << s << " changed another field of the record";
    for (int other = 0; other < kSelectorCount; ++other) {
      if (other == s) continue;
      // The column check repeats this per selector, so a failure names whose field moved.
      const int column = ColumnOf(static_cast<Selector>(other));
      EXPECT_EQ(OptionColumnText(record, column), OptionColumnText(Marked(), column))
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
    TOutputOptions settings;
    // Non-default starting values make any partial write visible in the comparison with before.
    settings.VideoBitrate = settings.AudioBitrate = 5;
    settings.FrameAspectRatio = AspectRatio{16, 9};
    const TOutputOptions before = settings;
    // An aspect text outside the modes is no failure: the rule keeps the field.
    EXPECT_EQ(ApplySelectorText(settings, c.selector, c.text), c.selector == Selector::Aspect)
        << c.text;
    // Whether the call returns true or false, the record must equal its copy taken before.
    EXPECT_EQ(settings, before) << c.text;
  }
}

TEST(SelectorTextRules, LargestBitrateThatFitsStillConverts) {
  TOutputOptions o;
  // 2147483.647 kbps is exactly 2147483647 bit/s, the int32 maximum, while 2147484 kbps would be
  // 2147484000 and is refused.
  EXPECT_TRUE(ApplySelectorText(o, Selector::AudioBitrate, "2147483.647 kbps"));
  EXPECT_TRUE(ApplySelectorText(o, Selector::VideoBitrate, "2147483 kbps"));
  EXPECT_EQ(o.AudioBitrate, 2147483647);
  EXPECT_EQ(o.VideoBitrate, 2147483000);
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
  TOutputOptions start;
  start.AudioBitrate = 64000;

  TOutputOptions kept = start;
  // The unconvertible audio bitrate is reported while the fields of the convertible texts, such as
  // FrameSize and FrameAspectRatio, are written and AudioBitrate keeps 64000.
  EXPECT_EQ(ApplySelectorTexts(kept, texts), Selector::AudioBitrate);
  EXPECT_EQ(kept.FrameSize, (PictureSize{320, 240}));
  EXPECT_EQ(kept.FrameAspectRatio, (AspectRatio{16, 9}));
  EXPECT_EQ(kept.AudioBitrate, 64000);

  TOutputOptions refused = start;
  EXPECT_EQ(ApplySelectorTexts(refused, texts, UnconvertibleText::Refuse), Selector::AudioBitrate);
  // Refuse leaves the record exactly as it started, although the other five texts would have
  // converted.
  EXPECT_EQ(refused, start);

  texts[static_cast<size_t>(Selector::AudioBitrate)] = "4.75 kbps";
  // With every text convertible, Refuse writes all six and reports nullopt; "816 kbps" becomes
  // 816000.
  EXPECT_EQ(ApplySelectorTexts(refused, texts, UnconvertibleText::Refuse), std::nullopt);
  EXPECT_EQ(refused.AudioBitrate, 4750);
  EXPECT_EQ(refused.VideoBitrate, 816000);
}

TEST(SelectorTextRules, AllSixTextsReachTheirFieldsAndNothingElse) {
  TOutputOptions settings;
  settings.VideoCodec = "libx264";
  settings.FileName = "/out/a.mp4";
  SelectorTexts texts;
  texts[static_cast<size_t>(Selector::Resolution)] = "320*240";
  texts[static_cast<size_t>(Selector::VideoBitrate)] = "816 kbps";
  texts[static_cast<size_t>(Selector::FrameRate)] = "23.98";
  texts[static_cast<size_t>(Selector::Aspect)] = "宽屏视频16:9模式";
  texts[static_cast<size_t>(Selector::AudioBitrate)] = "10.2 kbps";
  texts[static_cast<size_t>(Selector::SampleRate)] = "22050";
  // The return is ignored because all six texts convert; "23.98" reads as {2398, 2} and "10.2
  // kbps" as 10200.
  ApplySelectorTexts(settings, texts);

  TOutputOptions expected;
  expected.VideoCodec = "libx264";
  expected.FileName = "/out/a.mp4";
  expected.FrameSize = PictureSize{320, 240};
  expected.VideoBitrate = 816000;
  expected.FrameRate = DecimalNumber{2398, 2};
  expected.FrameAspectRatio = AspectRatio{16, 9};
  expected.AudioBitrate = 10200;
  expected.AudioSampleRate = 22050;
  // VideoCodec and FileName pass through untouched, and comparing the whole record shows that no
  // field outside the six was written.
  EXPECT_EQ(settings, expected);
}

}  // namespace
}  // namespace orbanu
