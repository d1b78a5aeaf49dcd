#include "settings_dialog/settings_dialog.h"

#include "app/main_window.h"

namespace orbanu {

TForm6::TForm6(TForm1& form1, QWidget* parent) : QDialog(parent), form1_(form1) {
  setObjectName("Form6");
  setWindowTitle("设置选项");
  setFixedSize(kClientWidth, kClientHeight);
  FormCreate();
}

void TForm6::FormCreate() {
  // Its first category and first format: key (0 + 1) * 100 + 0, with video.
  form1_.All_Trant_Number = 100;
  form1_.Job.Video_DisableVideo = false;
}

}  // namespace orbanu
