#include "platform/desktop/open_failure.h"

#include <QWidget>

namespace orbanu {

QString OpenFailedText(const QString& what, const QString& target, const QString& why) {
  return QStringLiteral("无法打开%1“%2”：%3").arg(what, target, why);
}

QString OpenFailedText(const QString& what, const QString& why) {
  return QStringLiteral("无法打开%1：%2").arg(what, why);
}

OpenReport BoxOnOpenFailure(DesktopServices& desktop, const OpenBox& box, const QString& what, const QString& target) {
  return {box.parent, [&desktop, box, what, target](const QString& why) {
            // The box does not hold whatever goes on meanwhile.
            desktop.ShowWarning(box.parent, box.caption, OpenFailedText(what, target, why));
          }};
}

}  // namespace orbanu
