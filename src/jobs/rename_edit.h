#pragma once
// `edt`: the borderless edit shown over a row's output-name cell while the
// user renames it. Losing the focus or Return ends it with the name typed;
// Escape drops it.

#include <QLineEdit>

#include <functional>

namespace orbanu {

class RenameEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit RenameEdit(QWidget* parent = nullptr);

  std::function<void()> OnExit;  // `edtExit`
  std::function<void()> OnCancel;

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace orbanu
