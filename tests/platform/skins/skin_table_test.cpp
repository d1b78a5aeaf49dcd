/*
 * Fixes the skin table. For each index it checks the display name and file name and the look
 * SkinTheme gives that skin. It also checks what lookups return outside the table, and how
 * StoredSkin::Interpret turns the stored text into a start-up decision. Looks are fetched by name
 * through IndexOf, so each skin is checked against its own expected values whatever its position.
 */
#include <gtest/gtest.h>

#include "platform/skins/skin_table.h"
#include "platform/skins/skin_theme.h"

namespace orbanu {
namespace {

TEST(SkinTable, NamesAndFilesByIndex) {
  const struct {
    const char* name;
    const char* file;
  } expected[] = {
      {"蓝色Office2010", "Office2010_Blue.skn"}, {"银色Office2010", "Office2010_Silver.skn"},
      {"黑色Office2010", "Office2010_Black.skn"}, {"典雅绿色", "1111LightBusiness2.skn"},
      {"典雅粉色", "1111LightBusiness3.skn"},     {"典雅蓝色", "1111LightBusiness.skn"},
      {"经典灰色", "Animate2.skn"},               {"经典蓝色", "Animate3.skn"},
      {"蓝色平面", "Animate.skn"},                {"灰色平面", "Corner.skn"},
      {"深灰色皮肤", "SmartStyle_Silver.skn"},
  };
  // The count is asserted first so that the per-index loop cannot read past the expected array.
  ASSERT_EQ(SkinTable::kCount, 11);
  ASSERT_EQ(SkinTable::Names().size(), 11);
  for (int i = 0; i < SkinTable::kCount; ++i) {
    EXPECT_EQ(SkinTable::Name(i), QString::fromUtf8(expected[i].name)) << i;
    EXPECT_EQ(SkinTable::FileName(i), QString::fromUtf8(expected[i].file)) << i;
    // IndexOf must undo Name for every entry.
    EXPECT_EQ(SkinTable::IndexOf(QString::fromUtf8(expected[i].name)), i);
    EXPECT_EQ(SkinTable::Names().at(i), SkinTable::Name(i));
  }
}

// Each skin, found by its name, has its own look: its selection colour,
// its corners, its sheen and whether it is dark tell every skin apart.
TEST(SkinTable, EachNamedSkinHasItsOwnLook) {
  const struct {
    const char* name;
    const char* accent;
    int radius;
    bool glossy;
    bool dark;
  } expected[] = {
      {"蓝色Office2010", "#f8cf6a", 3, true, false}, {"银色Office2010", "#7eb4ea", 3, true, false},
      {"黑色Office2010", "#f5b03c", 3, true, true},  {"典雅绿色", "#6bb454", 6, false, false},
      {"典雅粉色", "#dc6a9c", 6, false, false},      {"典雅蓝色", "#4d94e0", 6, false, false},
      {"经典灰色", "#0a246a", 1, false, false},      {"经典蓝色", "#316ac5", 3, true, false},
      {"蓝色平面", "#1f7ae0", 0, false, false},      {"灰色平面", "#6e7781", 0, false, false},
      {"深灰色皮肤", "#3c9be0", 4, true, true},
  };
  // Accent colour, corner radius, glossiness and darkness together tell each skin apart.
  for (const auto& skin : expected) {
    const int index = SkinTable::IndexOf(QString::fromUtf8(skin.name));
    ASSERT_GE(index, 0) << skin.name;
    const SkinTheme& look = SkinTheme::At(index);
    EXPECT_EQ(look.accent, QColor(QLatin1String(skin.accent))) << skin.name;
    EXPECT_EQ(look.radius, skin.radius) << skin.name;
    EXPECT_EQ(look.glossy, skin.glossy) << skin.name;
    EXPECT_EQ(look.dark, skin.dark) << skin.name;
  }
  // Outside the table, the built-in skin's look.
  EXPECT_EQ(SkinTheme::At(-1).accent, SkinTheme::At(SkinTable::kBuiltInIndex).accent);
}

TEST(SkinTable, OutsideTheTableThereIsNoSkin) {
  // Name and FileName return empty text for any index outside 0 to 10.
  for (int index : {-1, 11, 100}) {
    EXPECT_FALSE(SkinTable::InRange(index));
    EXPECT_TRUE(SkinTable::Name(index).isEmpty());
    EXPECT_TRUE(SkinTable::FileName(index).isEmpty());
  }
  // Only an exact full name matches; a fragment or empty text gives -1.
  EXPECT_EQ(SkinTable::IndexOf(QStringLiteral("蓝色")), -1);
  EXPECT_EQ(SkinTable::IndexOf(QString()), -1);
  // The built-in skin (index 1) and the default written for a missing value (index 0) are
  // different entries.
  EXPECT_EQ(SkinTable::Name(SkinTable::kBuiltInIndex), QStringLiteral("银色Office2010"));
  EXPECT_EQ(SkinTable::Name(SkinTable::kDefaultIndex), QStringLiteral("蓝色Office2010"));
}

TEST(StoredSkin, WhatStartUpDoesWithTheStoredText) {
  const struct {
    const char* stored;
    std::optional<int> select;
    bool writeDefault;
  } cases[] = {
      // Missing: the default skin is applied and stored.
      {"Error", 0, true},
      {"", 0, true},
      {"   ", 0, true},
      // Whole numbers of the table are applied, nothing is written.
      {"0", 0, false},
      {"4", 4, false},
      {"10", 10, false},
      {"07", 7, false},
      {"+3", 3, false},
      {"$A", 10, false},
      {"0x2", 2, false},
      // Other numbers change nothing.
      {"11", std::nullopt, false},
      {"-1", std::nullopt, false},
      {"4294967296", std::nullopt, false},
      // Not a whole number: treated as out of range.
      {"error", std::nullopt, false},
      {"abc", std::nullopt, false},
      {"1.5", std::nullopt, false},
      {"3a", std::nullopt, false},
      {"-", std::nullopt, false},
      {"0x", std::nullopt, false},
      {"蓝色Office2010", std::nullopt, false},
  };
  // "Error", empty or blank text selects skin 0 and writes it, but lowercase "error" does not. Hex
  // forms are read: "$A" gives 10 and "0x2" gives 2, and "07" and "+3" give 7 and 3. Numbers
  // outside 0 to 10, including one past the 32-bit range, and any text that is not a whole number
  // select nothing and write nothing.
  for (const auto& c : cases) {
    const StoredSkin decision = StoredSkin::Interpret(QString::fromUtf8(c.stored));
    EXPECT_EQ(decision.select, c.select) << c.stored;
    EXPECT_EQ(decision.writeDefault, c.writeDefault) << c.stored;
  }
}

}  // namespace
}  // namespace orbanu
