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
#include "jobs/run_view.h"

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

class SettingsTabsPane : public QTabWidget, public JobCatalog, public RunOptions {
  Q_OBJECT
 public:
  struct Services {
    DesktopServices& desktop;
    SettingsFile& settings;
    FolderDialog& outputFolderDialog;  // "选择输出目录"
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

  // "同时转换的文件数：" shows `count` when it is one of its items (1 to 19).
  void ShowThreadCount(int count);

  void ShowHints(StatusHints& hints);

  // JobCatalog
  NewJobChoice NewJob(const std::string& inputPath) override;
  void ShowJob(const CategoryChoice& format, const SelectorIndexes& positions) override;
  QString OutputExtensionOf(const CategoryChoice& format) const override;

  // RunOptions: a run locks the options while it lasts.
  void SetOptionsUnlocked(bool unlocked) override;
  int AfterRunIndex() const override;
  int FilesAtOnce() const override;
  int PriorityIndex() const override;
  void OpenOutputFolder(const OpenReport& report) override;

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

  QWidget* outputFormatTab_ = nullptr;
  QWidget* videoTab_ = nullptr;
  QWidget* audioTab_ = nullptr;
  QWidget* outputFolderTab_ = nullptr;
  QWidget* runTab_ = nullptr;
  QWidget* otherTab_ = nullptr;  // 其他设置
  QFrame* outputFormatPanel_ = nullptr;
  QLabel* outputFormatLabel_ = nullptr;
  TbsSkinMenuSpeedButton* categoryButton_ = nullptr;  // opens the category menu
  TbsSkinButton* optionsButton_ = nullptr;            // invisible "设置": the Options dialog
  TbsSkinImagesMenu* categoryMenu_ = nullptr;
  TbsSkinOfficeComboBox* formatChooser_ = nullptr;
  // The first-generation category chooser: below its panel's edge, never seen.
  TbsSkinOfficeComboBox* firstGenerationCategories_ = nullptr;
  TbsSkinComboBox* resolution_ = nullptr;
  TbsSkinComboBox* videoBitrate_ = nullptr;
  TbsSkinComboBox* frameRate_ = nullptr;
  TbsSkinComboBox* aspect_ = nullptr;
  TbsSkinComboBox* audioBitrate_ = nullptr;
  TbsSkinComboBox* sampleRate_ = nullptr;
  QLineEdit* outputFolderEdit_ = nullptr;
  QPushButton* browseButton_ = nullptr;
  QPushButton* openFolderButton_ = nullptr;
  TbsSkinComboBox* afterRun_ = nullptr;
  TbsSkinComboBox* existingOutput_ = nullptr;  // overwrite or rename
  TbsSkinComboBox* filesAtOnce_ = nullptr;
  TbsSkinComboBox* priority_ = nullptr;
  TbsSkinCheckRadioBox* livePreviewBox_ = nullptr;

  // The output format catalog at work on the tab "输出格式" and the six
  // selectors; the first-generation catalog on the same controls, which
  // nothing runs.
  std::unique_ptr<CatalogController> catalog_;
  std::unique_ptr<FirstGenerationCatalog> firstGeneration_;
};

}  // namespace orbanu
