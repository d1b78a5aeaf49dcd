#pragma once
// The rows of the job list and which of them is selected (at most
// one). Views show it through Qt's table-model interface; the job handlers
// and tests work on it directly. The selection lives in one selection model,
// which a view showing the list shares (`Selection()`), so code and user
// select through the same state.

#include <QAbstractTableModel>
#include <QItemSelectionModel>

#include <vector>

#include "job_rows/job_row.h"

namespace orbanu {

class JobListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit JobListModel(QObject* parent = nullptr);

  int Count() const { return static_cast<int>(rows_.size()); }
  const JobRow& Row(int index) const { return rows_.at(static_cast<size_t>(index)); }
  // The text of `column` (0 to 24) in row `index`.
  const QString Cell(int index, int column) const { return Row(index).Column(column); }

  // Appends a row and returns its index; the row gets a new job id.
  int Append(const JobRow& row);
  // A text column (0 to 7) of row `index`.
  void SetCell(int index, int column, const QString& text);
  // The engine task number of row `index` (column 8).
  void SetTaskNumber(int index, int number);
  // The format and the selector positions of row `index` (columns 9, 10).
  void SetFormat(int index, const CategoryChoice& format);
  void SetPositions(int index, const SelectorIndexes& positions);
  // The settings of the job in row `index`; the option columns show them.
  void SetOptions(int index, const TOutputOptions& options);
  // The output name of row `index` and the name it was numbered from (see
  // JobRow::outputBase; the name itself, or empty, when it is its own base).
  void SetOutputName(int index, const QString& name, const QString& base);
  // Empties what a run wrote into row `index`: progress, speed, time and
  // converted size.
  void ClearRunTexts(int index);
  // Replaces the texts of row `index`; its job id stays.
  void SetRow(int index, const JobRow& row);
  void Remove(int index);
  // Exchanges two whole rows, as row moves: the selection, and any cell a
  // view edits, go with their rows.
  void Swap(int a, int b);
  void Clear();

  // The job id of row `index`, and the row that holds job `id` now (-1 when
  // the job is no longer in the list).
  JobId IdAt(int index) const { return Row(index).id; }
  int RowOf(JobId id) const;

  // -1 when no row is selected.
  int SelectedRow() const;
  bool HasSelection() const { return SelectedRow() >= 0; }
  // Selects row `index`, or nothing with -1; out-of-range selects nothing.
  void SetSelectedRow(int index);
  // The one selection of the list, for the view that shows it.
  QItemSelectionModel* Selection() { return &selection_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 signals:
  // A row became selected or stopped being selected, from code or from a
  // view; `index` is the row selected now (-1: none). A row that only moves
  // up because a row above it went away, or moves with Swap, is no change.
  void selectionChanged(int index);

 private:
  // Sets one typed value of row `index` and tells the views of the columns
  // `first` to `last` that show it.
  template <typename Value>
  void SetValue(int index, Value JobRow::*field, const Value& value, int first, int last);

  std::vector<JobRow> rows_;
  JobId nextId_ = 1;
  QItemSelectionModel selection_{this};
};

}  // namespace orbanu
