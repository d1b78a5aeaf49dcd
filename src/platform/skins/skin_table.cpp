#include "platform/skins/skin_table.h"

#include <array>
#include <limits>

namespace orbanu {
namespace {

struct Entry {
  const char* name;
  const char* fileName;
};

constexpr std::array<Entry, SkinTable::kCount> kSkins = {{
    {"蓝色Office2010", "Office2010_Blue.skn"},
    {"银色Office2010", "Office2010_Silver.skn"},
    {"黑色Office2010", "Office2010_Black.skn"},
    {"典雅绿色", "1111LightBusiness2.skn"},
    {"典雅粉色", "1111LightBusiness3.skn"},
    {"典雅蓝色", "1111LightBusiness.skn"},
    {"经典灰色", "Animate2.skn"},
    {"经典蓝色", "Animate3.skn"},
    {"蓝色平面", "Animate.skn"},
    {"灰色平面", "Corner.skn"},
    {"深灰色皮肤", "SmartStyle_Silver.skn"},
}};

}  // namespace

QString SkinTable::Name(int index) {
  return InRange(index) ? QString::fromUtf8(kSkins[index].name) : QString();
}

QString SkinTable::FileName(int index) {
  return InRange(index) ? QString::fromUtf8(kSkins[index].fileName) : QString();
}

int SkinTable::IndexOf(const QString& name) {
  for (int i = 0; i < kCount; ++i)
    if (name == QString::fromUtf8(kSkins[i].name)) return i;
  return -1;
}

QStringList SkinTable::Names() {
  QStringList names;
  for (int i = 0; i < kCount; ++i) names << Name(i);
  return names;
}

std::optional<int> StoredSkin::ParseWholeNumber(const QString& text) {
  QString digits = text;
  bool negative = false;
  if (digits.startsWith(u'-') || digits.startsWith(u'+')) {
    negative = digits.startsWith(u'-');
    digits.remove(0, 1);
  }
  int base = 10;
  if (digits.startsWith(u'$')) {
    base = 16;
    digits.remove(0, 1);
  } else if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
    base = 16;
    digits.remove(0, 2);
  }
  if (digits.isEmpty()) return std::nullopt;
  for (QChar c : digits) {
    const bool ok = base == 10 ? (c >= u'0' && c <= u'9') : QStringLiteral("0123456789abcdefABCDEF").contains(c);
    if (!ok) return std::nullopt;
  }
  bool ok = false;
  const qlonglong magnitude = digits.toLongLong(&ok, base);
  if (!ok) return std::nullopt;
  const qlonglong value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return std::nullopt;
  return int(value);
}

StoredSkin StoredSkin::Interpret(const QString& value) {
  StoredSkin result;
  const QString text = value.trimmed();
  if (text.isEmpty() || text == kReadDefault) {
    result.select = SkinTable::kDefaultIndex;
    result.writeDefault = true;
    return result;
  }
  const std::optional<int> index = ParseWholeNumber(text);
  if (index && SkinTable::InRange(*index)) result.select = *index;
  return result;
}

}  // namespace orbanu
