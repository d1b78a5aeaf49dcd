/*
 * Builds the format-settings dialog TForm6 in code. The constructor runs Build, which places every
 * control at fixed pixel coordinates, then LoadForm, which fills the two office combo boxes, then
 * Bind, which connects the handlers; FormCreate runs last. The category box lists the catalog's
 * categories with their pictures. The first page holds six selector combo boxes, which
 * SelectorControl maps from Selector values.
 */
#include "settings_dialog/settings_dialog.h"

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
#include "catalog/unreached/settings_dialog/dialog_catalog.h"

namespace orbanu {
namespace {

// The label is sized to its text once, at creation.
QLabel* Label(const QString& text, int left, int top, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->move(left, top);
  label->adjustSize();
  return label;
}

// Shared by the six selectors: the geometry comes from place, and the list shows up to eight
// entries before it scrolls.
TbsSkinComboBox* SelectorBox(const QRect& place, QWidget* parent) {
  auto* box = new TbsSkinComboBox(parent);
  box->setGeometry(place);
  box->setMaxVisibleItems(8);
  return box;
}

// A plain QPushButton, used only for the buttons on Panel1, unlike the skinned Button helper.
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

TForm6::TForm6(const SettingsDialogLinks& links, DesktopServices& desktop, QWidget* parent)
    : QDialog(parent), links_(links), desktop_(desktop), catalog_(SettingsDialogCatalog()) {
  // LoadForm needs the controls Build makes; FormCreate runs with every control built, filled and
  // connected.
  Build();
  LoadForm();
  Bind();
  FormCreate();
}

void TForm6::Build() {
  setObjectName(QStringLiteral("Form6"));
  setWindowTitle(QStringLiteral("设置选项"));
  // A fixed frame without any frame buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  // The client area is fixed at kClientWidth by kClientHeight; every geometry below is in pixels
  // within its parent.
  setFixedSize(kClientWidth, kClientHeight);
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setPixelSize(11);
  setFont(tahoma);

  bsSkinPanel2 = new QFrame(this);
  bsSkinPanel2->setObjectName(QStringLiteral("bsSkinPanel2"));
  bsSkinPanel2->setFrameShape(QFrame::StyledPanel);
  bsSkinPanel2->setGeometry(39, 36, 625, 109);
  bsSkinTextLabel5 = Label(QStringLiteral("输出格式："), 17, 48, bsSkinPanel2);

  bsSkinOfficeComboBox2 = new TbsSkinOfficeComboBox(bsSkinPanel2);
  bsSkinOfficeComboBox2->setGeometry(83, 33, 126, 51);
  QList<QPixmap> pictures;
  // Each category picture is scaled to fit 32 by 32 with its aspect ratio kept, e.g. a 64 by 48
  // picture becomes 32 by 24.
  for (const QPixmap& picture : CategoryPictures(catalog_)) {
    pictures << picture.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  bsSkinOfficeComboBox2->SetImages(pictures);
  bsSkinOfficeComboBox2->SetListBoxItemHeight(50);
  bsSkinOfficeComboBox2->setMaxVisibleItems(4);

  bsSkinOfficeComboBox1 = new TbsSkinOfficeComboBox(bsSkinPanel2);
  bsSkinOfficeComboBox1->setGeometry(215, 33, 400, 51);
  bsSkinOfficeComboBox1->SetListBoxItemHeight(60);
  bsSkinOfficeComboBox1->setMaxVisibleItems(4);
  bsSkinOfficeComboBox1->setFont(QFont(QStringLiteral("宋体")));

  // Created but hidden, and Bind connects no handler to it.
  bsSkinButton1 = Button(QStringLiteral("设置"), {621, 139, 55, 51}, bsSkinPanel2);
  bsSkinButton1->setVisible(false);

  bsSkinPageControl1 = new QTabWidget(this);
  bsSkinPageControl1->setGeometry(39, 171, 625, 222);
  // The four pages have no parent until addTab reparents them to the tab widget, which then owns
  // them.
  bsSkinTabSheet1 = new QWidget;
  bsSkinTabSheet2 = new QWidget;
  滤镜设置 = new QWidget;
  滤镜设置->setObjectName(QStringLiteral("滤镜设置"));
  bsSkinTabSheet3 = new QWidget;
  bsSkinPageControl1->addTab(bsSkinTabSheet1, QStringLiteral("标准参数设置"));
  bsSkinPageControl1->addTab(bsSkinTabSheet2, QStringLiteral("剪辑设置"));
  bsSkinPageControl1->addTab(滤镜设置, QStringLiteral("滤镜设置"));
  bsSkinPageControl1->addTab(bsSkinTabSheet3, QStringLiteral("文字水印"));
  // The first page, with the six selectors, is shown initially.
  bsSkinPageControl1->setCurrentIndex(0);
  BuildSelectors();

  bsSkinButton2 = Button(QStringLiteral("确定"), {480, 416, 69, 25}, this);
  bsSkinButton3 = Button(QStringLiteral("取消"), {594, 416, 69, 25}, this);
  // Built last, so Panel1 is stacked above the dialog's earlier children.
  BuildPanel1();
}

void TForm6::BuildSelectors() {
  QWidget* const tab = bsSkinTabSheet1;
  bsSkinTextLabel3 = Label(QStringLiteral("视频分辨率："), 19, 24, tab);
  bsSkinComboBox1 = SelectorBox({16, 43, 289, 20}, tab);
  bsSkinTextLabel2 = Label(QStringLiteral("视频比特率："), 342, 24, tab);
  bsSkinComboBox2 = SelectorBox({342, 43, 251, 20}, tab);
  bsSkinTextLabel6 = Label(QStringLiteral("视频帧率："), 16, 69, tab);
  bsSkinComboBox9 = SelectorBox({14, 88, 291, 20}, tab);
  bsSkinTextLabel9 = Label(QStringLiteral("视频缩放："), 342, 69, tab);
  bsSkinComboBox4 = SelectorBox({342, 88, 251, 20}, tab);
  bsSkinTextLabel4 = Label(QStringLiteral("音频比特率："), 16, 114, tab);
  bsSkinComboBox3 = SelectorBox({16, 133, 289, 20}, tab);
  bsSkinTextLabel7 = Label(QStringLiteral("音频采样率："), 342, 114, tab);
  bsSkinComboBox10 = SelectorBox({342, 133, 251, 20}, tab);
}

void TForm6::BuildPanel1() {
  // Lies partly beyond the client area; the dialog is never shown anyway.
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setGeometry(690, 161, 305, 305);
  // Bind connects five of these buttons; Button7 and Button11 get no handler.
  Button6 = ProcedureButton(QStringLiteral("初始化数据"), {32, 47, 75, 25}, Panel1);
  Button5 = ProcedureButton(QStringLiteral("根据combox添加数据"), {113, 47, 126, 25}, Panel1);
  Button7 = ProcedureButton(QStringLiteral("确认oo数据"), {230, 47, 75, 25}, Panel1);
  Button2 = ProcedureButton(QStringLiteral("添加combox"), {32, 78, 104, 25}, Panel1);
  Button11 = ProcedureButton(QStringLiteral("onchange用"), {151, 78, 95, 25}, Panel1);
  Button13 = ProcedureButton(QStringLiteral("确认预置选项数据"), {32, 109, 113, 25}, Panel1);
  Button18 = ProcedureButton(QStringLiteral("根据combox添加预设选项"), {42, 163, 143, 25}, Panel1);
}

// What the form description gives before any handler is bound, so nothing
// fires: the 12 categories with the first chosen, one placeholder format.
void TForm6::LoadForm() {
  for (const FormatCategory& category : catalog_.categories) {
    TbsSkinOfficeItem item;
    // Each category becomes one item: its caption passes through PathText, and its image is picked
    // by imageIndex from the list given to SetImages.
    item.Caption = PathText(category.caption);
    item.ImageIndex = category.imageIndex;
    bsSkinOfficeComboBox2->AddItem(item);
  }
  // The first category is selected, and the format box gets a single default-constructed item,
  // also selected.
  bsSkinOfficeComboBox2->SetItemIndex(0);
  bsSkinOfficeComboBox1->AddItem({});
  bsSkinOfficeComboBox1->SetItemIndex(0);
}

void TForm6::Bind() {
  connect(bsSkinOfficeComboBox2, &TbsSkinOfficeComboBox::Change, this, &TForm6::CategoryChosen);
  connect(bsSkinOfficeComboBox1, &TbsSkinOfficeComboBox::Click, this, &TForm6::FormatChosen);
  connect(bsSkinButton2, &QAbstractButton::clicked, this, &TForm6::Confirm);
  connect(bsSkinButton3, &QAbstractButton::clicked, this, &TForm6::Cancel);
  connect(Button6, &QPushButton::clicked, this, [this] { ResetJobSettings(); });
  connect(Button5, &QPushButton::clicked, this, [this] { ApplyFormatDefaults(); });
  connect(Button2, &QPushButton::clicked, this, [this] { ListCategoryFormats(); });
  connect(Button13, &QPushButton::clicked, this, [this] { TakeSelectorTexts(); });
  connect(Button18, &QPushButton::clicked, this, [this] { FillSelectors(); });
}

// The control numbers do not follow the order of the cases: Resolution 1, VideoBitrate 2,
// FrameRate 9, Aspect 4, AudioBitrate 3. SampleRate, and any value outside the listed cases,
// leaves the switch and gets bsSkinComboBox10.
TbsSkinComboBox& TForm6::SelectorControl(Selector selector) const {
  switch (selector) {
    case Selector::Resolution: return *bsSkinComboBox1;
    case Selector::VideoBitrate: return *bsSkinComboBox2;
    case Selector::FrameRate: return *bsSkinComboBox9;
    case Selector::Aspect: return *bsSkinComboBox4;
    case Selector::AudioBitrate: return *bsSkinComboBox3;
    case Selector::SampleRate: break;
  }
  return *bsSkinComboBox10;
}

}  // namespace orbanu
