/*
 * Holds the fixed list of skins, each a dialog name, an identifying file name and a SkinTheme
 * built from hex colour text. It answers lookups by index or name, and indices outside the table
 * yield empty strings, -1 or the built-in look. It also turns the stored settings text into a
 * decision. Interpret trims the text, treats empty or the read default as missing, and otherwise
 * accepts only a whole number inside the table, parsed by ParseWholeNumber.
 */
#include "platform/skins/skin_table.h"

#include <array>
#include <limits>

#include "platform/skins/skin_theme.h"

namespace orbanu {
namespace {

QColor c(const char* hex) { return QColor(QLatin1String(hex)); }

// Fourteen colour strings in SkinTheme field order, then radius in pixels, glossy and dark. All
// fourteen share one type, so a swapped pair still compiles.
SkinTheme make(const char* window, const char* panel, const char* text, const char* base,
               const char* baseText, const char* accent, const char* accentText,
               const char* chromeTop, const char* chromeBottom, const char* chromeText,
               const char* buttonTop, const char* buttonBottom, const char* buttonText,
               const char* border, int radius, bool glossy, bool dark) {
  SkinTheme t;
  t.window = c(window);
  t.panel = c(panel);
  t.text = c(text);
  t.base = c(base);
  t.baseText = c(baseText);
  t.accent = c(accent);
  t.accentText = c(accentText);
  t.chromeTop = c(chromeTop);
  t.chromeBottom = c(chromeBottom);
  t.chromeText = c(chromeText);
  t.buttonTop = c(buttonTop);
  t.buttonBottom = c(buttonBottom);
  t.buttonText = c(buttonText);
  t.border = c(border);
  t.radius = radius;
  t.glossy = glossy;
  t.dark = dark;
  return t;
}

// name is what the dialog shows and IndexOf matches. fileName is what FileName returns.
struct Entry {
  const char* name;
  const char* fileName;  // identifies the skin
  SkinTheme look;
};

// One row per skin, in the order of the skin dialog.
const std::array<Entry, SkinTable::kCount>& Skins() {
  // A function-local static, initialised once on first use, so every lookup returns references
  // into the same array.
  static const std::array<Entry, SkinTable::kCount> skins = {{
      // Pale blue chrome, warm gold selection.
      {"蓝色Office2010", "Office2010_Blue.skn",
       make("#cfddee", "#e3edf8", "#15428b", "#ffffff", "#1e395b", "#f8cf6a", "#3b2a00",
            "#e4effb", "#b9d1ee", "#15428b", "#fdfeff", "#d3e3f6", "#15428b", "#8db2e3", 3,
            true, false)},
      // Silver chrome, blue selection.
      {"银色Office2010", "Office2010_Silver.skn",
       make("#e6e9ed", "#f3f5f7", "#3b3b3b", "#ffffff", "#2b2b2b", "#7eb4ea", "#0b2a4a",
            "#fbfbfc", "#d7dce2", "#444444", "#ffffff", "#e2e6eb", "#333333", "#a7afb9", 3,
            true, false)},
      // Charcoal chrome with amber highlights.
      {"黑色Office2010", "Office2010_Black.skn",
       make("#505459", "#62666c", "#f2f2f2", "#eef0f2", "#1e1e1e", "#f5b03c", "#2a1800",
            "#74787e", "#2e3034", "#ffffff", "#8a8e95", "#55595f", "#ffffff", "#2a2c30", 3,
            true, true)},
      // Soft green, rounded.
      {"典雅绿色", "1111LightBusiness2.skn",
       make("#e6f2e1", "#f3f9f0", "#2c5422", "#ffffff", "#21401a", "#6bb454", "#ffffff",
            "#d4ecc9", "#9fd18a", "#24501a", "#fbfff9", "#d8efcd", "#2c5422", "#8cbf78", 6,
            false, false)},
      // Soft rose, rounded.
      {"典雅粉色", "1111LightBusiness3.skn",
       make("#f9e8ef", "#fdf4f8", "#7a2a4e", "#ffffff", "#5a1f39", "#dc6a9c", "#ffffff",
            "#f8d7e6", "#eba4c5", "#6e1f44", "#fffafd", "#f6d3e3", "#7a2a4e", "#d996b5", 6,
            false, false)},
      // Soft sky blue, rounded.
      {"典雅蓝色", "1111LightBusiness.skn",
       make("#e4eefa", "#f2f7fd", "#1f4f86", "#ffffff", "#173c66", "#4d94e0", "#ffffff",
            "#d3e5f9", "#9cc3ef", "#163f6e", "#fbfdff", "#d4e5f8", "#1f4f86", "#8fb4de", 6,
            false, false)},
      // The classic grey desktop, square bevels, navy selection.
      {"经典灰色", "Animate2.skn",
       make("#d4d0c8", "#e0ddd6", "#000000", "#ffffff", "#000000", "#0a246a", "#ffffff",
            "#ece9e2", "#c3bfb5", "#000000", "#f4f2ee", "#cfcbc2", "#000000", "#808080", 1,
            false, false)},
      // Strong blue title chrome, glossy.
      {"经典蓝色", "Animate3.skn",
       make("#dfe8f7", "#eef3fb", "#0b2f6b", "#ffffff", "#0b2f6b", "#316ac5", "#ffffff",
            "#5c8ee6", "#1e4fb8", "#ffffff", "#ffffff", "#dde6f5", "#0b2f6b", "#3a62b0", 3,
            true, false)},
      // Flat, solid blue chrome, no corners.
      {"蓝色平面", "Animate.skn",
       make("#f0f5fb", "#ffffff", "#1b3350", "#ffffff", "#1b3350", "#1f7ae0", "#ffffff",
            "#1f7ae0", "#1a6bc7", "#ffffff", "#e8f1fc", "#e8f1fc", "#13539c", "#1f7ae0", 0,
            false, false)},
      // Flat, solid grey chrome, no corners.
      {"灰色平面", "Corner.skn",
       make("#f1f1f1", "#fafafa", "#2e2e2e", "#ffffff", "#2e2e2e", "#6e7781", "#ffffff",
            "#7d848c", "#6e757d", "#ffffff", "#ececec", "#ececec", "#333333", "#9aa0a6", 0,
            false, false)},
      // Dark surfaces, cyan-blue accents.
      {"深灰色皮肤", "SmartStyle_Silver.skn",
       make("#2d2f33", "#393c41", "#e4e6e9", "#23252a", "#e4e6e9", "#3c9be0", "#ffffff",
            "#4b4f56", "#2a2c30", "#f0f0f0", "#50545b", "#3a3d43", "#f0f0f0", "#17181b", 4,
            true, true)},
  }};
  return skins;
}

}  // namespace

QString SkinTable::Name(int index) {
  return InRange(index) ? QString::fromUtf8(Skins()[index].name) : QString();
}

QString SkinTable::FileName(int index) {
  return InRange(index) ? QString::fromUtf8(Skins()[index].fileName) : QString();
}

// Exact, case-sensitive comparison in table order. The first match wins, and no match gives -1.
int SkinTable::IndexOf(const QString& name) {
  for (int i = 0; i < kCount; ++i)
    if (name == QString::fromUtf8(Skins()[i].name)) return i;
  return -1;
}

// An out-of-range index falls back to kBuiltInIndex (1), not kDefaultIndex (0), so every index
// gets a look.
const SkinTheme& SkinTheme::At(int index) {
  return Skins()[SkinTable::InRange(index) ? index : SkinTable::kBuiltInIndex].look;
}

QStringList SkinTable::Names() {
  QStringList names;
  for (int i = 0; i < kCount; ++i) names << Name(i);
  return names;
}

std::optional<int> StoredSkin::ParseWholeNumber(const QString& text) {
  QString digits = text;
  bool negative = false;
  // Only one sign is stripped, so in "--5" the second '-' fails the digit check.
  if (digits.startsWith(u'-') || digits.startsWith(u'+')) {
    negative = digits.startsWith(u'-');
    digits.remove(0, 1);
  }
  int base = 10;
  // A prefix may follow the sign: "-0x1F" is negative, base 16, digits "1F".
  if (digits.startsWith(u'$')) {
    base = 16;
    digits.remove(0, 1);
  } else if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
    base = 16;
    digits.remove(0, 2);
  }
  // A bare sign or prefix, such as "+" or "$", leaves no digits and is rejected.
  if (digits.isEmpty()) return std::nullopt;
  // Only digits of the chosen base pass, so spaces or a second sign reject the text. "12a" fails
  // in base 10, while "$12a" reads as 298.
  for (QChar c : digits) {
    const bool ok = base == 10 ? (c >= u'0' && c <= u'9') : QStringLiteral("0123456789abcdefABCDEF").contains(c);
    if (!ok) return std::nullopt;
  }
  bool ok = false;
  // Parsed as 64 bits so that values just past int still parse and can be rejected below.
  const qlonglong magnitude = digits.toLongLong(&ok, base);
  if (!ok) return std::nullopt;
  const qlonglong value = negative ? -magnitude : magnitude;
  // "$80000000" is 2147483648, above the int maximum, and yields nothing. "-$80000000" is exactly
  // the int minimum and is returned.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return std::nullopt;
  return int(value);
}

StoredSkin StoredSkin::Interpret(const QString& value) {
  StoredSkin result;
  const QString text = value.trimmed();
  // The comparison is case-sensitive, so "error" is not missing: it fails to parse and leaves the
  // skin as it is. Missing is the only case that writes back.
  if (text.isEmpty() || text == kReadDefault) {
    result.select = SkinTable::kDefaultIndex;
    result.writeDefault = true;
    return result;
  }
  const std::optional<int> index = ParseWholeNumber(text);
  // A number outside 0..10, such as "11" or "-31", leaves select empty.
  if (index && SkinTable::InRange(*index)) result.select = *index;
  return result;
}

}  // namespace orbanu
