#pragma once
// The Settings dialog `TForm6` ("设置选项"): created at start-up after the
// Options dialog and never shown. Its creation writes the two main-window
// fields that its own first format sets; its format tables come later.

#include <QDialog>

#include "catalog/job_settings.h"

namespace orbanu {

class TForm6 : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 958;
  static constexpr int kClientHeight = 474;

  // `job` and `allTrantNumber` are the main window's working fields and
  // format key, which the dialog's format choice writes.
  TForm6(JobSettings& job, int& allTrantNumber, QWidget* parent = nullptr);

  void FormCreate();

 private:
  JobSettings& job_;
  int& allTrantNumber_;
};

}  // namespace orbanu
