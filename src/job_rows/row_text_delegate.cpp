/*
 * Paints a list cell in two passes: the style draws the cell with its text removed, then the text
 * is drawn by hand at a baseline worked out from the view's font, so every cell in the row shares
 * that baseline.
 */
#include "job_rows/row_text_delegate.h"

#include <QApplication>
#include <QPainter>

namespace orbanu {

void RowTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QString text = cell.text;
  // Emptied so the style's pass draws background, selection and focus but no text.
  cell.text.clear();
  const QWidget* widget = cell.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  // The cell as the style draws it (background, selection, focus), less its text.
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
  if (text.isEmpty()) return;
  QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget);
  // The text rect is inset on each side by the focus frame margin plus one pixel.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  room.adjust(margin, 0, -margin, 0);
  // The baseline of the view's own font, whatever fonts the text takes.
  const QFontMetrics metrics(cell.font);
  // Eliding and width use the same metrics, so alignment matches what is drawn.
  const QString shown = metrics.elidedText(text, cell.textElideMode, room.width());
  const int width = metrics.horizontalAdvance(shown);
  int x = room.left();
  // room.right() is inclusive, hence the + 1 when ending right-aligned text at it; centering
  // splits the spare width evenly.
  if (cell.displayAlignment & Qt::AlignRight) x = room.right() + 1 - width;
  else if (cell.displayAlignment & Qt::AlignHCenter) x = room.left() + (room.width() - width) / 2;
  // Centres the font's line height in the rect and adds its ascent; the result depends on
  // cell.font only, not on the fonts individual glyphs fall back to.
  const int baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
  // Disabled takes precedence, then the active window, otherwise inactive; selected cells use
  // HighlightedText.
  const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (cell.state & QStyle::State_Active)  ? QPalette::Active
                                                                            : QPalette::Inactive;
  painter->save();
  painter->setFont(cell.font);
  painter->setPen(cell.palette.color(
      group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
  // Clipping to the cell keeps text from spilling into neighbouring cells.
  painter->setClipRect(cell.rect, Qt::IntersectClip);
  painter->drawText(QPoint(x, baseline), shown);
  painter->restore();
}

}  // namespace orbanu
