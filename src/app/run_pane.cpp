/*
 * Lays out the run buttons and the window-wide status bar, and serves as the run's view.
 * ShowStatus and ShowRunProblem set captions and then lay the bar out again. The summary text is
 * kept in standing_ so the layout can measure it. Once ShowHints has been called, each status text
 * is also passed to the hints as standing text.
 */
#include "app/run_pane.h"

#include <algorithm>

#include "app/control_groups.h"
#include "app/layout_places.h"
#include "app/status_hints.h"
#include "platform/controls/skin_status_panel.h"

namespace orbanu {

using layout::PictureButton;

RunPane::RunPane(ControlGroups& groups, QWidget* window) : QFrame(window) {
  Name(*this, WindowControl::RunPanel);
  setGeometry(585, 358, 272, 108);
  setFrameShape(QFrame::StyledPanel);
  // Every run button starts with its group's disabled picture.
  const auto greyed = [&groups](ControlGroup group) { return groups.Picture(group, false); };
  startButton_ =
      PictureButton(this, WindowControl::StartButton, greyed(ControlGroup::Start), "开始转换", 10, 11, 130, 85);
  startButton_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // "停止" sits in the upper half of the right column, and "暂停"/"继续" in the lower half.
  stopButton_ = PictureButton(this, WindowControl::StopButton, greyed(ControlGroup::Stop), "停止", 162, 12, 93, 36);
  // "暂停" and "继续" share one place; "暂停" is in view at start.
  pauseButton_ = PictureButton(this, WindowControl::PauseButton, greyed(ControlGroup::Pause), "暂停", 162, 58, 93, 37);
  resumeButton_ =
      PictureButton(this, WindowControl::ResumeButton, greyed(ControlGroup::Resume), "继续", 162, 58, 93, 37);
  resumeButton_->setVisible(false);

  // The bar is a child of the window, not of this pane, and is as wide as the window was when the
  // pane was made.
  statusBar_ = layout::Panel(window, WindowControl::StatusBar, 0, 480, window->width(), 35);
  statusPanel_ = layout::Place(new TbsSkinStatusPanel(statusBar_), WindowControl::StatusPanel, 6, 0, 600, 35);
  statusPanel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Given no geometry here; LayOutStatusBar places it, or hides it while its caption is empty.
  problemPanel_ = new TbsSkinStatusPanel(statusBar_);
  Name(*problemPanel_, WindowControl::AfterRunProblemPanel);
  problemPanel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // A line parts it from the summary.
  problemLine_ = new QFrame(statusBar_);
  problemLine_->setFrameShape(QFrame::VLine);
  problemLine_->setFrameShadow(QFrame::Sunken);
  // Places the panels for the captions they hold now.
  LayOutStatusBar();
}

void RunPane::ShowHints(StatusHints& hints) {
  // Stored so that later ShowStatus calls hand each new status text to the hints.
  hints_ = &hints;
  hints.AddClearer(this);
}

void RunPane::ShowPauseButton(bool pauseInView) {
  pauseButton_->setVisible(pauseInView);
  resumeButton_->setVisible(!pauseInView);
}

void RunPane::ShowStatus(const QString& text) {
  // Kept so the layout can measure the summary even while the panel itself is narrowed.
  standing_ = text;
  statusPanel_->SetCaption(text);
  // The run's text stays readable until the next run: hints give way to it.
  if (hints_) hints_->SetStanding(text);
  LayOutStatusBar();
}

void RunPane::ShowRunProblem(const QString& text) {
  problemPanel_->SetCaption(text);
  LayOutStatusBar();
}

void RunPane::LayOutStatusBar() {
  constexpr int kEdge = 6;  // left and right of the panels
  constexpr int kGap = 12;
  // For example, a 900-wide bar leaves a room of 888 between the two edges.
  const int room = statusBar_->width() - 2 * kEdge;
  const int height = statusBar_->height();
  // With no problem to show, the summary gets the whole room and the line and problem panel are
  // hidden.
  if (problemPanel_->Caption().isEmpty()) {
    problemPanel_->hide();
    problemLine_->hide();
    statusPanel_->setGeometry(kEdge, 0, room, height);
    statusPanel_->Fit();
    return;
  }
  // The summary keeps the room it needs, up to two thirds; the problem
  // takes the rest.
  const int status = std::min(statusPanel_->WholeWidth(standing_), room * 2 / 3);
  statusPanel_->setGeometry(kEdge, 0, status, height);
  problemLine_->setGeometry(kEdge + status + kGap / 2 - 1, 6, 2, height - 12);
  problemPanel_->setGeometry(kEdge + status + kGap, 0, room - status - kGap, height);
  problemLine_->show();
  problemPanel_->show();
  // Fitting runs only after the final widths are set.
  statusPanel_->Fit();
  problemPanel_->Fit();
}

}  // namespace orbanu
