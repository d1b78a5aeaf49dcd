#include "jobs/rename_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace orbanu {

RenameEdit::RenameEdit(QWidget* parent) : QLineEdit(parent) {
  setObjectName(QStringLiteral("edt"));
  setFrame(false);
  hide();
}

void RenameEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (OnExit) OnExit();
      // Taken: the list gets the focus back. Refused: the edit keeps it.
      if (isHidden() && parentWidget()) parentWidget()->setFocus();
      return;
    case Qt::Key_Escape:
      if (OnCancel) OnCancel();
      return;
    default:
      QLineEdit::keyPressEvent(event);
  }
}

void RenameEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Another window coming up (a box, a menu) is no exit: the focus comes
  // back here when it goes.
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  if (OnExit) OnExit();
}

}  // namespace orbanu
