#pragma once
// The main window `TForm1`: the menus and the tool bar, and the panes at
// fixed places in a client area of 871 x 515: the job list, the preview,
// the settings tabs, and the run buttons with the status bar. Each pane owns
// its controls and is the port its controllers work through; the window
// holds the job list's and the run's controllers over the panes, and binds
// every menu item, button and pane signal to its command at compile time.
// Internal procedures, once hidden buttons, are private member functions
// named for what they do; a disabled group never stops code from running one.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

#include "app/control_groups.h"
#include "catalog/rules/working_job.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/folder_dialog.h"
#include "engine/conversion_engine.h"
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
class OutputPlace;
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

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 871;
  static constexpr int kClientHeight = 515;

  // Builds the window, binds every control to its command and runs the
  // creation handler.
  explicit TForm1(const MainWindowServices& services, QWidget* parent = nullptr);
  ~TForm1() override;

  // Where outputs go, kept in step with the tab "输出目录" and "输出文件存在时：".
  const OutputPlace& Outputs() const;
  // The About box and the Options dialog, created after the main window.
  void SetDialogs(QDialog* about, QDialog* options);
  // "同时转换的文件数：" shows `count` when it is one of its items (1 to 19).
  void ShowThreadCount(int count);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Tests reach the controls by their object names, and the state behind
  // them, through their probe.
  friend class WindowProbe;

  // --- Creation and close ----------------------------------------------------
  void FormCreate();
  // The close is always allowed: detaches the events and stops the engine.
  void FormCloseQuery();
  // Each menu item and button runs its command; one table says which.
  void BindCommands();

  // --- Procedures, each once a hidden button's ------------------------------
  void ReadSkin();     // from the settings file
  void StoreSkin();    // into the settings file

  // --- Commands of the menus, the tool bar and the buttons --------------------
  void Exit();
  void ShowAbout();
  void OpenHelp();
  void OpenWebSite();
  void ChooseSkin();
  void ShowOptionsDialog();
  void AddOneFile();
  void AddSeveralFiles();
  void AddFolder();
  void RemoveJob();
  void ClearJobs();
  void MoveJobUp();
  void MoveJobDown();
  void RenameJob();
  void StartRun();
  void StopRun();
  void PauseRun();   // the resume button takes the pause button's place
  void ResumeRun();  // and back
  void LivePreviewClicked(bool checked);

  // --- Change and mouse handlers of single controls ---------------------------
  void ListClicked();
  void RenameInPlace();  // a double click on the list
  void FollowOutputPlace();  // the output folder or mode changed
  void FFLoggerLog(uint32_t threadId, TLogLevel level, const std::string& msg);

  // --- Services --------------------------------------------------------------
  IConversionEngine& FFEngine;
  DesktopServices& Desktop;
  SettingsFile& Settings;
  SkinStore& bsSkinData1;
  TFFLogger* FFLogger;
  NoticeQueue* Notices;
  QDialog* Form2 = nullptr;
  QDialog* Form5 = nullptr;

  // --- Fields ----------------------------------------------------------------
  // The "Video_" working fields and `All_Trant_Number`, which the catalogs
  // and the Settings dialog change through its calls.
  WorkingJob& Job;

  // --- Off-screen state ------------------------------------------------------
  LogMemo mmoLog;
  FolderDialog bsSkinSelectDirectoryDialog2;
  // The groups and their pictures, before any control that shows one.
  ControlGroups Groups;

  // --- Visible controls ------------------------------------------------------
  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QMenu* bsSkinPopupMenu1 = nullptr;  // the add menu
  QFrame* bsSkinToolBar2 = nullptr;
  TbsSkinMenuSpeedButton* bsSkinMenuSpeedButton1 = nullptr;
  TbsSkinButton* bsSkinButton7 = nullptr;
  TbsSkinButton* bsSkinButton8 = nullptr;
  QFrame* bsSkinBevel1 = nullptr;
  TbsSkinButton* bsSkinButton19 = nullptr;
  TbsSkinButton* bsSkinButton9 = nullptr;
  TbsSkinButton* bsSkinButton24 = nullptr;

  JobListPane* jobs_ = nullptr;       // the job list and its buttons
  PreviewPane* preview_ = nullptr;    // 视频预览
  SettingsTabsPane* tabs_ = nullptr;  // the settings tabs
  RunPane* runButtons_ = nullptr;     // the run buttons and the status bar

  // Menu items.
  QAction *Item111 = nullptr, *Item121 = nullptr, *N21 = nullptr, *N4 = nullptr;
  QAction *N16 = nullptr, *N17 = nullptr, *N13 = nullptr, *N14 = nullptr, *N26 = nullptr;
  QAction *N7 = nullptr, *N8 = nullptr, *N10 = nullptr, *N11 = nullptr;
  QAction *N22 = nullptr, *N24 = nullptr, *N23 = nullptr;  // N22: the hidden menu "功能"
  QAction *N15 = nullptr, *N19 = nullptr, *N5 = nullptr;
  QAction *N11111 = nullptr, *N2222 = nullptr, *N3331 = nullptr;

  StatusHints* Hints = nullptr;
  // The job rows, and the run.
  std::unique_ptr<JobListController> JobList;
  std::unique_ptr<RunController> Run;

  void BuildMenus();
  void BuildToolBar();
  void DefineGroups();
  void BindStatusHints();
  void PlugInControllers();
  void AttachLog();
  std::optional<int> RunSkinDialog();
  void SelectSkin(int index);
};

}  // namespace orbanu
