#include "jobs/rename_edit.h"

#include <QFocusEvent>

namespace orbanu {

RenameEdit::RenameEdit(QWidget* parent) : QLineEdit(parent) {
  setObjectName(QStringLiteral("edt"));
  setFrame(false);
  setFixedHeight(14);
  hide();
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
