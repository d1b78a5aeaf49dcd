#pragma once
// What the user is told when nothing could open a target.

#include <QString>

#include "platform/desktop/desktop_services.h"

class QWidget;

namespace orbanu {

// "无法打开<what>“<target>”：<why>".
QString OpenFailedText(const QString& what, const QString& target, const QString& why);
// Without the target, for the status bar, where a long path would push the
// reason out of sight: "无法打开<what>：<why>".
QString OpenFailedText(const QString& what, const QString& why);

// For an opening the user asked for: its failure is shown in a modal warning
// box with `caption` over `parent` (which hears of it while it lives); the
// same failure again while its box is open adds no second box.
struct OpenBox {
  QWidget* parent;
  QString caption;
};
OpenReport BoxOnOpenFailure(DesktopServices& desktop, const OpenBox& box, const QString& what, const QString& target);

}  // namespace orbanu
