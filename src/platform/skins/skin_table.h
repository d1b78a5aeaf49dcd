#pragma once
// The eleven skins by index, each a name, a file and a look, and what
// start-up makes of the stored skin index ("Skin"/"SetSkin" of option.ini).
// No widgets: plain rules.

#include <QString>
#include <QStringList>

#include <optional>

namespace orbanu {

class SkinTable {
 public:
  static constexpr int kCount = 11;
  // The skin the main window shows before any skin is selected.
  static constexpr int kBuiltInIndex = 1;
  // The skin stored and applied when the settings file holds none.
  static constexpr int kDefaultIndex = 0;

  static bool InRange(int index) { return index >= 0 && index < kCount; }
  // The name shown in the skin dialog; empty outside the table.
  static QString Name(int index);
  // The skin's file name, which identifies it; empty outside the table.
  static QString FileName(int index);
  // Index of a name shown in the dialog, or -1.
  static int IndexOf(const QString& name);
  static QStringList Names();
};

// The stored skin index as start-up reads it: the value is read with the
// default text "Error"; "Error" or an empty value counts as missing.
struct StoredSkin {
  static inline const QString kSection = QStringLiteral("Skin");
  static inline const QString kKey = QStringLiteral("SetSkin");
  static inline const QString kReadDefault = QStringLiteral("Error");

  // The skin to select, if any.
  std::optional<int> select;
  // True when the default index must be written back.
  bool writeDefault = false;

  // Missing: select and store the default skin. A whole number in the
  // table: select it, write nothing. Any other number, and any text that is
  // not a whole number, changes nothing and writes nothing, so the skin on
  // screen stays.
  static StoredSkin Interpret(const QString& value);
  // A whole number: optional sign, then decimal digits or "$"/"0x"
  // hexadecimal, within 32 bits.
  static std::optional<int> ParseWholeNumber(const QString& text);
};

}  // namespace orbanu
