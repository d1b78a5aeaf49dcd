#pragma once
// The in-place rename of a job's output name (`edt`): an item delegate of
// the list's output-name column. The view places the edit over the cell and
// keeps it there when columns are resized or rows go and move; the job list
// decides which names it takes. The edit ends when it loses the focus or on
// Return, which keep the name typed, or on Escape, which drops it. A name the
// job list refuses keeps the edit open, with the focus, so the user can type
// another.

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

#include <functional>

class QAbstractItemView;
class QLineEdit;

namespace orbanu {

class OutputNameDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  // Takes `typed` as the output name of row `row`: false when refused (the
  // job list has told the user why).
  using TakeName = std::function<bool(int row, const QString& typed)>;

  // Serves column `column` of `view`, which owns it.
  OutputNameDelegate(QAbstractItemView& view, int column, TakeName takeName);

  // Opens the edit over row `row`'s output name, with the focus. An edit
  // open over another row moves here and its text is dropped.
  void Open(int row);
  // Ends an open edit as leaving it does: true when none is open or its name
  // was taken. A refused name keeps the edit open, with the focus.
  bool Finish();
  // Closes an open edit; its text is dropped.
  void Drop();
  // The edit open now; nullptr when none.
  QLineEdit* OpenEdit() const;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The typed name to the job list; true when it took it or the row is gone.
  bool Take();

  QAbstractItemView& view_;
  int column_;
  TakeName takeName_;
  QPersistentModelIndex open_;  // the cell being edited, which follows its row
};

}  // namespace orbanu
