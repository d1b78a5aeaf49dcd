#include "settings_dialog/settings_dialog.h"

namespace orbanu {

TForm6::TForm6(JobSettings& job, int& allTrantNumber, QWidget* parent)
    : QDialog(parent), job_(job), allTrantNumber_(allTrantNumber) {
  setObjectName("Form6");
  setWindowTitle("设置选项");
  setFixedSize(kClientWidth, kClientHeight);
  FormCreate();
}

void TForm6::FormCreate() {
  // Its first category and first format: key (0 + 1) * 100 + 0, with video.
  allTrantNumber_ = 100;
  job_.Video_DisableVideo = false;
}

}  // namespace orbanu
