#include "jobs/output_name_delegate.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace orbanu {

OutputNameDelegate::OutputNameDelegate(QAbstractItemView& view, int column, QString editName)
    : ElideStartDelegate(&view), view_(view), column_(column), editName_(std::move(editName)) {
  view_.setItemDelegateForColumn(column_, this);
}

void OutputNameDelegate::Open(int row) {
  Drop();
  open_ = view_.model()->index(row, column_);
  // Persistent: the view would otherwise end the edit whenever the current
  // row changes, also from code, and refused names must keep it open.
  view_.openPersistentEditor(open_);
  if (QLineEdit* edit = OpenEdit()) edit->setFocus();
}

bool OutputNameDelegate::Finish() {
  QLineEdit* edit = OpenEdit();
  if (!edit) return true;
  if (!Take(*edit)) {
    edit->setFocus();
    return false;
  }
  Drop();
  return true;
}

QLineEdit* OutputNameDelegate::OpenEdit() const {
  return open_.isValid() ? qobject_cast<QLineEdit*>(view_.indexWidget(open_)) : nullptr;
}

bool OutputNameDelegate::Take(const QLineEdit& edit) {
  refused_ = false;
  emit NameOffered(open_.row(), edit.text());
  return !std::exchange(refused_, false);
}

void OutputNameDelegate::Drop() {
  const QPersistentModelIndex cell = std::exchange(open_, {});
  if (!cell.isValid() || !view_.isPersistentEditorOpen(cell)) return;
  // Closing may move the focus off the edit, which must not commit it.
  view_.indexWidget(cell)->removeEventFilter(this);
  view_.closePersistentEditor(cell);
}

QWidget* OutputNameDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(editName_);
  edit->setFrame(false);
  return edit;
}

void OutputNameDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // The name without its extension: the job's format gives that back.
  const QString name = index.data().toString();
  const qsizetype dot = name.lastIndexOf(u'.');
  static_cast<QLineEdit*>(editor)->setText(dot >= 0 ? name.left(dot) : name);
}

void OutputNameDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex&) const {
  editor->setGeometry(option.rect);
}

bool OutputNameDelegate::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (!edit || edit != OpenEdit()) return false;
  if (event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // Refused: the edit keeps the focus for another name.
        if (!Take(*edit)) return true;
        break;
      case Qt::Key_Escape:
        break;
      default:
        return false;
    }
    Drop();
    view_.setFocus();
    return true;
  }
  if (event->type() == QEvent::FocusOut) {
    // Another window coming up (a box, a menu) is no exit: the focus comes
    // back here when it goes.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    // Nor is the view closing it, as its row goes.
    if (!edit->isVisible()) return false;
    if (Take(*edit)) {
      Drop();
    } else {
      // Refused: the focus comes back once it has left, so that Return and
      // Escape reach the edit again.
      QMetaObject::invokeMethod(edit, [edit] { edit->setFocus(); }, Qt::QueuedConnection);
    }
    return false;
  }
  return false;
}

}  // namespace orbanu
