#pragma once
// `edt`: the borderless edit shown over a row's output-name cell while the
// user renames it. Losing the focus is its only way to end.

#include <QLineEdit>

#include <functional>

namespace orbanu {

class RenameEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit RenameEdit(QWidget* parent = nullptr);

  std::function<void()> OnExit;  // `edtExit`

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace orbanu
