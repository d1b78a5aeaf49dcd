/*
 * Label that keeps its full caption apart from the text it shows. It re-elides the caption at the
 * right end whenever the caption, size, font or style changes, and shows the full caption as a
 * tool tip only while the shown text is cut.
 */
#include "platform/controls/skin_status_panel.h"

#include <QEvent>
#include <QFontMetrics>

#include <cmath>

namespace orbanu {

void TbsSkinStatusPanel::SetCaption(const QString& caption) {
  caption_ = caption;
  Fit();
}

int TbsSkinStatusPanel::WholeWidth(const QString& caption) const {
  // Eliding measures in fractions of a pixel: the whole text gets the next
  // pixel up.
  const int text = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(caption))) + 1;
  return text + width() - contentsRect().width() + 2 * margin();
}

void TbsSkinStatusPanel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Fit();
}

void TbsSkinStatusPanel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Fit();
}

void TbsSkinStatusPanel::Fit() {
  // Both margins come off the contents width, which already excludes the frame.
  const int room = contentsRect().width() - 2 * margin();
  const QString shown = fontMetrics().elidedText(caption_, Qt::ElideRight, room);
  setText(shown);
  setToolTip(shown == caption_ ? QString() : caption_);
}

}  // namespace orbanu
