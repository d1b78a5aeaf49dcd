#pragma once
// The product's name, version and the maker's addresses, shown in the About
// box and opened by the main window's web-site commands. The addresses use
// the reserved example.com domain.

#include <QString>

namespace orbanu::product {

inline const QString kTitle = QStringLiteral("OrbanuiPhone视频转换器");
inline const QString kVersionText = QStringLiteral("Ver:15.0.0.0");
inline const QString kWebAddress = QStringLiteral("https://www.example.com/");
inline const QString kWebText = QStringLiteral("www.example.com");
inline const QString kSupportMail = QStringLiteral("support@example.com");
inline const QString kSupportMailAddress = QStringLiteral("mailto:support@example.com");

}  // namespace orbanu::product
