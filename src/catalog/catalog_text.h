#pragma once
// The catalog's tables hold UTF-8 texts; the controls hold QStrings. File
// names pass through here too, so bytes that are not UTF-8 keep their value
// both ways (platform/base/file_name_bytes.h).

#include <QString>

#include <string>
#include <string_view>

#include "platform/base/file_name_bytes.h"

namespace orbanu {

inline QString QtText(std::string_view text) { return QString::fromStdU16String(FileNameText(text)); }

inline std::string Utf8(const QString& text) { return FileNameBytes(text.toStdU16String()); }

}  // namespace orbanu
