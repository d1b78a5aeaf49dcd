#pragma once
// The Settings dialog `TForm6` ("设置选项") with its own catalog of 12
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

class TForm6 : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 958;
  static constexpr int kClientHeight = 474;

  // Builds the form and runs FormCreate.
  TForm6(const SettingsDialogLinks& links, DesktopServices& desktop, QWidget* parent = nullptr);

  void FormCreate();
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

  QFrame* bsSkinPanel2;
  QLabel* bsSkinTextLabel5;
  TbsSkinOfficeComboBox* bsSkinOfficeComboBox2;  // category chooser
  TbsSkinOfficeComboBox* bsSkinOfficeComboBox1;  // format chooser
  TbsSkinButton* bsSkinButton1;                  // "设置", hidden
  QTabWidget* bsSkinPageControl1;
  QWidget* bsSkinTabSheet1;  // "标准参数设置"
  QWidget* bsSkinTabSheet2;  // "剪辑设置"
  QWidget* 滤镜设置;
  QWidget* bsSkinTabSheet3;  // "文字水印"
  QLabel* bsSkinTextLabel3;
  QLabel* bsSkinTextLabel2;
  QLabel* bsSkinTextLabel6;
  QLabel* bsSkinTextLabel9;
  QLabel* bsSkinTextLabel4;
  QLabel* bsSkinTextLabel7;
  TbsSkinComboBox* bsSkinComboBox1;   // resolution
  TbsSkinComboBox* bsSkinComboBox2;   // video bitrate
  TbsSkinComboBox* bsSkinComboBox9;   // frame rate
  TbsSkinComboBox* bsSkinComboBox4;   // aspect mode
  TbsSkinComboBox* bsSkinComboBox3;   // audio bitrate
  TbsSkinComboBox* bsSkinComboBox10;  // sample rate
  TbsSkinButton* bsSkinButton2;       // "确定"
  TbsSkinButton* bsSkinButton3;       // "取消"
  QFrame* Panel1;                     // the procedure buttons
  QPushButton* Button6;
  QPushButton* Button5;
  QPushButton* Button7;
  QPushButton* Button2;
  QPushButton* Button11;
  QPushButton* Button13;
  QPushButton* Button18;

 private:
  void Build();
  void BuildSelectors();
  void BuildPanel1();
  void LoadForm();
  void Bind();
  // Button5's work on `settings`; returns the key.
  int PrepareDefaults(JobSettings& settings) const;
  // Button13's work on `settings`: all six or, when a text does not
  // convert, nothing; then the user is told which.
  bool ApplySelectorTextsTo(JobSettings& settings);

  SettingsDialogLinks links_;
  DesktopServices& desktop_;
  const CatalogGeneration& catalog_;
};

}  // namespace orbanu
