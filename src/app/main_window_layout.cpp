// Regions of the main window at the places and sizes of the form.

#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include "app/main_window.h"
#include "preview/preview_glyphs.h"
#include "job_rows/job_list_columns.h"
#include "job_rows/job_list_model.h"
#include "jobs/run_columns.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_check_radio_box.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_list_view.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/controls/skin_slider.h"
#include "platform/controls/skin_status_panel.h"
#include "platform/skins/artwork.h"
#include "preview/video_panel.h"

namespace orbanu {

namespace {

template <typename W>
W* Place(W* widget, const char* name, int x, int y, int w, int h) {
  widget->setObjectName(name);
  widget->setGeometry(x, y, w, h);
  return widget;
}

QFrame* Panel(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* panel = Place(new QFrame(parent), name, x, y, w, h);
  panel->setFrameShape(QFrame::StyledPanel);
  return panel;
}

QLabel* Label(QWidget* parent, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->move(x, y);
  label->adjustSize();
  return label;
}

TbsSkinComboBox* ComboBox(QWidget* parent, const char* name, int x, int y, int w = 170) {
  return Place(new TbsSkinComboBox(parent), name, x, y, w, 24);
}

TbsSkinButton* PictureButton(QWidget* parent, const char* name, const QPixmap& picture,
                            const QString& caption, int x, int y, int w, int h) {
  auto* button = Place(new TbsSkinButton(caption, parent), name, x, y, w, h);
  button->SetGlyph(picture);
  return button;
}

}  // namespace

void TForm1::BuildToolBar() {
  bsSkinToolBar2 = Panel(this, "bsSkinToolBar2", 0, 22, kClientWidth, 89);
  bsSkinToolBar2->setFrameShape(QFrame::NoFrame);
  const auto toolButton = [this](TbsSkinButton* button) {
    button->setAutoRaise(true);
    button->setIconSize(QSize(64, 64));
    return button;
  };
  bsSkinMenuSpeedButton1 = Place(new TbsSkinMenuSpeedButton(bsSkinToolBar2), "bsSkinMenuSpeedButton1", 4, 6, 79, 76);
  bsSkinMenuSpeedButton1->setIcon(Artwork::ToolPicture(ToolIcon::Add));
  bsSkinMenuSpeedButton1->setIconSize(QSize(64, 64));
  bsSkinMenuSpeedButton1->setMenu(bsSkinPopupMenu1);
  bsSkinButton7 = toolButton(PictureButton(bsSkinToolBar2, "bsSkinButton7", Image[15], {}, 83, 6, 79, 76));
  bsSkinButton8 = toolButton(PictureButton(bsSkinToolBar2, "bsSkinButton8", Image[13], {}, 162, 6, 79, 76));
  bsSkinBevel1 = Place(new QFrame(bsSkinToolBar2), "bsSkinBevel1", 245, 10, 2, 68);
  bsSkinBevel1->setFrameShape(QFrame::VLine);
  bsSkinBevel1->setFrameShadow(QFrame::Sunken);
  bsSkinButton19 = toolButton(PictureButton(bsSkinToolBar2, "bsSkinButton19",
                                            Artwork::ToolPicture(ToolIcon::Options), {}, 251, 6, 79, 76));
  bsSkinButton19->setVisible(false);
  // The invisible Options button takes no room on the tool bar.
  bsSkinButton9 = toolButton(PictureButton(bsSkinToolBar2, "bsSkinButton9",
                                           Artwork::ToolPicture(ToolIcon::Skin), {}, 251, 6, 79, 76));
  bsSkinButton24 = toolButton(PictureButton(bsSkinToolBar2, "bsSkinButton24",
                                            Artwork::ToolPicture(ToolIcon::WebSite), {}, 330, 6, 79, 76));
}

void TForm1::BuildJobList() {
  bsSkinPanel1 = Panel(this, "bsSkinPanel1", 4, 121, 575, 227);
  bsSkinPanel6 = Panel(bsSkinPanel1, "bsSkinPanel6", 16, 8, 542, 175);
  bsSkinPanel6->setFrameShape(QFrame::NoFrame);
  auto* view = Place(new TbsSkinListView(bsSkinPanel6), "lvFiles", 1, 1, 540, 173);
  view->OnClick = [this] { lvFilesClick(); };
  lvFiles = view;
  jobRows = new JobListModel(this);
  lvFiles->setModel(jobRows);
  lvFiles->setShowGrid(true);
  lvFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvFiles->setSelectionMode(QAbstractItemView::SingleSelection);
  lvFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvFiles->setWordWrap(false);
  // Long paths keep their file names in view.
  lvFiles->setTextElideMode(Qt::ElideMiddle);
  // Tab leaves the list: the rows are chosen with the arrows, not cell by cell.
  lvFiles->setTabKeyNavigation(false);
  lvFiles->verticalHeader()->hide();
  lvFiles->verticalHeader()->setDefaultSectionSize(20);
  lvFiles->horizontalHeader()->setHighlightSections(false);
  ApplyJobListColumns(*lvFiles->horizontalHeader());
  FitRunColumns(*lvFiles);
  ShowInputFileEnds(*lvFiles);
  // The view selects through the list's own selection, the one code uses.
  QItemSelectionModel* own = lvFiles->selectionModel();
  lvFiles->setSelectionModel(jobRows->Selection());
  delete own;

  struct ListButton {
    TbsSkinButton** button;
    const char* name;
    ToolIcon icon;
    const char* caption;
  };
  const ListButton buttons[] = {
      {&bsSkinSpeedButton1, "bsSkinSpeedButton1", ToolIcon::Delete, "删除"},
      {&bsSkinSpeedButton2, "bsSkinSpeedButton2", ToolIcon::Clear, "清空"},
      {&bsSkinSpeedButton3, "bsSkinSpeedButton3", ToolIcon::MoveDown, "下移"},
      {&bsSkinSpeedButton4, "bsSkinSpeedButton4", ToolIcon::MoveUp, "上移"},
      {&bsSkinSpeedButton5, "bsSkinSpeedButton5", ToolIcon::Rename, "重命名"},
  };
  int x = 16;
  for (const ListButton& b : buttons) {
    *b.button = PictureButton(bsSkinPanel1, b.name, Artwork::ToolPicture(b.icon, true, 16), b.caption, x, 191, 84, 26);
    (*b.button)->setAutoRaise(true);
    x += 92;
  }
  bsSkinButton21 = PictureButton(bsSkinPanel1, "bsSkinButton21", Image[16], "重命名", 480, 191, 80, 26);
  bsSkinButton21->setVisible(false);

  // The placeholder covers the list while it is empty.
  bsSkinPanel5 = Panel(this, "bsSkinPanel5", 4, 121, 574, 228);
  bsSkinPanel5->setFrameShape(QFrame::NoFrame);
  Image1 = Place(new QLabel(bsSkinPanel5), "Image1", 0, 0, 574, 228);
  Image1->setPixmap(Artwork::UsageSteps(QSize(574, 228)));
  // The picture has see-through parts; the list must not show through them.
  bsSkinPanel5->setAutoFillBackground(true);
  Image1->setAutoFillBackground(true);
  bsSkinPanel5->raise();
}

void TForm1::BuildPreview() {
  bsSkinPanel3 = Place(new QGroupBox("视频预览", this), "bsSkinPanel3", 586, 121, 271, 227);
  Panel6 = Place(new VideoPanel(this), "Panel6", 595, 149, 251, 136);
  bsSkinSlider1 = Place(new TbsSkinSlider(bsSkinPanel3), "bsSkinSlider1", 7, 164, 256, 26);

  struct LinkImage {
    int number;
    PreviewGlyph glyph;
    QRect place;       // in the group box
    const char* tip;
  };
  // "取消声音" (7) lies under the mute button (4), which covers it until muted.
  const LinkImage images[] = {
      {1, PreviewGlyph::Play, {15, 192, 32, 29}, "播放"},      {2, PreviewGlyph::Pause, {53, 192, 28, 27}, "暂停"},
      {3, PreviewGlyph::Stop, {91, 192, 28, 27}, "停止"},      {7, PreviewGlyph::Unmute, {140, 190, 27, 29}, "静音"},
      {4, PreviewGlyph::Mute, {139, 190, 30, 27}, "静音"},     {5, PreviewGlyph::Snapshot, {189, 190, 28, 29}, "快照"},
      {6, PreviewGlyph::Settings, {229, 190, 26, 29}, "设置"},
  };
  for (const LinkImage& li : images) {
    const QByteArray name = "bsSkinLinkImage" + QByteArray::number(li.number);
    auto* button = PictureButton(bsSkinPanel3, name.constData(), PreviewGlyphPicture(li.glyph, 24), {},
                                 li.place.x(), li.place.y(), li.place.width(), li.place.height());
    button->setAutoRaise(true);
    button->setToolTip(QString::fromUtf8(li.tip));
    bsSkinLinkImage[static_cast<size_t>(li.number)] = button;
  }
  // Covered by the mute button until muted; hidden meanwhile, so that Tab
  // does not stop on a button nobody sees.
  bsSkinLinkImage[7]->hide();
}

void TForm1::BuildTabs() {
  bsSkinPageControl1 = Place(new QTabWidget(this), "bsSkinPageControl1", 4, 355, 575, 112);
  const auto page = [this](QWidget*& sheet, const char* name, const QString& caption) {
    sheet = new QWidget;
    sheet->setObjectName(name);
    bsSkinPageControl1->addTab(sheet, caption);
  };
  page(bsSkinTabSheet1, "bsSkinTabSheet1", "输出格式");
  page(bsSkinTabSheet2, "bsSkinTabSheet2", "视频参数");
  page(bsSkinTabSheet3, "bsSkinTabSheet3", "音频参数");
  page(bsSkinTabSheet4, "bsSkinTabSheet4", "输出目录");
  page(bsSkinTabSheet5, "bsSkinTabSheet5", "转换设置");
  page(bsSkinTabSheet6, "bsSkinTabSheet6", "其他设置");
  BuildTabOutputFormat(bsSkinTabSheet1);
  BuildTabVideo(bsSkinTabSheet2);
  BuildTabAudio(bsSkinTabSheet3);
  BuildTabOutputFolder(bsSkinTabSheet4);
  BuildTabRun(bsSkinTabSheet5);
  bsSkinCheckRadioBox8 = Place(new TbsSkinCheckRadioBox("转换时进行实时视频预览", bsSkinTabSheet6),
                               "bsSkinCheckRadioBox8", 16, 24, 260, 22);
  bsSkinPageControl1->setCurrentIndex(0);
}

void TForm1::BuildTabOutputFormat(QWidget* page) {
  bsSkinPanel2 = Panel(page, "bsSkinPanel2", 0, 0, 569, 80);
  bsSkinPanel2->setFrameShape(QFrame::NoFrame);
  bsSkinStdLabel1 = Label(bsSkinPanel2, "输出格式：", 10, 24);
  bsSkinStdLabel1->setObjectName("bsSkinStdLabel1");
  bsSkinImagesMenu1 = new TbsSkinImagesMenu(this);
  bsSkinImagesMenu1->setObjectName("bsSkinImagesMenu1");
  bsSkinImagesMenu1->SetColumnsCount(3);
  bsSkinImagesMenu1->OnChange = [this] { bsSkinImagesMenu1Change(); };
  bsSkinMenuSpeedButton2 = Place(new TbsSkinMenuSpeedButton(bsSkinPanel2), "bsSkinMenuSpeedButton2", 80, 6, 115, 57);
  bsSkinMenuSpeedButton2->SetSkinImagesMenu(bsSkinImagesMenu1);
  bsSkinOfficeComboBox1 = Place(new TbsSkinOfficeComboBox(bsSkinPanel2), "bsSkinOfficeComboBox1", 205, 6, 318, 56);
  bsSkinOfficeComboBox1->SetListBoxItemHeight(60);
  bsSkinOfficeComboBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(bsSkinOfficeComboBox1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { bsSkinPopupMenu1->popup(bsSkinOfficeComboBox1->mapToGlobal(pos)); });
  bsSkinOfficeComboBox1->OnChange = [this] { bsSkinOfficeComboBox1Change(); };
  bsSkinButton1 = Place(new TbsSkinButton("设置", bsSkinPanel2), "bsSkinButton1", 575, 6, 55, 51);
  bsSkinButton1->setVisible(false);
  bsSkinOfficeComboBox2 = Place(new TbsSkinOfficeComboBox(bsSkinPanel2), "bsSkinOfficeComboBox2", 521, 126, 119, 51);
  // Never seen, so never in the Tab order either.
  bsSkinOfficeComboBox2->setFocusPolicy(Qt::NoFocus);
}

void TForm1::BuildTabVideo(QWidget* page) {
  Label(page, "视频分辨率：", 12, 14);
  bsSkinComboBox1 = ComboBox(page, "bsSkinComboBox1", 92, 10);
  Label(page, "视频比特率：", 292, 14);
  bsSkinComboBox2 = ComboBox(page, "bsSkinComboBox2", 372, 10);
  Label(page, "视频帧率：", 12, 48);
  bsSkinComboBox9 = ComboBox(page, "bsSkinComboBox9", 92, 44);
  Label(page, "视频缩放：", 292, 48);
  bsSkinComboBox4 = ComboBox(page, "bsSkinComboBox4", 372, 44);
}

void TForm1::BuildTabAudio(QWidget* page) {
  Label(page, "音频比特率：", 12, 14);
  bsSkinComboBox3 = ComboBox(page, "bsSkinComboBox3", 92, 10);
  Label(page, "音频采样率：", 292, 14);
  bsSkinComboBox10 = ComboBox(page, "bsSkinComboBox10", 372, 10);
}

void TForm1::BuildTabOutputFolder(QWidget* page) {
  Label(page, "输出目录：", 12, 26);
  Video_OutPut_Folder_Edit = Place(new QLineEdit(page), "Video_OutPut_Folder_Edit", 80, 22, 300, 24);
  Video_OutPut_Folder_Edit->setReadOnly(true);
  Video_OutPut_Folder_Edit->setFocusPolicy(Qt::ClickFocus);
  Video_OutPut_Folder_Edit->installEventFilter(this);
  bsSkinButton5 = Place(new QPushButton("浏览", page), "bsSkinButton5", 392, 20, 75, 28);
  bsSkinButton6 = Place(new QPushButton("打开", page), "bsSkinButton6", 476, 20, 75, 28);
}

void TForm1::BuildTabRun(QWidget* page) {
  Label(page, "转换完成后：", 12, 14);
  bsSkinComboBox5 = ComboBox(page, "bsSkinComboBox5", 124, 10, 150);
  bsSkinComboBox5->SetItems({"打开输出文件夹", "关闭计算机", "不进行任何操作"});
  bsSkinComboBox5->SetItemIndex(0);
  Label(page, "输出文件存在时：", 290, 14);
  bsSkinComboBox6 = ComboBox(page, "bsSkinComboBox6", 410, 10, 150);
  bsSkinComboBox6->SetItems({"直接覆盖", "自动重命名"});
  bsSkinComboBox6->SetItemIndex(1);
  Label(page, "同时转换的文件数：", 12, 48);
  bsSkinComboBox7 = ComboBox(page, "bsSkinComboBox7", 124, 44, 150);
  for (int i = 1; i <= 19; ++i) bsSkinComboBox7->AddItem(QString::number(i));
  bsSkinComboBox7->SetItemIndex(0);
  Label(page, "CPU利用方式：", 290, 48);
  bsSkinComboBox8 = ComboBox(page, "bsSkinComboBox8", 410, 44, 150);
  bsSkinComboBox8->SetItems({"系统空闲时", "最低优先级", "较低优先级", "正常优先级"});
  bsSkinComboBox8->SetItemIndex(3);
}

void TForm1::BuildRunButtons() {
  bsSkinPanel7 = Panel(this, "bsSkinPanel7", 585, 358, 272, 108);
  bsSkinButton2 = PictureButton(bsSkinPanel7, "bsSkinButton2", Image[4], "开始转换", 10, 11, 130, 85);
  bsSkinButton2->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  bsSkinButton10 = PictureButton(bsSkinPanel7, "bsSkinButton10", Image[10], "停止", 162, 12, 93, 36);
  // "暂停" and "继续" share one place; "暂停" is in view at start.
  bsSkinButton11 = PictureButton(bsSkinPanel7, "bsSkinButton11", Image[6], "暂停", 162, 58, 93, 37);
  bsSkinButton12 = PictureButton(bsSkinPanel7, "bsSkinButton12", Image[8], "继续", 162, 58, 93, 37);
  bsSkinButton12->setVisible(false);
}

void TForm1::BuildStatusBar() {
  bsSkinStatusBar1 = Panel(this, "bsSkinStatusBar1", 0, 480, kClientWidth, 35);
  bsSkinStatusPanel1 = Place(new TbsSkinStatusPanel(bsSkinStatusBar1), "bsSkinStatusPanel1", 6, 0, 600, 35);
  bsSkinStatusPanel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace orbanu
