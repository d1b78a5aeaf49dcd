// Which command each menu item and button runs. One table holds every
// binding, so a menu item, its tool-bar button and its button under the
// list run the same command, and a control is found by the name it shows
// in the table. The group switches, not the commands, keep a control's
// enabled state; a disabled control or menu item runs nothing.

#include <QAbstractButton>
#include <QAction>

#include "app/main_window.h"
#include "platform/controls/skin_check_radio_box.h"

namespace orbanu {

namespace {

struct Binding {
  const char* control;
  void (TForm1::*command)();
};

}  // namespace

void TForm1::BindCommands() {
  const Binding bindings[] = {
      // "文件" and the add menu.
      {"Item111", &TForm1::btnAddClick},
      {"N11111", &TForm1::btnAddClick},
      {"Item121", &TForm1::Button8Click},
      {"N2222", &TForm1::Button8Click},
      {"N21", &TForm1::Button12Click},
      {"N3331", &TForm1::Button12Click},
      {"N4", &TForm1::N4Click},
      // "编辑", the tool bar and the buttons under the list.
      {"N16", &TForm1::bsSkinButton3Click},
      {"bsSkinSpeedButton4", &TForm1::bsSkinButton3Click},
      {"N17", &TForm1::bsSkinButton4Click},
      {"bsSkinSpeedButton3", &TForm1::bsSkinButton4Click},
      {"N13", &TForm1::btnRemoveClick},
      {"bsSkinButton7", &TForm1::btnRemoveClick},
      {"bsSkinSpeedButton1", &TForm1::btnRemoveClick},
      {"N14", &TForm1::btnClearClick},
      {"bsSkinButton8", &TForm1::btnClearClick},
      {"bsSkinSpeedButton2", &TForm1::btnClearClick},
      {"N26", &TForm1::N26Click},
      {"bsSkinSpeedButton5", &TForm1::N26Click},
      {"bsSkinButton21", &TForm1::N26Click},
      // "动作" and the run buttons.
      {"N7", &TForm1::btnStartClick},
      {"bsSkinButton2", &TForm1::btnStartClick},
      {"N8", &TForm1::btnStopClick},
      {"bsSkinButton10", &TForm1::btnStopClick},
      {"N10", &TForm1::bsSkinButton11Click},
      {"bsSkinButton11", &TForm1::bsSkinButton11Click},
      {"N11", &TForm1::bsSkinButton12Click},
      {"bsSkinButton12", &TForm1::bsSkinButton12Click},
      // "功能", "帮助" and the rest of the tool bar.
      {"N24", &TForm1::Button26Click},
      {"bsSkinButton19", &TForm1::Button26Click},
      {"bsSkinButton1", &TForm1::Button26Click},
      {"N23", &TForm1::bsSkinButton9Click},
      {"bsSkinButton9", &TForm1::bsSkinButton9Click},
      {"N15", &TForm1::N15Click},
      {"N19", &TForm1::N19Click},
      {"bsSkinButton24", &TForm1::N19Click},
      {"N5", &TForm1::N5Click},
      // The tabs.
      {"bsSkinButton5", &TForm1::bsSkinButton5Click},
      {"bsSkinButton6", &TForm1::bsSkinButton6Click},
      {"bsSkinCheckRadioBox8", &TForm1::bsSkinCheckRadioBox8Click},
      // The preview's picture buttons.
      {"bsSkinLinkImage1", &TForm1::bsSkinButton13Click},
      {"bsSkinLinkImage2", &TForm1::bsSkinButton14Click},
      {"bsSkinLinkImage3", &TForm1::bsSkinButton15Click},
      {"bsSkinLinkImage4", &TForm1::bsSkinButton16Click},
      {"bsSkinLinkImage5", &TForm1::bsSkinButton22Click},
      {"bsSkinLinkImage6", &TForm1::bsSkinButton23Click},
      {"bsSkinLinkImage7", &TForm1::bsSkinButton20Click},
  };
  for (const Binding& b : bindings) {
    QObject* control = findChild<QObject*>(QString::fromLatin1(b.control));
    const auto run = [this, command = b.command] { (this->*command)(); };
    if (auto* item = qobject_cast<QAction*>(control)) {
      connect(item, &QAction::triggered, this, run);
    } else if (auto* box = qobject_cast<TbsSkinCheckRadioBox*>(control)) {
      box->OnClick = run;  // also when the box is set from code
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      connect(button, &QAbstractButton::clicked, this, run);
    } else {
      qFatal("the main window binds a command to %s, which it does not have", b.control);
    }
  }
}

}  // namespace orbanu
