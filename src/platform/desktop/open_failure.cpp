#include "platform/desktop/open_failure.h"

#include <QSet>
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
            // Modal, as every box the user's own action brings. A failure of
            // the same opening pressed again before the box came is told
            // once: its box is already there.
            static QSet<QString> shown;
            const QString text = OpenFailedText(what, target, why);
            if (shown.contains(text)) return;
            shown.insert(text);
            desktop.Warning(box.parent, box.caption, text);
            shown.remove(text);
          }};
}

}  // namespace orbanu
