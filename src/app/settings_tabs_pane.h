#pragma once
// The settings tabs: output format, video, audio, output folder, run and
// other settings. The pane owns their controls, the output format catalogs
// at work on them and the place outputs go, and is the job list's catalog.
// A run reads its options here and locks them while it lasts.

#include <QString>
#include <QTabWidget>

#include <memory>

#include "job_rows/output_place.h"
#include "jobs/job_list_ports.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace orbanu {

class CatalogController;
class DesktopServices;
class FirstGenerationCatalog;
class FolderDialog;
class JobListModel;
class SettingsFile;
class StatusHints;
class TbsSkinButton;
class TbsSkinCheckRadioBox;
class TbsSkinComboBox;
class TbsSkinImagesMenu;
class TbsSkinMenuSpeedButton;
class TbsSkinOfficeComboBox;
class WorkingJob;

class SettingsTabsPane : public QTabWidget, public JobCatalog {
  Q_OBJECT
 public:
  struct Services {
    DesktopServices& desktop;
    SettingsFile& settings;
    FolderDialog& outputFolderDialog;  // `bsSkinSelectDirectoryDialog2`
    JobListModel& rows;
    WorkingJob& job;
    QMenu& addMenu;       // opened on the format chooser
    QWidget& focusAfter;  // the job list, which takes the focus after a choice
  };
  SettingsTabsPane(const Services& services, QWidget* window);
  ~SettingsTabsPane() override;

  // Where outputs go, kept in step with "输出目录" and "输出文件存在时：".
  const OutputPlace& Outputs() const { return outputs_; }
  CatalogController& Catalog() { return *catalog_; }
  FirstGenerationCatalog& FirstGeneration() { return *firstGeneration_; }

  // Start-up: the stored output folder, and the first category's formats
  // with the selectors they fill.
  void ShowStoredOutputFolder();
  void ShowFirstCategory();

  // A run locks the options while it lasts.
  void SetOptionsUnlocked(bool unlocked);
  int AfterRunIndex() const;        // "转换完成后："
  QString ThreadCountText() const;  // "同时转换的文件数："
  int PriorityIndex() const;        // "CPU利用方式："
  // "同时转换的文件数：" shows `count` when it is one of its items (1 to 19).
  void ShowThreadCount(int count);

  // The hidden "设置" shares the Options dialog's menu item.
  void ShareOptionsItem(QAction& item);
  void ShowHints(StatusHints& hints);

  // JobCatalog
  NewJobChoice NewJob(const std::string& inputPath) override;
  void ShowJob(const CategoryChoice& format, const SelectorIndexes& positions) override;
  QString OutputExtensionOf(const CategoryChoice& format) const override;

 signals:
  // "转换时进行实时视频预览", also when the box is set from code.
  void LivePreviewClicked(bool checked);
  // The output folder or the mode for existing outputs changed.
  void OutputPlaceChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTabOutputFormat(QWidget* page, QMenu& addMenu);
  void BuildTabVideo(QWidget* page);
  void BuildTabAudio(QWidget* page);
  void BuildTabOutputFolder(QWidget* page);
  void BuildTabRun(QWidget* page);
  void TieOutputPlace();
  void PlugInCatalogs(JobListModel& rows, WorkingJob& job);
  void SetOutputFolder(const QString& folder);
  void ChooseOutputFolder();  // 浏览
  void ShowOutputFolder();    // 打开

  DesktopServices& desktop_;
  SettingsFile& settings_;
  FolderDialog& outputFolderDialog_;
  QWidget& focusAfter_;
  OutputPlace outputs_;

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
  QPushButton* bsSkinButton5 = nullptr;        // 浏览
  QPushButton* bsSkinButton6 = nullptr;        // 打开
  TbsSkinComboBox* bsSkinComboBox5 = nullptr;  // after-run action
  TbsSkinComboBox* bsSkinComboBox6 = nullptr;  // overwrite or rename
  TbsSkinComboBox* bsSkinComboBox7 = nullptr;  // files at once
  TbsSkinComboBox* bsSkinComboBox8 = nullptr;  // priority
  TbsSkinCheckRadioBox* bsSkinCheckRadioBox8 = nullptr;

  // The output format catalog at work on the tab "输出格式" and the six
  // selectors; the first-generation catalog on the same controls, which
  // nothing runs.
  std::unique_ptr<CatalogController> catalog_;
  std::unique_ptr<FirstGenerationCatalog> firstGeneration_;
};

}  // namespace orbanu
