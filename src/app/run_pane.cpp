#include "app/run_pane.h"

#include "app/control_groups.h"
#include "app/form_places.h"
#include "app/status_hints.h"
#include "platform/controls/skin_status_panel.h"

namespace orbanu {

using form::PictureButton;

RunPane::RunPane(ControlGroups& groups, QWidget* window) : QFrame(window) {
  setObjectName("bsSkinPanel7");
  setGeometry(585, 358, 272, 108);
  setFrameShape(QFrame::StyledPanel);
  const auto greyed = [&groups](ControlGroup group) { return groups.Picture(group, false); };
  startButton_ = PictureButton(this, "bsSkinButton2", greyed(ControlGroup::Start), "开始转换", 10, 11, 130, 85);
  startButton_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  stopButton_ = PictureButton(this, "bsSkinButton10", greyed(ControlGroup::Stop), "停止", 162, 12, 93, 36);
  // "暂停" and "继续" share one place; "暂停" is in view at start.
  pauseButton_ = PictureButton(this, "bsSkinButton11", greyed(ControlGroup::Pause), "暂停", 162, 58, 93, 37);
  resumeButton_ = PictureButton(this, "bsSkinButton12", greyed(ControlGroup::Resume), "继续", 162, 58, 93, 37);
  resumeButton_->setVisible(false);

  statusBar_ = form::Panel(window, "bsSkinStatusBar1", 0, 480, window->width(), 35);
  statusPanel_ = form::Place(new TbsSkinStatusPanel(statusBar_), "bsSkinStatusPanel1", 6, 0, 600, 35);
  statusPanel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void RunPane::ShowHints(StatusHints& hints) {
  hints_ = &hints;
  hints.AddClearer(this);
}

void RunPane::ShowPauseButton(bool pauseInView) {
  pauseButton_->setVisible(pauseInView);
  resumeButton_->setVisible(!pauseInView);
}

void RunPane::ShowStatus(const QString& text) {
  statusPanel_->SetCaption(text);
  // The run's text stays readable until the next run: hints give way to it.
  if (hints_) hints_->SetStanding(text);
}

}  // namespace orbanu
