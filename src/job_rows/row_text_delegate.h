#pragma once
// Draws every cell's text on one baseline for the row. Laid out by the
// style, a text that takes Chinese characters from another font sits higher
// than the row's other texts, as its line is taller.

#include <QStyledItemDelegate>

namespace orbanu {

class RowTextDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace orbanu
