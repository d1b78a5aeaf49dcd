/*
 * Makes a QLabel look like a link, with underline, link colour, a hand cursor and the address as
 * tooltip. It emits Click with the stored address on a left-button release.
 */
#include "app/dialogs/link_label.h"

#include <QMouseEvent>

namespace orbanu {

TbsSkinLinkLabel::TbsSkinLinkLabel(const QString& text, const QString& address, QWidget* parent)
    : QLabel(text, parent), address_(address) {
  setCursor(Qt::PointingHandCursor);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  setForegroundRole(QPalette::Link);
  // The skins colour labels with this property as links.
  setProperty("link", true);
  setToolTip(address);
}

void TbsSkinLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // The release must fall inside the label, so dragging off before releasing cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click(address_);
}

}  // namespace orbanu
