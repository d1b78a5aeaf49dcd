#pragma once
// The catalog's tables hold UTF-8 texts; the controls hold QStrings.

#include <QString>

#include <string>
#include <string_view>

namespace orbanu {

inline QString QtText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace orbanu
