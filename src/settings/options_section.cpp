/*
 * Reads and writes the five keys of section "Options". Each read goes through ReadChoice, which
 * accepts only the decimal texts Range lists, writes the fallback back otherwise and converts the
 * text with toInt.
 */
#include "settings/options_section.h"

namespace orbanu {
namespace {

const QString kSection = QStringLiteral("Options");

// Decimal texts from first to last inclusive, e.g. Range(0, 3) gives "0", "1", "2", "3"; matching
// is exact, so "03" or " 1" is replaced by the default.
QStringList Range(int first, int last) {
  QStringList texts;
  for (int i = first; i <= last; ++i) texts << QString::number(i);
  return texts;
}

}  // namespace

OptionsValues OptionsSection::Read() {
  OptionsValues values;
  values.threadCount = settings_.ReadChoice(kSection, QStringLiteral("Thread_Count"), Range(0, 19),
                                            QStringLiteral("0")).toInt();
  values.afterDone = settings_.ReadChoice(kSection, QStringLiteral("After_Done"), Range(0, 3),
                                          QStringLiteral("0")).toInt();
  values.threadPriority = settings_.ReadChoice(kSection, QStringLiteral("Thread_Priority"),
                                               Range(0, 3), QStringLiteral("3")).toInt();
  values.overwriteFile = settings_.ReadChoice(kSection, QStringLiteral("Overwrite_File"),
                                              Range(0, 1), QStringLiteral("1")).toInt();
  // True only for the text "1"; with the allowed set {"0", "1"}, anything else has already been
  // rewritten to "0".
  values.showPreview = settings_.ReadChoice(kSection, QStringLiteral("Show_Preview"), Range(0, 1),
                                            QStringLiteral("0")) == QStringLiteral("1");
  return values;
}

void OptionsSection::Write(const OptionsValues& values,
                           const std::optional<QString>& threadCountText) {
  // Without threadCountText, the stored Thread_Count is left as it is; values.threadCount is never
  // written here.
  if (threadCountText) settings_.Write(kSection, QStringLiteral("Thread_Count"), *threadCountText);
  settings_.Write(kSection, QStringLiteral("After_Done"), QString::number(values.afterDone));
  settings_.Write(kSection, QStringLiteral("Show_Preview"),
                  values.showPreview ? QStringLiteral("1") : QStringLiteral("0"));
  settings_.Write(kSection, QStringLiteral("Thread_Priority"), QString::number(values.threadPriority));
  settings_.Write(kSection, QStringLiteral("Overwrite_File"), QString::number(values.overwriteFile));
}

}  // namespace orbanu
