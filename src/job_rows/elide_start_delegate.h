#pragma once
// Draws a cell too narrow for its text with the text's start dropped, not
// its middle: names of one folder or one input differ by their ends
// ("…_10.mp4", "…_50.mp4"), which the middle would hide.

#include "job_rows/row_text_delegate.h"

namespace orbanu {

class ElideStartDelegate : public RowTextDelegate {
 public:
  using RowTextDelegate::RowTextDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    RowTextDelegate::initStyleOption(option, index);
    option->textElideMode = Qt::ElideLeft;
  }
};

}  // namespace orbanu
