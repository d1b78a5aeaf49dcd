/*
 * Checks the two numeric codes that identify a format choice and the text code built from the six
 * option selectors. CategoryCode and FormatKey share one layout, the first number plus one times
 * 100 plus the format index, but CategoryCode takes a menu index and FormatKey a format-list key,
 * so one format has two different codes. OptionIndexCode joins the six selector indexes as
 * zero-padded two-digit fields, in the field order that OptionIndexField reports.
 */
#include <gtest/gtest.h>

#include <set>

#include "catalog/tables/catalog_types.h"
#include "catalog/rules/format_codes.h"
#include "support/code_positions.h"

namespace orbanu {
namespace {

TEST(FormatCodeRules, CategoryCodeUsesTheMenuIndex) {
  struct Case {
    int menuIndex, formatIndex, code;
  };
  // Each code is (menuIndex + 1) * 100 + formatIndex: menu 3, format 9 gives 400 + 9 = 409, and
  // menu 26, format 12 gives 2700 + 12 = 2712.
  const Case cases[] = {{0, 0, 100}, {0, 3, 103}, {3, 9, 409}, {11, 5, 1205}, {26, 12, 2712}};
  for (const Case& c : cases) {
    EXPECT_EQ(CategoryCode(c.menuIndex, c.formatIndex), c.code);
    // The CategoryChoice overload must give the same code as the two-integer form.
    EXPECT_EQ(CategoryCode(CategoryChoice{c.menuIndex, c.formatIndex}), c.code);
  }
}

TEST(FormatCodeRules, FormatKeyAndCategoryCodeOfOneFormatDiffer) {
  // Format 3 of "iPhone视频": menu index 0, FormatListKey 6.
  EXPECT_EQ(FormatKey(6, 3), 703);
  EXPECT_EQ(CategoryCode(0, 3), 103);
}

Selector S(int i) { return static_cast<Selector>(i); }

TEST(FormatCodeRules, OptionIndexCodeOrderAndTwoDigitFields) {
  SelectorIndexes indexes{};
  indexes[static_cast<int>(Selector::Resolution)] = 3;
  indexes[static_cast<int>(Selector::VideoBitrate)] = 4;
  indexes[static_cast<int>(Selector::AudioBitrate)] = 1;
  indexes[static_cast<int>(Selector::Aspect)] = 2;
  indexes[static_cast<int>(Selector::FrameRate)] = 5;
  indexes[static_cast<int>(Selector::SampleRate)] = 6;
  const std::string code = OptionIndexCode(indexes);
  // Fields follow the code order Resolution, VideoBitrate, AudioBitrate, Aspect, FrameRate,
  // SampleRate, not the order of the assignments above, so the indexes 3, 4, 1, 2, 5, 6 read
  // "030401020506".
  EXPECT_EQ(code, "030401020506");

  EXPECT_EQ(OptionIndexCode(SelectorIndexes{}), "000000000000");
  indexes[static_cast<int>(Selector::SampleRate)] = 10;
  indexes[static_cast<int>(Selector::Resolution)] = 9;
  // 9 is padded to "09" and 10 fills its two characters with no padding.
  EXPECT_EQ(OptionIndexCode(indexes), "090401020510");
}

TEST(FormatCodeRules, OneSelectorChangesOnlyItsOwnTwoCharacters) {
  struct Case {
    Selector selector;
    int index;
    const char* expected;
  };
  const Case cases[] = {
      {Selector::AudioBitrate, 12, "030412020506"},
      {Selector::Resolution, 0, "000401020506"},
      {Selector::VideoBitrate, 27, "032701020506"},
      {Selector::Aspect, 9, "030401090506"},
      {Selector::FrameRate, 11, "030401021106"},
      {Selector::SampleRate, 0, "030401020500"},
  };
  for (const Case& c : cases) {
    // Every case starts from the same baseline code "030401020506" and changes one selector, so a
    // move in any other field shows as a mismatch.
    SelectorIndexes indexes = testing::PositionsInCodeOrder({3, 4, 1, 2, 5, 6});
    indexes[static_cast<size_t>(c.selector)] = c.index;
    EXPECT_EQ(OptionIndexCode(indexes), c.expected);
  }
}

TEST(FormatCodeRules, EverySelectorHasItsOwnField) {
  std::set<int> fields;
  for (int s = 0; s < kSelectorCount; ++s) fields.insert(OptionIndexField(S(s)));
  // The six selectors must map to six distinct positions 0 to 5; two selectors sharing a field
  // would shrink the set.
  EXPECT_EQ(fields, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace orbanu
