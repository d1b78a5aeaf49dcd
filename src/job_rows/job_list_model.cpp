/*
 * Holds the job rows in a vector and serves them to views through the table-model interface, while
 * the job code edits them through index-based setters. Each setter writes the row, sends nothing
 * when the value is unchanged, and reports only the columns that show the changed value. Rows are
 * inserted, removed and moved with Qt's begin/end calls, so the shared selection model follows
 * them. Each appended row gets the next job id, which SetRow keeps, so RowOf still finds a job
 * after its row moves.
 */
#include "job_rows/job_list_model.h"

#include "job_rows/job_list_columns.h"

#include <algorithm>

namespace orbanu {

JobListModel::JobListModel(QObject* parent) : QAbstractTableModel(parent) {
  // Qt also reports rows that only shift because a row above went away.
  connect(&selection_, &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected, const QItemSelection& deselected) {
            // When both ranges are empty nothing was selected or deselected, so no signal goes
            // out.
            if (!selected.isEmpty() || !deselected.isEmpty()) emit selectionChanged(SelectedRow());
          });
}

// The id set here replaces any id the passed row carries; nextId_ starts at 1 and only grows, so
// no id is given twice and none is 0.
int JobListModel::Append(const JobRow& row) {
  const int index = Count();
  beginInsertRows(QModelIndex(), index, index);
  rows_.push_back(row);
  rows_.back().id = nextId_++;
  endInsertRows();
  return index;
}

void JobListModel::SetCell(int index, int column, const QString& text) {
  QString& cell = rows_.at(static_cast<size_t>(index)).Text(column);
  // Rewriting a cell with the text it already holds emits nothing, so views do not repaint for it.
  if (cell == text) return;
  cell = text;
  const QModelIndex at = this->index(index, column);
  emit dataChanged(at, at, {Qt::DisplayRole});
}

template <typename Value>
void JobListModel::SetValue(int index, Value JobRow::*field, const Value& value, int first, int last) {
  Value& held = rows_.at(static_cast<size_t>(index)).*field;
  if (held == value) return;
  held = value;
  emit dataChanged(this->index(index, first), this->index(index, last), {Qt::DisplayRole});
}

void JobListModel::SetTaskNumber(int index, int number) {
  SetValue(index, &JobRow::taskNumber, number, colTaskNumber, colTaskNumber);
}

void JobListModel::SetFormat(int index, const CategoryChoice& format) {
  SetValue(index, &JobRow::format, format, colCategoryCode, colCategoryCode);
}

void JobListModel::SetPositions(int index, const SelectorIndexes& positions) {
  SetValue(index, &JobRow::positions, positions, colOptionIndexCode, colOptionIndexCode);
}

void JobListModel::SetOptions(int index, const TOutputOptions& options) {
  SetValue(index, &JobRow::options, options, colVideoCodec, kJobColumnCount - 1);
}

void JobListModel::SetOutputName(int index, const QString& name, const QString& base) {
  // An empty base is stored when it equals the name, the form JobRow::outputBase uses for a name
  // that is its own base: ("b_1.mp4", "b.mp4") keeps "b.mp4", while ("b.mp4", "b.mp4") keeps
  // empty.
  rows_.at(static_cast<size_t>(index)).outputBase = base == name ? QString() : base;
  SetCell(index, colOutputName, name);
}

void JobListModel::ClearRunTexts(int index) {
  // Goes through SetCell, so each emptied cell signals only if it held text.
  for (int column : {colProgress, colFps, colCurrentTime, colConvertedSize}) SetCell(index, column, {});
}

void JobListModel::SetRow(int index, const JobRow& row) {
  JobRow& target = rows_.at(static_cast<size_t>(index));
  // The id is saved and put back because the whole-struct assignment copies the incoming row's id,
  // and RowOf would then miss this job.
  const JobId id = target.id;
  target = row;
  target.id = id;
  // Any column may differ, so the whole row is reported.
  emit dataChanged(this->index(index, 0), this->index(index, kJobColumnCount - 1), {Qt::DisplayRole});
}

void JobListModel::Remove(int index) {
  // Out-of-range indexes are ignored.
  if (index < 0 || index >= Count()) return;
  beginRemoveRows(QModelIndex(), index, index);
  rows_.erase(rows_.begin() + index);
  endRemoveRows();
}

void JobListModel::Swap(int a, int b) {
  if (a == b || a < 0 || b < 0 || a >= Count() || b >= Count()) return;
  if (a > b) std::swap(a, b);
  // As moves, so that what a view holds on a row (the selection, an open
  // edit) goes with it: b to a's place, then a (one lower now) to b's.
  const auto moveRow = [this](int from, int to) {
    // Qt's destination is the row before which the moved row lands, counted in the old order, so a
    // downward move passes one past the target, as the second call does with b + 1.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to);
    const auto source = rows_.begin() + from;
    // Upward, rotating [to, from] brings the row at `from` to `to` and shifts the rows between
    // down by one; downward, rotating [from, to) sends it to to - 1.
    if (from > to)
      std::rotate(rows_.begin() + to, source, source + 1);
    else
      std::rotate(source, source + 1, rows_.begin() + to);
    endMoveRows();
  };
  // Example with a = 1, b = 3 on r0 r1 r2 r3: the first move gives r0 r3 r1 r2, and the second
  // moves r1 from row 2 to the end, giving r0 r3 r2 r1. Adjacent rows need only the first move.
  moveRow(b, a);
  if (b > a + 1) moveRow(a + 1, b + 1);
}

void JobListModel::Clear() {
  // A reset drops the selection without a word; deselect first.
  SetSelectedRow(-1);
  // An empty list is not reset, which spares views a needless reset.
  if (!rows_.empty()) {
    beginResetModel();
    rows_.clear();
    endResetModel();
  }
}

// Linear scan; ids are unique, so the first match is the only one.
int JobListModel::RowOf(JobId id) const {
  for (int i = 0; i < Count(); ++i)
    if (rows_[static_cast<size_t>(i)].id == id) return i;
  return -1;
}

int JobListModel::SelectedRow() const {
  const QItemSelection selected = selection_.selection();
  // The top row of the first selected range; SetSelectedRow selects whole rows with
  // ClearAndSelect, so a selection made through it is a single row.
  return selected.isEmpty() ? -1 : selected.first().top();
}

void JobListModel::SetSelectedRow(int index) {
  // -1 or any index past the end clears the selection, and only when one exists, so no needless
  // change is reported.
  if (index < 0 || index >= Count()) {
    if (selection_.hasSelection()) selection_.clearSelection();
    return;
  }
  // Reselecting the row already selected returns early, so no signal fires.
  if (index == SelectedRow()) return;
  // setCurrentIndex also moves the current index of a view sharing this selection, not just the
  // highlight.
  selection_.setCurrentIndex(this->index(index, 0),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int JobListModel::rowCount(const QModelIndex& parent) const {
  // Flat table: a valid parent has no children.
  return parent.isValid() ? 0 : Count();
}

int JobListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kJobColumnCount;
}

QVariant JobListModel::data(const QModelIndex& index, int role) const {
  // Indexes past the rows or columns give an empty QVariant.
  if (!index.isValid() || index.row() >= Count() || index.column() >= kJobColumnCount) return {};
  if (role == Qt::DisplayRole) return Cell(index.row(), index.column());
  // Hovering anywhere on a row tells what its conversion leaves out.
  if (role == Qt::ToolTipRole) {
    const QString cell = Cell(index.row(), index.column());
    const QString& leftOut = rows_[static_cast<size_t>(index.row())].leftOut;
    // When one of the two is empty the other is returned alone; when both hold text the tooltip is
    // the cell text, a line break, then the leftOut lines.
    if (leftOut.isEmpty() || cell.isEmpty()) return leftOut.isEmpty() ? cell : leftOut;
    return cell + u'\n' + leftOut;
  }
  return {};
}

QVariant JobListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal display captions come from the column table; vertical headers and other roles
  // give nothing.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section < 0 || section >= kJobColumnCount) return {};
  return JobListColumnAt(section).caption;
}

}  // namespace orbanu
