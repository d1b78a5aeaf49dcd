#pragma once
// The in-place rename of a job's output name: an item delegate of
// the list's output-name column. The view places the edit over the cell and
// keeps it there when columns are resized or rows go and move; the job list
// decides which names it takes. The edit ends when it loses the focus or on
// Return, which offer the name typed, or on Escape, which drops it. A name
// the job list refuses (it calls KeepOpen while it is offered) keeps the edit
// open, with the focus, so the user can type another. A name too long for
// the column shows its end, where names of one input differ.

#include <QPersistentModelIndex>
#include <QString>

#include "job_rows/elide_start_delegate.h"

class QAbstractItemView;
class QLineEdit;

namespace orbanu {

class OutputNameDelegate : public ElideStartDelegate {
  Q_OBJECT
 public:
  // Serves column `column` of `view`, which owns it; the edit it opens is
  // named `editName`.
  OutputNameDelegate(QAbstractItemView& view, int column, QString editName);

  // Opens the edit over row `row`'s output name, with the focus. An edit
  // open over another row moves here and its text is dropped.
  void Open(int row);
  // Ends an open edit as leaving it does: true when none is open or its name
  // was taken. A refused name keeps the edit open, with the focus.
  bool Finish();
  // Closes an open edit; its text is dropped.
  void Drop();
  // Called while a name is offered: the name is refused (the job list has
  // told the user why) and the edit stays open.
  void KeepOpen() { refused_ = true; }
  // The edit open now; nullptr when none.
  QLineEdit* OpenEdit() const;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;

 signals:
  // The name typed for row `row`, offered when the edit ends.
  void NameOffered(int row, const QString& typed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The open edit's name to the job list; false when refused.
  bool Take(const QLineEdit& edit);

  QAbstractItemView& view_;
  int column_;
  const QString editName_;
  bool refused_ = false;
  QPersistentModelIndex open_;  // the cell being edited, which follows its row
};

}  // namespace orbanu
