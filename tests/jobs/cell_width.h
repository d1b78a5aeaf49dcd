#pragma once
// How wide a view's own delegate wants a cell, in the view's font and
// style, against the width the cell has to draw in.

#include <QAbstractItemDelegate>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace orbanu::testing {

// The width the delegate of `view` asks for to draw `cell` with its text.
inline int WidthWanted(QTableView& view, const QModelIndex& cell) {
  QStyleOptionViewItem option;
  option.initFrom(&view);
  option.widget = &view;
  option.font = view.font();
  option.fontMetrics = view.fontMetrics();
  option.rect = view.visualRect(cell);
  return view.itemDelegateForIndex(cell)->sizeHint(option, cell).width();
}

// What a cell of `column` has for its drawing: the grid line takes its own.
inline int CellWidth(const QTableView& view, int column) {
  return view.columnWidth(column) - (view.showGrid() ? 1 : 0);
}

}  // namespace orbanu::testing
