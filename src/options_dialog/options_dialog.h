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

class OptionsDialog : public QDialog {
  Q_OBJECT

 public:
  // Reads the section at once, so `engine` must exist.
  OptionsDialog(SettingsFile& settings, IConversionEngine& engine, QWidget* parent = nullptr);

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

  QGroupBox* afterDoneGroup;  // "转换工作完成后"
  TbsSkinCheckRadioBox* openFolderBox;
  TbsSkinCheckRadioBox* shutDownBox;
  TbsSkinCheckRadioBox* playSoundBox;
  TbsSkinCheckRadioBox* doNothingBox;
  QGroupBox* existingOutputGroup;  // "如果输出文件存在时"
  TbsSkinCheckRadioBox* overwriteBox;
  TbsSkinCheckRadioBox* renameBox;
  QGroupBox* conversionGroup;  // "转换参数"
  QLabel* threadCountLabel;
  TbsSkinComboBox* threadCountBox;
  TbsSkinCheckRadioBox* multiThreadBox;  // hidden, checked
  TbsSkinCheckRadioBox* livePreviewBox;
  QGroupBox* priorityGroup;  // "转换时CPU利用方式"
  TbsSkinCheckRadioBox* idlePriorityBox;
  TbsSkinCheckRadioBox* lowestPriorityBox;
  TbsSkinCheckRadioBox* lowerPriorityBox;
  TbsSkinCheckRadioBox* normalPriorityBox;
  QPushButton* okButton;
  QPushButton* cancelButton;

 private:
  void Build();
  void Bind();

  SettingsFile& settings_;
  IConversionEngine& engine_;
};

}  // namespace orbanu
