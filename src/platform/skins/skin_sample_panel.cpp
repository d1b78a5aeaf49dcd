/*
 * Builds a still, unconnected copy of the main window's look: the menu bar and tool bar, the file
 * list beside a video preview, the format tabs, the run row and the status bar. The constructor
 * calls the Make functions in order from top to bottom, and each returns a holder owned by the
 * panel. ShowSkin gives the panel a theme's palette and style sheet, so every child widget is
 * shown in that skin.
 */
#include "platform/skins/skin_sample_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/skins/artwork.h"
#include "platform/skins/skin_style.h"
#include "platform/skins/skin_table.h"
#include "platform/skins/skin_theme.h"

namespace orbanu {

SkinSamplePanel::SkinSamplePanel(QWidget* parent) : QFrame(parent) {
  // The panel's palette then paints its background, so the theme's window colour shows behind the
  // children.
  setAutoFillBackground(true);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  column->addWidget(MakeTopBars());
  auto* middle = new QVBoxLayout;
  middle->setContentsMargins(6, 0, 6, 0);
  middle->setSpacing(6);
  middle->addWidget(MakeBody(), 1);
  middle->addWidget(MakeTabs());
  middle->addWidget(MakeRunRow());
  // Stretch 1 gives the middle section all the spare height.
  column->addLayout(middle, 1);
  auto* status = new QStatusBar(this);
  // The panel sits inside a dialog, so a size grip would not belong here.
  status->setSizeGripEnabled(false);
  status->addWidget(new QLabel(QStringLiteral("添加需要转换的视频和音频"), status));
  column->addWidget(status);
}

QWidget* SkinSamplePanel::MakeTopBars() {
  auto* holder = new QWidget(this);
  auto* bars = new QVBoxLayout(holder);
  bars->setContentsMargins(0, 0, 0, 0);
  bars->setSpacing(0);
  auto* menus = new QMenuBar(holder);
  QMenu* file = menus->addMenu(QStringLiteral("文件"));
  file->addAction(QStringLiteral("添加一个文件"));
  file->addSeparator();
  file->addAction(QStringLiteral("退出"));
  menus->addMenu(QStringLiteral("编辑"))->addAction(QStringLiteral("上移文件"));
  menus->addMenu(QStringLiteral("动作"))->addAction(QStringLiteral("开始转换"));
  menus->addMenu(QStringLiteral("帮助"))->addAction(QStringLiteral("关于软件"));
  bars->addWidget(menus);
  auto* tools = new QToolBar(holder);
  tools->setIconSize(QSize(32, 32));
  // Drawn at 32 pixels to match the tool bar's icon size.
  tools->addAction(QIcon(Artwork::ToolPicture(ToolIcon::Add, true, 32)), QString());
  tools->addAction(QIcon(Artwork::ToolPicture(ToolIcon::Delete, true, 32)), QString());
  tools->addAction(QIcon(Artwork::ToolPicture(ToolIcon::Clear, true, 32)), QString());
  tools->addSeparator();
  tools->addAction(QIcon(Artwork::ToolPicture(ToolIcon::Skin, true, 32)), QString());
  tools->addAction(QIcon(Artwork::ToolPicture(ToolIcon::WebSite, true, 32)), QString());
  bars->addWidget(tools);
  return holder;
}

QWidget* SkinSamplePanel::MakeBody() {
  auto* holder = new QWidget(this);
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  auto* list = new QTreeWidget(holder);
  list->setRootIsDecorated(false);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setHeaderLabels({QStringLiteral("输入文件"), QStringLiteral("视频时间"),
                         QStringLiteral("转换进度")});
  list->addTopLevelItem(new QTreeWidgetItem(
      {QStringLiteral("旅行.avi"), QStringLiteral("00:03:25"), QStringLiteral("45%")}));
  list->addTopLevelItem(new QTreeWidgetItem(
      {QStringLiteral("演唱会.mp4"), QStringLiteral("01:12:08"), QString()}));
  // A selected row shows the skin's highlight colours.
  list->setCurrentItem(list->topLevelItem(0));
  list->header()->resizeSection(0, 96);
  list->header()->resizeSection(1, 64);
  row->addWidget(list, 3);
  auto* preview = new QGroupBox(QStringLiteral("视频预览"), holder);
  auto* inside = new QVBoxLayout(preview);
  auto* video = new QLabel(preview);
  video->setMinimumHeight(48);
  // A style sheet on the label itself, so the video area stays black in every skin.
  video->setStyleSheet(QStringLiteral("background: black;"));
  inside->addWidget(video, 1);
  auto* slider = new QSlider(Qt::Horizontal, preview);
  slider->setRange(0, 100);
  slider->setValue(40);
  inside->addWidget(slider);
  row->addWidget(preview, 2);
  return holder;
}

QWidget* SkinSamplePanel::MakeTabs() {
  auto* tabs = new QTabWidget(this);
  auto* format = new QWidget(tabs);
  auto* line = new QHBoxLayout(format);
  line->addWidget(new QLabel(QStringLiteral("输出格式："), format));
  auto* chooser = new QComboBox(format);
  chooser->addItems({QStringLiteral("iPhone MPEG4 视频 (*.mp4)"),
                     QStringLiteral("iPhone H264 视频 (*.mp4)")});
  line->addWidget(chooser, 1);
  tabs->addTab(format, QStringLiteral("输出格式"));
  tabs->addTab(new QWidget(tabs), QStringLiteral("视频参数"));
  tabs->addTab(new QWidget(tabs), QStringLiteral("转换设置"));
  // Fixing the tabs at their hinted height leaves spare height to the body, which has stretch 1.
  tabs->setFixedHeight(tabs->sizeHint().height());
  return tabs;
}

QWidget* SkinSamplePanel::MakeRunRow() {
  auto* holder = new QWidget(this);
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new QCheckBox(QStringLiteral("转换时进行实时视频预览"), holder));
  row->addStretch(1);
  auto* start = new QPushButton(QStringLiteral("开始转换"), holder);
  row->addWidget(start);
  auto* stop = new QPushButton(QStringLiteral("停止"), holder);
  // Disabled so the skin's look for disabled buttons shows too.
  stop->setEnabled(false);
  row->addWidget(stop);
  return holder;
}

void SkinSamplePanel::ShowSkin(int index) {
  // An index out of range leaves the shown skin and shown_ unchanged.
  if (!SkinTable::InRange(index)) return;
  shown_ = index;
  const SkinTheme& theme = SkinTheme::At(index);
  // The panel's own sheet wins over the application's for everything in it.
  setPalette(SkinStyle::Palette(theme));
  setStyleSheet(SkinStyle::StyleSheet(theme));
}

}  // namespace orbanu
