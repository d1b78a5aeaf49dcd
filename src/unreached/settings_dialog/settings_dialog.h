#pragma once
// The Settings dialog ("设置选项") with its own catalog of 12
// categories and 109 formats. Created at start-up after the Options
// dialog and never shown: its creation fills it for its first format and
// writes that format's key and video flag into the main window's fields.
// OK writes the chosen format's defaults and then the six selectors' values.

#include <QDialog>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "catalog/tables/catalog_types.h"
#include "catalog/tables/job_settings.h"
#include "catalog/rules/working_job.h"
#include "catalog/rules/job_defaults.h"
#include "catalog/rules/selector_text.h"

class QAbstractButton;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;

namespace orbanu {

class DesktopServices;
class OutputPlace;
class TbsSkinButton;
class TbsSkinComboBox;
class TbsSkinOfficeComboBox;

// What the dialog reaches outside itself: the main window's fields that it
// writes, and what it reads of the main window and of the Options dialog.
struct SettingsDialogLinks {
  WorkingJob& Job;  // the main window's "Video_" fields and format key
  const OutputPlace& outputs;  // the output folder and the names the job rows hold
  const QAbstractButton& overwriteExisting;  // the Options dialog's "直接覆盖输出文件"
};

class SettingsDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 958;
  static constexpr int kClientHeight = 474;

  // Builds the dialog and fills it for the first format.
  SettingsDialog(const SettingsDialogLinks& links, DesktopServices& desktop, QWidget* parent = nullptr);

  void Confirm();  // "确定"
  void Cancel();  // "取消"
  void FormatChosen();
  void CategoryChosen();
  void ListCategoryFormats();   // "添加combox": fill the format chooser, select format 0
  void ApplyFormatDefaults();   // "根据combox添加数据": the chosen format's job defaults
  void ResetJobSettings();   // "初始化数据": reset the job settings
  void TakeSelectorTexts();  // "确认预置选项数据": the selector texts into the job settings
  void FillSelectors();  // "根据combox添加预设选项": fill the six selectors

  // The format key of the two choosers: (category + 1) * 100 + format.
  int FormatKey() const;
  // The text of a selector's chosen item, empty when none is chosen.
  QString SelectorText(Selector selector) const;
  TbsSkinComboBox& SelectorControl(Selector selector) const;

  QFrame* formatPanel;
  QLabel* formatLabel;
  TbsSkinOfficeComboBox* categoryChooser;
  TbsSkinOfficeComboBox* formatChooser;
  TbsSkinButton* hiddenSettingsButton;  // "设置"
  QTabWidget* tabs;
  QWidget* standardTab;   // "标准参数设置"
  QWidget* clipTab;       // "剪辑设置"
  QWidget* filterTab;     // "滤镜设置"
  QWidget* watermarkTab;  // "文字水印"
  QLabel* resolutionLabel;
  QLabel* videoBitrateLabel;
  QLabel* frameRateLabel;
  QLabel* aspectLabel;
  QLabel* audioBitrateLabel;
  QLabel* sampleRateLabel;
  TbsSkinComboBox* resolution;
  TbsSkinComboBox* videoBitrate;
  TbsSkinComboBox* frameRate;
  TbsSkinComboBox* aspect;
  TbsSkinComboBox* audioBitrate;
  TbsSkinComboBox* sampleRate;
  TbsSkinButton* okButton;
  TbsSkinButton* cancelButton;
  // The procedure buttons, each running the handler of its caption; "确认oo数据"
  // and "onchange用" run nothing.
  QFrame* procedurePanel;
  QPushButton* resetButton;
  QPushButton* defaultsButton;
  QPushButton* ooDataButton;
  QPushButton* listFormatsButton;
  QPushButton* onChangeButton;
  QPushButton* takeSelectorsButton;
  QPushButton* fillSelectorsButton;

 private:
  void Build();
  void BuildSelectors();
  void BuildProcedurePanel();
  void LoadForm();
  void Bind();
  // ApplyFormatDefaults's work on `settings`; returns the key.
  int PrepareDefaults(JobSettings& settings) const;
  // TakeSelectorTexts's work on `settings`: all six or, when a text does not
  // convert, nothing; then the user is told which.
  bool ApplySelectorTextsTo(JobSettings& settings);

  SettingsDialogLinks links_;
  DesktopServices& desktop_;
  const CatalogGeneration& catalog_;
};

}  // namespace orbanu
