#pragma once
// Draws a cell too narrow for its text with the text's start dropped, not
// its middle: names of one folder or one input differ by their ends
// ("…_10.mp4", "…_50.mp4"), which the middle would hide.

#include <QStyledItemDelegate>

namespace orbanu {

class ElideStartDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->textElideMode = Qt::ElideLeft;
  }
};

}  // namespace orbanu
