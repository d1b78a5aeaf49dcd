#pragma once
// The main window `TForm1`: menus, tool bar, job list, preview pane, settings
// tabs, run buttons and status bar at fixed places in a client area of
// 871 x 515. Internal procedures, once hidden buttons, are private member
// functions named for what they do; a disabled group never stops code from
// running one. Every menu item and button is bound to its command at
// compile time. The job list pane and the preview pane own their controls;
// the job list, the run and the catalog are controllers that own their
// state, over the panes and the controls the window builds and hands them.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

#include "app/control_groups.h"
#include "catalog/rules/working_job.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/folder_dialog.h"
#include "platform/engine/conversion_engine.h"
#include "platform/log_memo.h"

class QAction;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QTableView;

namespace orbanu {

class CatalogController;
class FirstGenerationCatalog;
class JobListController;
class JobListPane;
class PreviewPane;
class RunController;
class NoticeQueue;
class OutputPlace;
class SettingsFile;
class SkinStore;
class StatusHints;
class TFFLogger;
class TbsSkinButton;
class TbsSkinCheckRadioBox;
class TbsSkinComboBox;
class TbsSkinImagesMenu;
class TbsSkinMenuSpeedButton;
class TbsSkinOfficeComboBox;
class TbsSkinSlider;
class TbsSkinStatusPanel;
class VideoPanel;
class WindowJobCatalog;
class WindowRunView;

// What the off-screen save-picture dialog is set up with.
struct SavePictureDialogSetup {
  bool overwritePrompt = false;
  bool hideReadOnly = false;
  bool extensionDifferent = false;
  bool pathMustExist = false;
  bool enableSizing = false;
  QString filter;
  QString defaultExt;
};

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
  bool eventFilter(QObject* watched, QEvent* event) override;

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
  void FreeAllJobSlots();
  void ShowStoredOutputFolder();
  void ReadSkin();              // from the settings file
  void StoreSkin();             // into the settings file
  void ShowCategoryFormats();   // the chosen category's formats in the chooser
  void FillScreens();           // the preview's screen and driver lists

  // --- Commands of the menus, the tool bar and the buttons --------------------
  void Exit();
  void ShowAbout();
  void OpenHelp();
  void OpenWebSite();
  void ChooseSkin();
  void ShowOptionsDialog();
  void ChooseOutputFolder();  // 浏览
  void ShowOutputFolder();    // 打开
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
  void LivePreviewClicked();

  // --- Change and mouse handlers of single controls ---------------------------
  void FolderEditClicked();
  void ListClicked();
  void RenameInPlace();  // a double click on the list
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
  bool chkThreadMode = true;
  SavePictureDialogSetup SavePictureDialog1;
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

  JobListPane* jobs_ = nullptr;     // the job list and its buttons
  PreviewPane* preview_ = nullptr;  // 视频预览

  QTabWidget* bsSkinPageControl1 = nullptr;
  QWidget* bsSkinTabSheet1 = nullptr;  // 输出格式
  QWidget* bsSkinTabSheet2 = nullptr;  // 视频参数
  QWidget* bsSkinTabSheet3 = nullptr;  // 音频参数
  QWidget* bsSkinTabSheet4 = nullptr;  // 输出目录
  QWidget* bsSkinTabSheet5 = nullptr;  // 转换设置
  QWidget* bsSkinTabSheet6 = nullptr;  // 其他设置
  QFrame* bsSkinPanel2 = nullptr;
  QLabel* bsSkinStdLabel1 = nullptr;  // 输出格式：
  TbsSkinMenuSpeedButton* bsSkinMenuSpeedButton2 = nullptr;
  TbsSkinButton* bsSkinButton1 = nullptr;  // invisible "设置": the Options dialog
  TbsSkinImagesMenu* bsSkinImagesMenu1 = nullptr;
  TbsSkinOfficeComboBox* bsSkinOfficeComboBox1 = nullptr;
  // The first-generation category chooser: below its panel's edge, never seen.
  TbsSkinOfficeComboBox* bsSkinOfficeComboBox2 = nullptr;
  TbsSkinComboBox* bsSkinComboBox1 = nullptr;   // resolution
  TbsSkinComboBox* bsSkinComboBox2 = nullptr;   // video bitrate
  TbsSkinComboBox* bsSkinComboBox9 = nullptr;   // frame rate
  TbsSkinComboBox* bsSkinComboBox4 = nullptr;   // aspect mode
  TbsSkinComboBox* bsSkinComboBox3 = nullptr;   // audio bitrate
  TbsSkinComboBox* bsSkinComboBox10 = nullptr;  // sample rate
  QLineEdit* Video_OutPut_Folder_Edit = nullptr;
  QPushButton* bsSkinButton5 = nullptr;  // 浏览
  QPushButton* bsSkinButton6 = nullptr;  // 打开
  TbsSkinComboBox* bsSkinComboBox5 = nullptr;  // after-run action
  TbsSkinComboBox* bsSkinComboBox6 = nullptr;  // overwrite or rename
  TbsSkinComboBox* bsSkinComboBox7 = nullptr;  // files at once
  TbsSkinComboBox* bsSkinComboBox8 = nullptr;  // priority
  TbsSkinCheckRadioBox* bsSkinCheckRadioBox8 = nullptr;

  QFrame* bsSkinPanel7 = nullptr;
  TbsSkinButton* bsSkinButton2 = nullptr;   // 开始转换
  TbsSkinButton* bsSkinButton10 = nullptr;  // 停止
  TbsSkinButton* bsSkinButton11 = nullptr;  // 暂停
  TbsSkinButton* bsSkinButton12 = nullptr;  // 继续

  QFrame* bsSkinStatusBar1 = nullptr;
  TbsSkinStatusPanel* bsSkinStatusPanel1 = nullptr;

  // Menu items.
  QAction *Item111 = nullptr, *Item121 = nullptr, *N21 = nullptr, *N4 = nullptr;
  QAction *N16 = nullptr, *N17 = nullptr, *N13 = nullptr, *N14 = nullptr, *N26 = nullptr;
  QAction *N7 = nullptr, *N8 = nullptr, *N10 = nullptr, *N11 = nullptr;
  QAction *N22 = nullptr, *N24 = nullptr, *N23 = nullptr;  // N22: the hidden menu "功能"
  QAction *N15 = nullptr, *N19 = nullptr, *N5 = nullptr;
  QAction *N11111 = nullptr, *N2222 = nullptr, *N3331 = nullptr;

  StatusHints* Hints = nullptr;
  // The output format catalog at work on the controls of the tab "输出格式"
  // and the six selectors.
  std::unique_ptr<CatalogController> Catalog;
  // The first-generation catalog on the same controls; nothing runs it.
  std::unique_ptr<FirstGenerationCatalog> FirstGeneration;
  // The job rows with their slots, the run, and the preview pane.
  std::unique_ptr<JobListController> JobList;
  std::unique_ptr<RunController> Run;

  void BuildMenus();
  void BuildToolBar();
  void BuildTabs();
  void BuildTabOutputFormat(QWidget* page);
  void BuildTabVideo(QWidget* page);
  void BuildTabAudio(QWidget* page);
  void BuildTabOutputFolder(QWidget* page);
  void BuildTabRun(QWidget* page);
  void BuildRunButtons();
  void BuildStatusBar();
  void DefineGroups();
  void BindStatusHints();
  void TieOutputPlace();
  void PlugInCatalog();
  void PlugInControllers();
  void AttachLog();
  void SetOutputFolder(const QString& folder);
  std::optional<int> RunSkinDialog();
  void SelectSkin(int index);

  std::unique_ptr<OutputPlace> outputs_;
  // The window as the job list's catalog and the run's view.
  std::unique_ptr<WindowJobCatalog> jobCatalog_;
  std::unique_ptr<WindowRunView> runView_;
};

}  // namespace orbanu
