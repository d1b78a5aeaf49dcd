/*
 * Builds a fixed-size settings dialog whose upper panel picks an output category and then a format
 * from the catalog, and whose tabs hold six selector boxes for video and audio parameters. The
 * constructor runs four steps in a set order. Build creates every widget at hard-coded pixel
 * positions, LoadForm fills the category chooser while no handler is connected, Bind wires the
 * choosers and buttons to member functions, and ListCategoryFormats then lists the formats of the
 * chosen category. A side panel of plain buttons runs single steps by hand, such as resetting job
 * settings or filling the selectors. SelectorControl turns a Selector value into its box, so
 * callers can treat all six boxes alike.
 */
#include "unreached/settings_dialog/settings_dialog.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "catalog_controls/catalog_pictures.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/paths.h"
#include "unreached/settings_dialog/tables/dialog_catalog.h"

namespace orbanu {
namespace {

// Only the position is given; adjustSize then sizes the label to fit its text, so a longer caption
// grows to the right instead of being clipped.
QLabel* Label(const QString& text, int left, int top, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->move(left, top);
  label->adjustSize();
  return label;
}

// The drop-down shows at most eight entries before it scrolls, and all six selector boxes share
// this limit.
TbsSkinComboBox* SelectorBox(const QRect& place, QWidget* parent) {
  auto* box = new TbsSkinComboBox(parent);
  box->setGeometry(place);
  box->setMaxVisibleItems(8);
  return box;
}

QPushButton* ProcedureButton(const QString& caption, const QRect& place, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(place);
  return button;
}

TbsSkinButton* Button(const QString& caption, const QRect& place, QWidget* parent) {
  auto* button = new TbsSkinButton(caption, parent);
  button->setGeometry(place);
  return button;
}

}  // namespace

SettingsDialog::SettingsDialog(const SettingsDialogLinks& links, DesktopServices& desktop, QWidget* parent)
    : QDialog(parent), links_(links), desktop_(desktop), catalog_(SettingsDialogCatalog()) {
  // Build must come first because LoadForm and Bind use the widgets it creates. The last call,
  // ListCategoryFormats, replaces the placeholder format. Choosing the category in LoadForm could
  // not do this, because no handler was bound at that point.
  Build();
  LoadForm();
  Bind();
  ListCategoryFormats();
}

void SettingsDialog::Build() {
  setWindowTitle(QStringLiteral("设置选项"));
  // A fixed frame without any frame buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  // The fixed size matches the fixed-size frame hint above, so the hard-coded child positions
  // never need to move.
  setFixedSize(kClientWidth, kClientHeight);
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setPixelSize(11);
  setFont(tahoma);

  formatPanel = new QFrame(this);
  formatPanel->setObjectName(QStringLiteral("bsSkinPanel2"));
  formatPanel->setFrameShape(QFrame::StyledPanel);
  formatPanel->setGeometry(39, 36, 625, 109);
  formatLabel = Label(QStringLiteral("输出格式："), 17, 48, formatPanel);

  categoryChooser = new TbsSkinOfficeComboBox(formatPanel);
  categoryChooser->setGeometry(83, 33, 126, 51);
  QList<QPixmap> pictures;
  // Each category picture is scaled to fit 32 by 32 and keeps its proportions, so a 64 by 48
  // picture becomes 32 by 24. The imageIndex values that LoadForm sets are positions in this list.
  for (const QPixmap& picture : CategoryPictures(catalog_)) {
    pictures << picture.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  categoryChooser->SetImages(pictures);
  categoryChooser->SetListBoxItemHeight(50);
  categoryChooser->setMaxVisibleItems(4);

  formatChooser = new TbsSkinOfficeComboBox(formatPanel);
  formatChooser->setGeometry(215, 33, 400, 51);
  formatChooser->SetListBoxItemHeight(60);
  formatChooser->setMaxVisibleItems(4);
  formatChooser->setFont(QFont(QStringLiteral("宋体")));

  hiddenSettingsButton = Button(QStringLiteral("设置"), {621, 139, 55, 51}, formatPanel);
  hiddenSettingsButton->setVisible(false);

  tabs = new QTabWidget(this);
  tabs->setGeometry(39, 171, 625, 222);
  standardTab = new QWidget;
  clipTab = new QWidget;
  filterTab = new QWidget;
  filterTab->setObjectName(QStringLiteral("滤镜设置"));
  watermarkTab = new QWidget;
  tabs->addTab(standardTab, QStringLiteral("标准参数设置"));
  tabs->addTab(clipTab, QStringLiteral("剪辑设置"));
  tabs->addTab(filterTab, QStringLiteral("滤镜设置"));
  tabs->addTab(watermarkTab, QStringLiteral("文字水印"));
  tabs->setCurrentIndex(0);
  // Runs only after the tabs exist, because it places its labels and boxes on standardTab, in
  // coordinates relative to that tab.
  BuildSelectors();

  okButton = Button(QStringLiteral("确定"), {480, 416, 69, 25}, this);
  cancelButton = Button(QStringLiteral("取消"), {594, 416, 69, 25}, this);
  BuildProcedurePanel();
}

void SettingsDialog::BuildSelectors() {
  QWidget* const tab = standardTab;
  resolutionLabel = Label(QStringLiteral("视频分辨率："), 19, 24, tab);
  resolution = SelectorBox({16, 43, 289, 20}, tab);
  videoBitrateLabel = Label(QStringLiteral("视频比特率："), 342, 24, tab);
  videoBitrate = SelectorBox({342, 43, 251, 20}, tab);
  frameRateLabel = Label(QStringLiteral("视频帧率："), 16, 69, tab);
  frameRate = SelectorBox({14, 88, 291, 20}, tab);
  aspectLabel = Label(QStringLiteral("视频缩放："), 342, 69, tab);
  aspect = SelectorBox({342, 88, 251, 20}, tab);
  audioBitrateLabel = Label(QStringLiteral("音频比特率："), 16, 114, tab);
  audioBitrate = SelectorBox({16, 133, 289, 20}, tab);
  sampleRateLabel = Label(QStringLiteral("音频采样率："), 342, 114, tab);
  sampleRate = SelectorBox({342, 133, 251, 20}, tab);
}

void SettingsDialog::BuildProcedurePanel() {
  // Lies partly beyond the client area; the dialog is never shown anyway.
  procedurePanel = new QFrame(this);
  procedurePanel->setObjectName(QStringLiteral("Panel1"));
  procedurePanel->setFrameShape(QFrame::Panel);
  procedurePanel->setGeometry(690, 161, 305, 305);
  resetButton = ProcedureButton(QStringLiteral("初始化数据"), {32, 47, 75, 25}, procedurePanel);
  defaultsButton = ProcedureButton(QStringLiteral("根据combox添加数据"), {113, 47, 126, 25}, procedurePanel);
  ooDataButton = ProcedureButton(QStringLiteral("确认oo数据"), {230, 47, 75, 25}, procedurePanel);
  listFormatsButton = ProcedureButton(QStringLiteral("添加combox"), {32, 78, 104, 25}, procedurePanel);
  onChangeButton = ProcedureButton(QStringLiteral("onchange用"), {151, 78, 95, 25}, procedurePanel);
  takeSelectorsButton = ProcedureButton(QStringLiteral("确认预置选项数据"), {32, 109, 113, 25}, procedurePanel);
  fillSelectorsButton = ProcedureButton(QStringLiteral("根据combox添加预设选项"), {42, 163, 143, 25}, procedurePanel);
}

// What the form description gives before any handler is bound, so nothing
// fires: the 12 categories with the first chosen, one placeholder format.
void SettingsDialog::LoadForm() {
  for (const FormatCategory& category : catalog_.categories) {
    TbsSkinOfficeItem item;
    item.Caption = PathText(category.caption);
    item.ImageIndex = category.imageIndex;
    categoryChooser->AddItem(item);
  }
  categoryChooser->SetItemIndex(0);
  // The empty item gives the format chooser a valid index 0 until ListCategoryFormats fills in the
  // real formats.
  formatChooser->AddItem({});
  formatChooser->SetItemIndex(0);
}

void SettingsDialog::Bind() {
  connect(categoryChooser, &TbsSkinOfficeComboBox::Change, this, &SettingsDialog::CategoryChosen);
  connect(formatChooser, &TbsSkinOfficeComboBox::Click, this, &SettingsDialog::FormatChosen);
  connect(okButton, &QAbstractButton::clicked, this, &SettingsDialog::Confirm);
  connect(cancelButton, &QAbstractButton::clicked, this, &SettingsDialog::Cancel);
  // The lambdas discard the clicked flag and call each step function with no arguments.
  connect(resetButton, &QPushButton::clicked, this, [this] { ResetJobSettings(); });
  connect(defaultsButton, &QPushButton::clicked, this, [this] { ApplyFormatDefaults(); });
  connect(listFormatsButton, &QPushButton::clicked, this, [this] { ListCategoryFormats(); });
  connect(takeSelectorsButton, &QPushButton::clicked, this, [this] { TakeSelectorTexts(); });
  connect(fillSelectorsButton, &QPushButton::clicked, this, [this] { FillSelectors(); });
}

// SampleRate, and any value outside the listed cases, both fall through to sampleRate, so a box is
// always returned. The boxes exist only after BuildSelectors has run.
TbsSkinComboBox& SettingsDialog::SelectorControl(Selector selector) const {
  switch (selector) {
    case Selector::Resolution: return *resolution;
    case Selector::VideoBitrate: return *videoBitrate;
    case Selector::FrameRate: return *frameRate;
    case Selector::Aspect: return *aspect;
    case Selector::AudioBitrate: return *audioBitrate;
    case Selector::SampleRate: break;
  }
  return *sampleRate;
}

}  // namespace orbanu
