#pragma once
// The Settings dialog `TForm6` ("设置选项"): created at start-up after the
// Options dialog and never shown. Its creation writes the two main-window
// fields that its own first format sets; its format tables come later.

#include <QDialog>

namespace orbanu {

class TForm1;

class TForm6 : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 958;
  static constexpr int kClientHeight = 474;

  explicit TForm6(TForm1& form1, QWidget* parent = nullptr);

  void FormCreate();

 private:
  TForm1& form1_;
};

}  // namespace orbanu
