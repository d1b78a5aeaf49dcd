// Which command each menu item, button and pane signal runs, bound at compile time: a
// control the window does not have, or a handler of the wrong kind, stops
// the build. A button that goes on and off with its command's menu item
// shares that item; the group switches keep the items' enabled state, and a
// disabled item or button runs nothing.

#include <QAction>

#include "app/job_list_pane.h"
#include "app/main_window.h"
#include "app/run_pane.h"
#include "app/settings_tabs_pane.h"
#include "platform/controls/shared_action.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_menu_speed_button.h"

namespace orbanu {

void TForm1::BindCommands() {
  using Command = void (TForm1::*)();
  const std::pair<QAction*, Command> items[] = {
      // "文件" and the add menu.
      {Item111, &TForm1::AddOneFile},
      {N11111, &TForm1::AddOneFile},
      {Item121, &TForm1::AddSeveralFiles},
      {N2222, &TForm1::AddSeveralFiles},
      {N21, &TForm1::AddFolder},
      {N3331, &TForm1::AddFolder},
      {N4, &TForm1::Exit},
      // "编辑".
      {N16, &TForm1::MoveJobUp},
      {N17, &TForm1::MoveJobDown},
      {N13, &TForm1::RemoveJob},
      {N14, &TForm1::ClearJobs},
      {N26, &TForm1::RenameJob},
      // "动作".
      {N7, &TForm1::StartRun},
      {N8, &TForm1::StopRun},
      {N10, &TForm1::PauseRun},
      {N11, &TForm1::ResumeRun},
      // "功能" and "帮助".
      {N24, &TForm1::ShowOptionsDialog},
      {N23, &TForm1::ChooseSkin},
      {N15, &TForm1::OpenHelp},
      {N19, &TForm1::OpenWebSite},
      {N5, &TForm1::ShowAbout},
  };
  for (const auto& [item, command] : items) connect(item, &QAction::triggered, this, command);

  // The tool bar.
  ShareActions(
      {{bsSkinButton7, N13}, {bsSkinButton8, N14}, {bsSkinButton19, N24}, {bsSkinButton9, N23}, {bsSkinButton24, N19}});
  jobs_->ShareItems({.moveUp = *N16, .moveDown = *N17, .clear = *N14, .rename = *N26});
  runButtons_->ShareItems({.start = *N7, .stop = *N8, .pause = *N10, .resume = *N11});
  // The hidden "设置" of the tab "输出格式".
  tabs_->ShareOptionsItem(*N24);
  connect(jobs_, &JobListPane::RemoveClicked, this, &TForm1::RemoveJob);
  connect(jobs_, &JobListPane::RenameClicked, this, &TForm1::RenameJob);
  connect(jobs_, &JobListPane::ListClicked, this, &TForm1::ListClicked);
  connect(jobs_, &JobListPane::ListDoubleClicked, this, &TForm1::RenameInPlace);
  connect(tabs_, &SettingsTabsPane::LivePreviewClicked, this, &TForm1::LivePreviewClicked);
  // The rows' names follow the place at once.
  connect(tabs_, &SettingsTabsPane::OutputPlaceChanged, this, &TForm1::FollowOutputPlace);
}

}  // namespace orbanu
