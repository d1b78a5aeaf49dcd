/*
 * Holds nothing but a reference to a MainWindow and turns each WindowControl into an object at
 * call time, so object names never appear in test code. Find is the single lookup: it asks the
 * window's descendants for the control's name and wants the requested type too, ending the program
 * when nothing fits. Press, Item and Button go through the command table first, turning a Command
 * into a control and then into an object by that same lookup. Most accessors below wrap Find or
 * Action with the type the control has. The last few hand back the window's own accessors
 * unchanged, and since window_ is a reference a probe must not outlive its window.
 */
#pragma once
// How tests and benchmarks reach the main window: each control by what it is
// for (its role in the window's table of controls, which alone knows the
// object names), or by the command it runs (through the command table),
// pressed as a user presses them, each pane with its own API, and the
// window's public views of the state behind them that no control shows (the
// controllers, the log, the working job, the groups).

#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QString>
#include <QtGlobal>

#include <vector>

#include "app/job_list_pane.h"
#include "app/main_window.h"
#include "app/preview_pane.h"
#include "app/run_pane.h"
#include "app/settings_tabs_pane.h"
#include "app/window_commands.h"
#include "app/window_controls.h"
#include "job_rows/job_list_model.h"
#include "jobs/job_list_controller.h"
#include "jobs/output_name_delegate.h"
#include "jobs/run_controller.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_check_radio_box.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_list_view.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/controls/skin_slider.h"
#include "platform/controls/skin_status_panel.h"
#include "preview/preview_controller.h"
#include "preview/video_panel.h"

namespace orbanu {

// Copies of a probe all reach the same window; making one per call, as tests do with
// WindowProbe(window).Foo(), costs only the reference.
class WindowProbe {
  using C = WindowControl;

 public:
  // explicit keeps a MainWindow from turning into a probe silently where a WindowProbe parameter
  // is expected.
  explicit WindowProbe(MainWindow& window) : window_(window) {}

  // The window's control `control`; one the window lacks, or has of another
  // type, ends the program, since every use would fail.
  template <typename T = QWidget>
  T* Find(WindowControl control) const {
    // findChild searches every descendant, not only direct children, and matches by qobject_cast,
    // so an object with the right name but another type is passed over rather than returned.
    T* found = window_.findChild<T*>(ObjectName(control));
    // A wrong type and a missing name both end up here, since the typed findChild treats them
    // alike; the message gives the name, not the role.
    if (!found) qFatal("the main window has no such control %s", ObjectName(control));
    return found;
  }
  // QAction is not a QWidget, so items need this typed lookup rather than Find's QWidget default.
  QAction* Action(WindowControl control) const { return Find<QAction>(control); }
  // Presses the menu item or button `control` as a user does: the item is
  // triggered, the button clicked. A disabled one runs nothing.
  void Press(WindowControl control) const {
    // The item is looked up without Find, because a role with no action here is not yet a failure:
    // it may be a button. For example, a menu role triggers its action, while a tool button role
    // falls through to the click below.
    if (auto* item = window_.findChild<QAction*>(ObjectName(control))) {
      item->trigger();
      return;
    }
    // Anything that is neither an action nor a QAbstractButton ends the program inside Find.
    Find<QAbstractButton>(control)->click();
  }

  // `command`'s first menu item, its button `index`, and every menu item and
  // button that runs it (in the command table's order).
  static WindowControl ItemOf(Command command) { return *CommandRow(command).items[0].control; }
  // index counts only this command's buttons in table order; 0 is the first.
  static WindowControl ButtonOf(Command command, size_t index = 0) {
    const std::optional<WindowControl> button = CommandRow(command).buttons.at(index).control;
    // A button entry may carry no control; asking for one such stops the program and reports the
    // command as an integer with the index.
    if (!button) qFatal("command %d has no button %zu", static_cast<int>(command), index);
    return *button;
  }
  // Items come first, then buttons, each in table order; entries without a control are skipped, so
  // the result can be shorter than the row and may be empty.
  static std::vector<WindowControl> ControlsOf(Command command) {
    std::vector<WindowControl> controls;
    for (const CommandItem& item : CommandRow(command).items)
      if (item.control) controls.push_back(*item.control);
    for (const CommandButton& button : CommandRow(command).buttons)
      if (button.control) controls.push_back(*button.control);
    return controls;
  }
  // Fails through Action, and so fatally, when the command's first item is not an action in the
  // window.
  QAction* Item(Command command) const { return Action(ItemOf(command)); }
  // T narrows the type Find insists on: Button<TbsSkinButton>(c) fails if that button is only a
  // plain QAbstractButton.
  template <typename T = QAbstractButton>
  T* Button(Command command, size_t index = 0) const {
    return Find<T>(ButtonOf(command, index));
  }

  // The menus and their items.
  QMenuBar* MenuBar() const { return Find<QMenuBar>(C::MenuBar); }
  QMenu* FileMenu() const { return Find<QMenu>(C::FileMenu); }
  QMenu* EditMenu() const { return Find<QMenu>(C::EditMenu); }
  QMenu* ActionMenu() const { return Find<QMenu>(C::ActionMenu); }
  // The menu's action in the bar carries the same name; the QMenu type is what makes findChild
  // return the menu and not that action, while Action(C::FunctionsMenu) would return the action.
  QMenu* FunctionsMenu() const { return Find<QMenu>(C::FunctionsMenu); }
  QMenu* HelpMenu() const { return Find<QMenu>(C::HelpMenu); }
  QAction* AddFileItem() const { return Action(C::AddFileItem); }
  QAction* AddFilesItem() const { return Action(C::AddFilesItem); }
  QAction* AddFolderItem() const { return Action(C::AddFolderItem); }
  QAction* ExitItem() const { return Action(C::ExitItem); }
  QAction* MoveUpItem() const { return Action(C::MoveUpItem); }
  QAction* MoveDownItem() const { return Action(C::MoveDownItem); }
  QAction* RemoveItem() const { return Action(C::RemoveItem); }
  QAction* ClearItem() const { return Action(C::ClearItem); }
  QAction* RenameItem() const { return Action(C::RenameItem); }
  QAction* StartItem() const { return Action(C::StartItem); }
  QAction* StopItem() const { return Action(C::StopItem); }
  QAction* PauseItem() const { return Action(C::PauseItem); }
  QAction* ResumeItem() const { return Action(C::ResumeItem); }
  QAction* OptionsItem() const { return Action(C::OptionsItem); }
  QAction* SkinItem() const { return Action(C::SkinItem); }
  QAction* HelpItem() const { return Action(C::HelpItem); }
  QAction* WebSiteItem() const { return Action(C::WebSiteItem); }
  QAction* AboutItem() const { return Action(C::AboutItem); }
  QMenu* AddMenu() const { return Find<QMenu>(C::AddMenu); }
  QAction* AddMenuFileItem() const { return Action(C::AddMenuFileItem); }
  QAction* AddMenuFilesItem() const { return Action(C::AddMenuFilesItem); }
  QAction* AddMenuFolderItem() const { return Action(C::AddMenuFolderItem); }

  // The tool bar.
  QFrame* ToolBar() const { return Find<QFrame>(C::ToolBar); }
  TbsSkinMenuSpeedButton* AddButton() const { return Find<TbsSkinMenuSpeedButton>(C::AddButton); }
  TbsSkinButton* RemoveToolButton() const { return Find<TbsSkinButton>(C::RemoveToolButton); }
  TbsSkinButton* ClearToolButton() const { return Find<TbsSkinButton>(C::ClearToolButton); }
  QFrame* ToolBarBevel() const { return Find<QFrame>(C::ToolBarBevel); }
  TbsSkinButton* OptionsToolButton() const { return Find<TbsSkinButton>(C::OptionsToolButton); }
  TbsSkinButton* SkinButton() const { return Find<TbsSkinButton>(C::SkinButton); }
  TbsSkinButton* WebSiteButton() const { return Find<TbsSkinButton>(C::WebSiteButton); }

  // The job list, its buttons and its placeholder.
  JobListPane& Jobs() const { return *Find<JobListPane>(C::JobListPanel); }
  // Jobs, Preview, Tabs and RunButtons above dereference Find's result; that is sound only because
  // Find ends the program before it would return null.
  QFrame* JobListFrame() const { return Find<QFrame>(C::JobListFrame); }
  TbsSkinListView* FileList() const { return Find<TbsSkinListView>(C::FileList); }
  TbsSkinButton* RemoveButton() const { return Find<TbsSkinButton>(C::RemoveButton); }
  TbsSkinButton* ClearButton() const { return Find<TbsSkinButton>(C::ClearButton); }
  TbsSkinButton* MoveDownButton() const { return Find<TbsSkinButton>(C::MoveDownButton); }
  TbsSkinButton* MoveUpButton() const { return Find<TbsSkinButton>(C::MoveUpButton); }
  TbsSkinButton* RenameButton() const { return Find<TbsSkinButton>(C::RenameButton); }
  TbsSkinButton* HiddenRenameButton() const { return Find<TbsSkinButton>(C::HiddenRenameButton); }
  QFrame* Placeholder() const { return Find<QFrame>(C::Placeholder); }
  QLabel* PlaceholderPicture() const { return Find<QLabel>(C::PlaceholderPicture); }

  // The preview.
  PreviewPane& Preview() const { return *Find<PreviewPane>(C::PreviewPanel); }
  VideoPanel* VideoArea() const { return Find<VideoPanel>(C::VideoArea); }
  TbsSkinSlider* PositionSlider() const { return Find<TbsSkinSlider>(C::PositionSlider); }
  TbsSkinButton* PlayButton() const { return Find<TbsSkinButton>(C::PlayButton); }
  TbsSkinButton* PreviewPauseButton() const { return Find<TbsSkinButton>(C::PreviewPauseButton); }
  TbsSkinButton* PreviewStopButton() const { return Find<TbsSkinButton>(C::PreviewStopButton); }
  TbsSkinButton* MuteButton() const { return Find<TbsSkinButton>(C::MuteButton); }
  TbsSkinButton* UnmuteButton() const { return Find<TbsSkinButton>(C::UnmuteButton); }
  TbsSkinButton* SnapshotButton() const { return Find<TbsSkinButton>(C::SnapshotButton); }
  TbsSkinButton* SnapshotSettingsButton() const { return Find<TbsSkinButton>(C::SnapshotSettingsButton); }

  // The settings tabs, tab by tab.
  SettingsTabsPane& Tabs() const { return *Find<SettingsTabsPane>(C::SettingsTabs); }
  // Tab pages are found only as QWidget, so any widget type can serve as a page.
  QWidget* FormatTab() const { return Find<QWidget>(C::FormatTab); }
  QWidget* VideoTab() const { return Find<QWidget>(C::VideoTab); }
  QWidget* AudioTab() const { return Find<QWidget>(C::AudioTab); }
  QWidget* OutputFolderTab() const { return Find<QWidget>(C::OutputFolderTab); }
  QWidget* ConversionTab() const { return Find<QWidget>(C::ConversionTab); }
  QWidget* OtherTab() const { return Find<QWidget>(C::OtherTab); }
  QFrame* FormatPanel() const { return Find<QFrame>(C::FormatPanel); }
  QLabel* FormatLabel() const { return Find<QLabel>(C::FormatLabel); }
  TbsSkinMenuSpeedButton* CategoryButton() const { return Find<TbsSkinMenuSpeedButton>(C::CategoryButton); }
  TbsSkinImagesMenu* CategoryMenu() const { return Find<TbsSkinImagesMenu>(C::CategoryMenu); }
  TbsSkinOfficeComboBox* FormatChooser() const { return Find<TbsSkinOfficeComboBox>(C::FormatChooser); }
  TbsSkinButton* FormatOptionsButton() const { return Find<TbsSkinButton>(C::FormatOptionsButton); }
  TbsSkinOfficeComboBox* FirstGenerationCategories() const {
    return Find<TbsSkinOfficeComboBox>(C::FirstGenerationCategories);
  }
  TbsSkinComboBox* ResolutionSelector() const { return Find<TbsSkinComboBox>(C::ResolutionSelector); }
  TbsSkinComboBox* VideoBitrateSelector() const { return Find<TbsSkinComboBox>(C::VideoBitrateSelector); }
  TbsSkinComboBox* FrameRateSelector() const { return Find<TbsSkinComboBox>(C::FrameRateSelector); }
  TbsSkinComboBox* AspectSelector() const { return Find<TbsSkinComboBox>(C::AspectSelector); }
  TbsSkinComboBox* AudioBitrateSelector() const { return Find<TbsSkinComboBox>(C::AudioBitrateSelector); }
  TbsSkinComboBox* SampleRateSelector() const { return Find<TbsSkinComboBox>(C::SampleRateSelector); }
  // The output folder's edit and its two buttons are asked for as stock Qt types, so they need
  // only derive from QLineEdit and QPushButton.
  QLineEdit* OutputFolderEdit() const { return Find<QLineEdit>(C::OutputFolderEdit); }
  QPushButton* OutputFolderBrowseButton() const { return Find<QPushButton>(C::OutputFolderBrowseButton); }
  QPushButton* OutputFolderOpenButton() const { return Find<QPushButton>(C::OutputFolderOpenButton); }
  TbsSkinComboBox* AfterRunSelector() const { return Find<TbsSkinComboBox>(C::AfterRunSelector); }
  TbsSkinComboBox* ExistingOutputSelector() const { return Find<TbsSkinComboBox>(C::ExistingOutputSelector); }
  TbsSkinComboBox* FilesAtOnceSelector() const { return Find<TbsSkinComboBox>(C::FilesAtOnceSelector); }
  TbsSkinComboBox* PrioritySelector() const { return Find<TbsSkinComboBox>(C::PrioritySelector); }
  TbsSkinCheckRadioBox* LivePreviewBox() const { return Find<TbsSkinCheckRadioBox>(C::LivePreviewBox); }

  // The run buttons and the status bar.
  RunPane& RunButtons() const { return *Find<RunPane>(C::RunPanel); }
  TbsSkinButton* StartButton() const { return Find<TbsSkinButton>(C::StartButton); }
  TbsSkinButton* StopButton() const { return Find<TbsSkinButton>(C::StopButton); }
  TbsSkinButton* PauseButton() const { return Find<TbsSkinButton>(C::PauseButton); }
  TbsSkinButton* ResumeButton() const { return Find<TbsSkinButton>(C::ResumeButton); }
  QFrame* StatusBar() const { return Find<QFrame>(C::StatusBar); }
  TbsSkinStatusPanel* StatusPanel() const { return Find<TbsSkinStatusPanel>(C::StatusPanel); }
  TbsSkinStatusPanel* AfterRunProblemPanel() const { return Find<TbsSkinStatusPanel>(C::AfterRunProblemPanel); }

  // The controllers at work on the controls.
  JobListController& JobList() const { return window_.JobList(); }
  // These two hand back the window's controllers themselves, so a test that calls into them
  // changes the live window state, not a copy.
  RunController& Run() const { return window_.Run(); }

  // State that no control shows.
  // Whether the user holds the position slider.
  bool SliderHeld() const { return Preview().Controller().Slider() == PreviewController::SliderGrip::Held; }
  const LogMemo& Log() const { return window_.Log(); }
  WorkingJob& Job() const { return window_.Job(); }
  ControlGroups& Groups() const { return window_.Groups(); }
  // Returned const, so tests can read the folder dialog's state but not drive it through the
  // probe.
  const FolderDialog& OutputFolderDialog() const { return window_.OutputFolderDialog(); }

 private:
  // The probe never owns or deletes the window.
  MainWindow& window_;
};

}  // namespace orbanu
