/*
 * Builds the fixed-size Options dialog from skinned radio and check boxes in four groups, connects
 * its buttons and boxes, and loads the settings section on construction. ReadSection's SetChecked
 * calls emit Click, which Bind has already connected, so the live-preview state reaches the
 * engine. Values reads the controls back into OptionsValues, and WriteSection hands them to the
 * section with the thread-count text.
 */
#include "options_dialog/options_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <array>

#include "platform/controls/skin_check_radio_box.h"
#include "platform/controls/skin_combo_box.h"

namespace orbanu {
namespace {

// The box lists 1 through this, so item index i shows the number i + 1.
constexpr int kMaxThreads = 19;

QGroupBox* Group(const QString& title, const QRect& place, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  box->setGeometry(place);
  return box;
}

// Radio boxes under the same parent share the default group, so checking one unchecks the others.
TbsSkinCheckRadioBox* Box(const QString& caption, bool radio, const QRect& place, QWidget* parent) {
  auto* box = new TbsSkinCheckRadioBox(caption, parent);
  box->SetRadio(radio);
  box->setGeometry(place);
  return box;
}

// The index of the checked box among `boxes`, or `fallback` when none is.
template <size_t N>
int CheckedIndex(const std::array<TbsSkinCheckRadioBox*, N>& boxes, int fallback) {
  for (size_t i = 0; i < N; ++i) {
    if (boxes[i]->Checked()) return static_cast<int>(i);
  }
  return fallback;
}

}  // namespace

OptionsDialog::OptionsDialog(SettingsFile& settings, IConversionEngine& engine, QWidget* parent)
    : QDialog(parent), settings_(settings), engine_(engine) {
  // The order is required: Build creates the widgets, Bind connects the Click handlers, and only
  // then does ReadSection fire them.
  Build();
  Bind();
  ReadSection();
}

void OptionsDialog::Build() {
  setWindowTitle(QStringLiteral("选项"));
  // The frame has a close button and no other.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(561, 537);
  setModal(true);

  // Each group has two columns at x = 20 and x = 280, and every box is 240 by 24.
  const int left = 20, right = 280, wide = 240, high = 24;
  afterDoneGroup = Group(QStringLiteral("转换工作完成后"), {15, 10, 531, 105}, this);
  openFolderBox = Box(QStringLiteral("自动打开输出文件夹"), true, {left, 30, wide, high}, afterDoneGroup);
  shutDownBox = Box(QStringLiteral("自动关闭计算机"), true, {right, 30, wide, high}, afterDoneGroup);
  playSoundBox = Box(QStringLiteral(" 播放提示音乐"), true, {left, 65, wide, high}, afterDoneGroup);
  doNothingBox = Box(QStringLiteral("不进行任何操作"), true, {right, 65, wide, high}, afterDoneGroup);

  existingOutputGroup = Group(QStringLiteral("如果输出文件存在时"), {15, 125, 531, 70}, this);
  overwriteBox = Box(QStringLiteral("直接覆盖输出文件"), true, {left, 30, wide, high}, existingOutputGroup);
  renameBox = Box(QStringLiteral("自动重命名输出文件"), true, {right, 30, wide, high}, existingOutputGroup);

  conversionGroup = Group(QStringLiteral("转换参数"), {15, 205, 531, 155}, this);
  threadCountLabel = new QLabel(QStringLiteral("程序最大运行线程数--（同时进行转换的文件个数）"), conversionGroup);
  threadCountLabel->setGeometry(left, 30, 490, 20);
  threadCountBox = new TbsSkinComboBox(conversionGroup);
  threadCountBox->setGeometry(left, 55, 120, high);
  for (int i = 1; i <= kMaxThreads; ++i) threadCountBox->AddItem(QString::number(i));
  // The box shows "1" until ReadSection selects the stored count.
  threadCountBox->SetItemIndex(0);
  multiThreadBox = Box(QStringLiteral("启用多线程模式   （同时进行转换的视频个数）"), false,
                             {left, 120, 490, high}, conversionGroup);
  // This box is checked and hidden, so ThreadCount and WriteSection take the combo box's number
  // unless code elsewhere unchecks it.
  multiThreadBox->setChecked(true);
  multiThreadBox->setVisible(false);
  livePreviewBox = Box(QStringLiteral("转换时进行实时视频预览"), false, {left, 90, 490, high},
                             conversionGroup);

  priorityGroup = Group(QStringLiteral("转换时CPU利用方式"), {15, 370, 531, 105}, this);
  idlePriorityBox = Box(QStringLiteral("系统空闲时进行"), true, {left, 30, wide, high}, priorityGroup);
  lowestPriorityBox = Box(QStringLiteral("最低优先级进行"), true, {right, 30, wide, high}, priorityGroup);
  lowerPriorityBox = Box(QStringLiteral("较低优先级进行"), true, {left, 65, wide, high}, priorityGroup);
  normalPriorityBox = Box(QStringLiteral("正常优先级进行"), true, {right, 65, wide, high}, priorityGroup);

  // The states the dialog is created with; no handler is bound yet.
  openFolderBox->SetChecked(true);
  renameBox->SetChecked(true);
  normalPriorityBox->SetChecked(true);

  okButton = new QPushButton(QStringLiteral("确定"), this);
  okButton->setGeometry(366, 490, 85, 30);
  cancelButton = new QPushButton(QStringLiteral("取消"), this);
  cancelButton->setGeometry(461, 490, 85, 30);
}

void OptionsDialog::Bind() {
  connect(okButton, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(cancelButton, &QPushButton::clicked, this, [this] { Cancel(); });
  connect(multiThreadBox, &TbsSkinCheckRadioBox::Click, this, &OptionsDialog::EnableThreadCount);
  connect(livePreviewBox, &TbsSkinCheckRadioBox::Click, this, &OptionsDialog::SwitchLivePreview);
}

void OptionsDialog::ReadSection() {
  const OptionsValues values = OptionsSection(settings_).Read();
  // 0 leaves the box on its first item, "1".
  threadCountBox->SetItemIndex(values.threadCount == 0 ? 0 : values.threadCount - 1);
  const std::array afterDone{openFolderBox, shutDownBox, playSoundBox,
                             doNothingBox};
  // std::array::at throws std::out_of_range for an index outside 0 to 3; a negative value becomes
  // a huge size_t and also throws, out of the constructor.
  afterDone.at(static_cast<size_t>(values.afterDone))->SetChecked(true);
  const std::array priority{idlePriorityBox, lowestPriorityBox, lowerPriorityBox,
                            normalPriorityBox};
  // The same bound applies here: a stored priority outside 0 to 3 throws.
  priority.at(static_cast<size_t>(values.threadPriority))->SetChecked(true);
  (values.overwriteFile == 0 ? overwriteBox : renameBox)->SetChecked(true);
  // Fires the box's click either way, so the engine's preview follows.
  livePreviewBox->SetChecked(values.showPreview);
}

OptionsValues OptionsDialog::Values() const {
  OptionsValues values;
  // toInt gives 0 when the text is not a number.
  values.threadCount = threadCountBox->Text().toInt();
  // The order matches ReadSection's array, so the index round-trips. If no box is checked, the
  // result is 0, opening the output folder.
  values.afterDone = CheckedIndex(std::array{openFolderBox, shutDownBox,
                                             playSoundBox, doNothingBox}, 0);
  // If no box is checked, the result is 3, normal priority.
  values.threadPriority = CheckedIndex(std::array{idlePriorityBox, lowestPriorityBox,
                                                  lowerPriorityBox, normalPriorityBox}, 3);
  // 0 means overwrite and 1 means rename, matching ReadSection's reading.
  values.overwriteFile = overwriteBox->Checked() ? 0 : 1;
  values.showPreview = livePreviewBox->Checked();
  return values;
}

void OptionsDialog::WriteSection() {
  std::optional<QString> threadCount;
  // While the multi-thread box is unchecked, threadCount stays empty and only Values() is passed.
  if (multiThreadBox->Checked()) threadCount = threadCountBox->Text();
  OptionsSection(settings_).Write(Values(), threadCount);
}

void OptionsDialog::Confirm() {
  // The section is written before accept, so it already holds the new values when the dialog's
  // result is seen.
  WriteSection();
  accept();
}

void OptionsDialog::Cancel() { reject(); }

void OptionsDialog::EnableThreadCount() {
  threadCountBox->setEnabled(multiThreadBox->Checked());
}

// Runs on every Click of the live-preview box, including the one SetChecked emits during
// ReadSection.
void OptionsDialog::SwitchLivePreview() { engine_.SetPreview(livePreviewBox->Checked()); }

bool OptionsDialog::OverwritesExisting() const { return overwriteBox->Checked(); }
const QAbstractButton& OptionsDialog::OverwriteExistingBox() const { return *overwriteBox; }

int OptionsDialog::ThreadCount() const {
  if (!multiThreadBox->Checked()) return 1;
  bool number = false;
  // Text "abc" gives number == false and returns 1; "0" also returns 1; "8" returns 8.
  const int count = threadCountBox->Text().toInt(&number);
  return number && count > 0 ? count : 1;
}

}  // namespace orbanu
