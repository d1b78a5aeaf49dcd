#pragma once
// The main window: the menus and the tool bar, and the panes at
// fixed places in a client area of 871 x 515: the job list, the preview,
// the settings tabs, and the run buttons with the status bar. Each pane owns
// its controls and is the port its controllers work through; the window
// holds the job list's and the run's controllers over the panes. The menu
// items and the buttons that stand for them are made and bound from the
// window's command table.

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

#include "app/control_groups.h"
#include "catalog/rules/working_job.h"
#include "engine/conversion_engine.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/folder_dialog.h"
#include "platform/log_memo.h"

class QAction;
class QDialog;
class QFrame;
class QMenu;
class QMenuBar;

namespace orbanu {

class JobListController;
class JobListPane;
class NoticeQueue;
class PreviewPane;
class RunController;
class RunPane;
class SettingsFile;
class SettingsTabsPane;
class SkinStore;
class StatusHints;
class TFFLogger;
class TbsSkinButton;
class TbsSkinMenuSpeedButton;

// What the main window works with; all outlive it.
struct MainWindowServices {
  IConversionEngine& engine;
  DesktopServices& desktop;
  SettingsFile& settings;  // "option.ini", shared with the dialogs
  SkinStore& skins;        // the one skin store of every window
  // The job being prepared, shared with the Settings dialog, which writes it.
  WorkingJob& job;
  TFFLogger* logger = nullptr;
  // Where the engine's and the logger's notices wait for the GUI thread.
  NoticeQueue* notices = nullptr;
};

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 871;
  static constexpr int kClientHeight = 515;

  // Builds the window, binds every control to its command and shows the
  // starting state.
  explicit MainWindow(const MainWindowServices& services, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The About box and the Options dialog, created after the main window.
  void SetDialogs(QDialog* about, QDialog* options);

  // The panes and the state behind the controls that no control shows.
  SettingsTabsPane& Tabs() { return *tabs_; }  // and where outputs go
  JobListController& JobList() { return *jobList_; }
  RunController& Run() { return *run_; }
  ControlGroups& Groups() { return groups_; }
  const LogMemo& Log() const { return log_; }
  WorkingJob& Job() { return job_; }
  const FolderDialog& OutputFolderDialog() const { return folderDialog_; }

  // The commands that are the window's own, run by the command table.
  void OpenHelp();
  void OpenWebSite();
  void ChooseSkin();
  void StartRun();
  void ShowOptions();
  void ShowAbout();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // --- Creation and close ----------------------------------------------------
  // The stored output folder and skin, the open-dialog filters and the
  // first category.
  void ShowStartingState();
  // The close is always allowed: detaches the events and stops the engine.
  void StopBeforeClosing();
  void BuildToolBar();
  void BuildMenus();
  void BindPanes();
  void BindStatusHints();
  void PlugInControllers();
  void AttachLog();
  // The command table's menu items and the buttons that stand for them.
  void BuildCommands();

  void ReadSkin();   // from the settings file
  void StoreSkin();  // into the settings file
  void RenameInPlace();  // a double click on the list
  void AddLogLine(uint32_t threadId, TLogLevel level, const std::string& msg);

  // --- Services --------------------------------------------------------------
  IConversionEngine& engine_;
  DesktopServices& desktop_;
  SettingsFile& settings_;
  SkinStore& skins_;
  TFFLogger* logger_;
  NoticeQueue* notices_;
  QDialog* aboutBox_ = nullptr;
  QDialog* optionsDialog_ = nullptr;
  // The "Video_" working fields and `All_Trant_Number`, which the catalogs
  // and the Settings dialog change through its calls.
  WorkingJob& job_;

  // --- Off-screen state ------------------------------------------------------
  LogMemo log_;                // the log, never shown
  FolderDialog folderDialog_;  // "选择输出目录", for the output and snapshot folders
  // The groups and their pictures, before any control that shows one.
  ControlGroups groups_;

  // --- Visible controls ------------------------------------------------------
  QMenu* addMenu_ = nullptr;  // under the add button and the format chooser
  QFrame* toolBar_ = nullptr;
  TbsSkinMenuSpeedButton* addButton_ = nullptr;
  TbsSkinButton* deleteButton_ = nullptr;
  TbsSkinButton* clearButton_ = nullptr;
  TbsSkinButton* optionsButton_ = nullptr;  // invisible
  TbsSkinButton* skinButton_ = nullptr;
  TbsSkinButton* webSiteButton_ = nullptr;

  JobListPane* jobs_ = nullptr;       // the job list and its buttons
  PreviewPane* preview_ = nullptr;    // 视频预览
  SettingsTabsPane* tabs_ = nullptr;  // the settings tabs
  RunPane* runButtons_ = nullptr;     // the run buttons and the status bar

  StatusHints* hints_ = nullptr;
  // The job rows, and the run.
  std::unique_ptr<JobListController> jobList_;
  std::unique_ptr<RunController> run_;
};

}  // namespace orbanu
