#pragma once
// The Options dialog "选项": the section "Options" of the settings file in
// its controls. Created at start-up, where it reads the section; its
// thread-count box is what a run's thread count comes from, and its
// live-preview box sets the engine's preview whenever it changes.

#include <QDialog>

#include "settings/options_section.h"
#include "settings/settings_file.h"
#include "engine/conversion_engine.h"

class QAbstractButton;
class QGroupBox;
class QLabel;
class QPushButton;

namespace orbanu {

class TbsSkinCheckRadioBox;
class TbsSkinComboBox;

class TForm5 : public QDialog {
  Q_OBJECT

 public:
  // Reads the section at once (FormCreate), so `engine` must exist.
  TForm5(SettingsFile& settings, IConversionEngine& engine, QWidget* parent = nullptr);

  // "读取ini": the section into the controls, with repairs written back.
  void ReadSection();
  // "写ini": the controls into the section.
  void WriteSection();
  // "确定": write, then close.
  void Confirm();
  // "取消": close; what the user changed stays in the controls.
  void Cancel();
  void EnableThreadCount();
  void SwitchLivePreview();

  // How many files a run converts at once: the number in the thread-count
  // box (1 when it is none) while the multi-thread box is checked, else 1.
  int ThreadCount() const;
  // "直接覆盖输出文件" is checked.
  bool OverwritesExisting() const;
  const QAbstractButton& OverwriteExistingBox() const;
  // The options the controls show.
  OptionsValues Values() const;

  QGroupBox* bsSkinPanel3;  // "转换工作完成后"
  TbsSkinCheckRadioBox* bsSkinCheckRadioBox1;
  TbsSkinCheckRadioBox* bsSkinCheckRadioBox2;
  TbsSkinCheckRadioBox* bsSkinCheckRadioBox4;
  TbsSkinCheckRadioBox* bsSkinCheckRadioBox5;
  QGroupBox* bsSkinPanel1;  // "如果输出文件存在时"
  TbsSkinCheckRadioBox* bsSkinCheckRadioBox3;
  TbsSkinCheckRadioBox* bsSkinCheckRadioBox6;
  QGroupBox* bsSkinPanel2;  // "转换参数"
  QLabel* bsSkinStdLabel1;
  TbsSkinComboBox* bsSkinComboBox2;
  TbsSkinCheckRadioBox* bsSkinCheckRadioBox7;
  TbsSkinCheckRadioBox* bsSkinCheckRadioBox8;
  QGroupBox* bsSkinPanel4;  // "转换时CPU利用方式"
  TbsSkinCheckRadioBox* bsSkinCheckRadioBox9;
  TbsSkinCheckRadioBox* bsSkinCheckRadioBox10;
  TbsSkinCheckRadioBox* bsSkinCheckRadioBox11;
  TbsSkinCheckRadioBox* bsSkinCheckRadioBox12;
  QPushButton* bsSkinButton6;  // "确定"
  QPushButton* bsSkinButton1;  // "取消"

 private:
  void FormCreate();
  void Build();
  void Bind();

  SettingsFile& settings_;
  IConversionEngine& engine_;
};

}  // namespace orbanu
