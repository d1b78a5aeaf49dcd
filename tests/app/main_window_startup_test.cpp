// Start-up of the main window: its frame, the state the creation handler
// leaves, and a settings file that cannot be written or holds nonsense.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include "jobs/job_list_controller.h"
#include "job_rows/job_list_model.h"
#include "main_window_fixture.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_check_radio_box.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"
#include "preview/preview_controller.h"
#include "preview/video_panel.h"

namespace orbanu {
namespace {

using StartupTest = MainWindowFixture;

std::string Text(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

TEST_F(StartupTest, WindowHasItsTitleAndFixedClientSize) {
  TForm1& form = Create();
  EXPECT_EQ(form.windowTitle().toStdString(), "OrbanuiPhone视频转换器");
  EXPECT_EQ(form.size(), QSize(871, 515));
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(form.bsSkinPageControl1->count(), 6);
  EXPECT_EQ(form.bsSkinPageControl1->currentIndex(), 0);
  EXPECT_TRUE(form.bsSkinPanel5->isVisibleTo(&form)) << "the placeholder covers the empty list";

  // The job list's header: seven columns shown, the option columns hidden.
  const QHeaderView* header = form.lvFiles->horizontalHeader();
  ASSERT_EQ(header->count(), 25);
  const std::pair<int, int> shown[] = {{0, 80}, {1, 70}, {2, 70}, {3, 80}, {4, 70}, {6, 80}, {7, 80}};
  for (const auto& [column, width] : shown) {
    EXPECT_FALSE(header->isSectionHidden(column)) << column;
    EXPECT_EQ(header->sectionSize(column), width) << column;
  }
  for (int column : {5, 8, 16, 24}) EXPECT_TRUE(header->isSectionHidden(column)) << column;
  EXPECT_EQ(form.jobList->headerData(4, Qt::Horizontal).toString().toStdString(), "转换进度");
}

TEST_F(StartupTest, OnlyTheAddGroupIsOnAtStart) {
  TForm1& form = Create();
  struct Expect {
    ControlGroup group;
    bool on;
    int enabledPicture, greyedPicture;  // -1: the group has no skinned button
  };
  const Expect groups[] = {
      {ControlGroup::Add, true, -1, -1},     {ControlGroup::Delete, false, 15, 14},
      {ControlGroup::Rename, false, 16, 17}, {ControlGroup::Clear, false, 13, 12},
      {ControlGroup::Start, false, 5, 4},    {ControlGroup::Stop, false, 11, 10},
      {ControlGroup::Pause, false, 7, 6},    {ControlGroup::Resume, false, 9, 8},
  };
  for (const Expect& e : groups) {
    const auto& m = form.Groups.MembersOf(e.group);
    const int g = static_cast<int>(e.group);
    EXPECT_EQ(form.Groups.IsOn(e.group), e.on) << g;
    for (QAction* item : m.menuItems) EXPECT_EQ(item->isEnabled(), e.on) << item->text().toStdString();
    if (m.speedButton) {
      EXPECT_EQ(m.speedButton->isEnabled(), e.on) << g;
    }
    if (e.greyedPicture >= 0) {
      ASSERT_NE(m.skinnedButton, nullptr) << g;
      EXPECT_FALSE(m.skinnedButton->isEnabled()) << g;
      EXPECT_EQ(m.skinnedButton->Glyph().cacheKey(), form.Image[e.greyedPicture].cacheKey()) << g;
      EXPECT_NE(form.Image[e.enabledPicture].toImage(), form.Image[e.greyedPicture].toImage()) << g;
    }
  }
  EXPECT_TRUE(form.bsSkinMenuSpeedButton1->isEnabled());
  // Moving, the shell's commands and the catalog belong to no group.
  for (QAction* item : {form.N16, form.N17, form.N4, form.N15, form.N19, form.N5})
    EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
  for (QWidget* w : std::initializer_list<QWidget*>{form.bsSkinSpeedButton3, form.bsSkinSpeedButton4,
                                                   form.bsSkinButton9, form.bsSkinButton24,
                                                   form.bsSkinMenuSpeedButton2, form.bsSkinOfficeComboBox1})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

  // Switching a group on gives its button the enabled picture.
  form.Groups.Switch(ControlGroup::Start, true);
  EXPECT_TRUE(form.bsSkinButton2->isEnabled());
  EXPECT_TRUE(form.N7->isEnabled());
  EXPECT_EQ(form.bsSkinButton2->Glyph().cacheKey(), form.Image[5].cacheKey());

  // The end of a run switches Delete off but leaves its speed button alone.
  form.Groups.Switch(ControlGroup::Delete, true);
  form.Groups.SwitchKeepingSpeedButton(ControlGroup::Delete, false);
  EXPECT_TRUE(form.bsSkinSpeedButton1->isEnabled());
  EXPECT_FALSE(form.bsSkinButton7->isEnabled());
  EXPECT_FALSE(form.N13->isEnabled());
  EXPECT_EQ(form.bsSkinButton7->Glyph().cacheKey(), form.Image[14].cacheKey());
}

TEST_F(StartupTest, FirstStartStoresTheDefaultsAndLeavesTheStartingState) {
  TForm1& form = Create();
  EXPECT_EQ(form.Video_OutPut_Folder_Edit->text(), DefaultOut());
  EXPECT_EQ(form.FileOutPutPath, DefaultOut());
  EXPECT_TRUE(QFileInfo(DefaultOut()).isDir());
  EXPECT_EQ(IniContent().toStdString(),
            ("[OutPath]\nOutPath=" + DefaultOut() + "\n[Skin]\nSetSkin=0\n").toStdString());
  EXPECT_EQ(skins_.SkinIndex(), 0);
  EXPECT_TRUE(desktop_.boxes.empty());

  for (int slot = 0; slot < JobSlots::kCount; ++slot) ASSERT_TRUE(form.JobList->Slots().IsFree(slot)) << slot;
  EXPECT_FALSE(form.bsSkinSlider1_down_UP());
  EXPECT_EQ(form.bsSkinImagesMenu1->ItemIndex(), 0);
  EXPECT_EQ(form.bsSkinOfficeComboBox1->Count(), 15);
  EXPECT_EQ(form.bsSkinOfficeComboBox1->ItemIndex(), 0);
  EXPECT_EQ(form.Job.FormatKey(), 700);
  EXPECT_EQ(form.OpenDialog1.filter.count('|'), 8) << "four entries";
  EXPECT_EQ(form.OpenDialog2.filter, form.OpenDialog1.filter);
  ASSERT_EQ(form.cboScreens.Items.size(), 19);
  EXPECT_EQ(form.cboScreens.Text(), "Panel6");
  EXPECT_EQ(form.cboScreens.Items.count("Panel6"), 2);
  EXPECT_EQ(form.cboScreens.Items.at(14), "Panel6");
}

TEST_F(StartupTest, UnwritableSettingsFileKeepsDefaultsInMemoryWithOneMessage) {
  // A folder where the file should be: nothing can be written to it.
  ASSERT_TRUE(QDir().mkpath(ProgramFile("option.ini")));
  TForm1& form = Create();
  EXPECT_EQ(form.Video_OutPut_Folder_Edit->text(), DefaultOut());
  EXPECT_EQ(skins_.SkinIndex(), 0);
  EXPECT_EQ(desktop_.boxes.size(), 1u);
  // The rest of the creation handler ran.
  EXPECT_EQ(form.bsSkinOfficeComboBox1->Count(), 15);
  EXPECT_FALSE(form.bsSkinSlider1_down_UP());
}

TEST_F(StartupTest, StoredSkinIndexDecidesTheSkin) {
  struct Case {
    const char* stored;
    int skin;  // on screen after start-up
  };
  // The built-in skin is 1; a value outside the table, or no number, keeps it.
  const Case cases[] = {{"7", 7}, {"0", 0}, {"10", 10}, {"11", 1}, {"-1", 1}, {"abc", 1}, {"3x", 1}};
  for (const Case& c : cases) {
    SkinStore fresh;
    PutIni(QByteArray("[OutPath]\nOutPath=") + DefaultOut().toUtf8() + "\n[Skin]\nSetSkin=" + c.stored + "\n");
    const QByteArray before = IniContent();
    SettingsFile settings(ProgramFile("option.ini"));
    TForm1 form(MainWindowServices{engine_, desktop_, settings, fresh});
    EXPECT_EQ(fresh.SkinIndex(), c.skin) << c.stored;
    EXPECT_EQ(IniContent(), before) << c.stored << ": the file keeps its value";
    EXPECT_FALSE(form.bsSkinSlider1_down_UP()) << c.stored << ": creation went on";
  }
  EXPECT_TRUE(desktop_.boxes.empty());
}

// The menus as the user first sees them: "-" stands for a separator, a
// leading "!" for an item that starts disabled.
TEST_F(StartupTest, MenusWithTheirItemsAndStartingStates) {
  TForm1& form = Create();
  const struct {
    const char* title;
    bool visible;
    QStringList items;
  } menus[] = {
      {"文件", true, {"添加一个文件", "添加多个文件", "添加整个目录", "-", "退出"}},
      {"编辑", true, {"上移文件", "下移文件", "-", "!删除选择", "!清空文件", "-", "!重新命名"}},
      {"动作", true, {"!开始转换", "!停止转换", "-", "!暂停转换", "!继续继续"}},
      {"功能", false, {"转换设置", "软件皮肤"}},
      {"帮助", true, {"帮助系统", "-", "官方网站", "关于软件"}},
  };
  const QList<QAction*> bar = form.bsSkinMainMenuBar1->actions();
  ASSERT_EQ(bar.size(), static_cast<qsizetype>(std::size(menus)));
  for (size_t m = 0; m < std::size(menus); ++m) {
    QAction* title = bar.at(static_cast<qsizetype>(m));
    EXPECT_EQ(title->text().toStdString(), menus[m].title);
    EXPECT_EQ(title->isVisible(), menus[m].visible) << menus[m].title;
    QStringList items;
    for (QAction* item : title->menu()->actions()) {
      items << (item->isSeparator() ? QStringLiteral("-")
                                    : (item->isEnabled() ? QString() : QStringLiteral("!")) + item->text());
    }
    EXPECT_EQ(items.join(" | ").toStdString(), menus[m].items.join(" | ").toStdString());
  }
  QStringList add;
  for (QAction* item : form.bsSkinPopupMenu1->actions()) add << item->text();
  EXPECT_EQ(add, (QStringList{"添加一个文件", "添加多个文件", "添加整个目录"}));
  EXPECT_EQ(form.bsSkinMenuSpeedButton1->menu(), form.bsSkinPopupMenu1);
}

// Each selector of the settings tabs with the label beside it, its items
// (none: the catalog fills it) and the item shown at start.
TEST_F(StartupTest, SettingsTabsWithTheirLabelsSelectorsAndDefaults) {
  TForm1& form = Create();
  QStringList tabs;
  for (int t = 0; t < form.bsSkinPageControl1->count(); ++t) tabs << form.bsSkinPageControl1->tabText(t);
  EXPECT_EQ(tabs, (QStringList{"输出格式", "视频参数", "音频参数", "输出目录", "转换设置", "其他设置"}));
  QStringList oneToNineteen;
  for (int i = 1; i <= 19; ++i) oneToNineteen << QString::number(i);
  const struct {
    QWidget* page;
    const char* label;
    QWidget* control;
    QStringList items;
    QString shown;
  } rows[] = {
      {form.bsSkinTabSheet1, "输出格式：", form.bsSkinMenuSpeedButton2, {}, {}},
      {form.bsSkinTabSheet2, "视频分辨率：", form.bsSkinComboBox1, {}, {}},
      {form.bsSkinTabSheet2, "视频比特率：", form.bsSkinComboBox2, {}, {}},
      {form.bsSkinTabSheet2, "视频帧率：", form.bsSkinComboBox9, {}, {}},
      {form.bsSkinTabSheet2, "视频缩放：", form.bsSkinComboBox4, {}, {}},
      {form.bsSkinTabSheet3, "音频比特率：", form.bsSkinComboBox3, {}, {}},
      {form.bsSkinTabSheet3, "音频采样率：", form.bsSkinComboBox10, {}, {}},
      {form.bsSkinTabSheet4, "输出目录：", form.Video_OutPut_Folder_Edit, {}, {}},
      {form.bsSkinTabSheet5, "转换完成后：", form.bsSkinComboBox5,
       {"打开输出文件夹", "关闭计算机", "不进行任何操作"}, "打开输出文件夹"},
      {form.bsSkinTabSheet5, "输出文件存在时：", form.bsSkinComboBox6, {"直接覆盖", "自动重命名"}, "自动重命名"},
      {form.bsSkinTabSheet5, "同时转换的文件数：", form.bsSkinComboBox7, oneToNineteen, "1"},
      {form.bsSkinTabSheet5, "CPU利用方式：", form.bsSkinComboBox8,
       {"系统空闲时", "最低优先级", "较低优先级", "正常优先级"}, "正常优先级"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.label);
    EXPECT_TRUE(r.page->isAncestorOf(r.control));
    QLabel* label = nullptr;
    for (QLabel* candidate : r.page->findChildren<QLabel*>())
      if (candidate->text() == QString::fromUtf8(r.label)) label = candidate;
    ASSERT_NE(label, nullptr);
    const QRect at = label->geometry().translated(label->parentWidget()->mapTo(r.page, QPoint()));
    const QRect control = r.control->geometry().translated(r.control->parentWidget()->mapTo(r.page, QPoint()));
    EXPECT_LE(at.right(), control.left()) << "the label stands left of its control";
    EXPECT_TRUE(control.top() <= at.center().y() && at.center().y() <= control.bottom());
    if (auto* selector = qobject_cast<TbsSkinComboBox*>(r.control); selector && !r.items.isEmpty()) {
      EXPECT_EQ(selector->Items(), r.items);
      EXPECT_EQ(selector->Text(), r.shown);
    }
  }
  QStringList folderButtons;
  for (QPushButton* b : {form.bsSkinButton5, form.bsSkinButton6}) folderButtons << b->text();
  EXPECT_EQ(folderButtons, (QStringList{"浏览", "打开"}));
  EXPECT_TRUE(form.Video_OutPut_Folder_Edit->isReadOnly());
  EXPECT_EQ(form.bsSkinCheckRadioBox8->text(), "转换时进行实时视频预览");
  EXPECT_FALSE(form.bsSkinCheckRadioBox8->Checked());
  EXPECT_TRUE(form.bsSkinTabSheet6->isAncestorOf(form.bsSkinCheckRadioBox8));
}

// The regions at their places in the client area, and the buttons of the
// tool bar from left to right.
TEST_F(StartupTest, RegionsAtTheirPlacesAndTheToolBarInOrder) {
  TForm1& form = Create();
  // Shown and skinned, as the user sees it.
  form.show();
  QApplication::processEvents();
  const struct {
    QWidget* region;
    QRect place;  // in the client area
  } regions[] = {
      {form.bsSkinMainMenuBar1, {0, 0, 871, 22}},   {form.bsSkinToolBar2, {0, 22, 871, 89}},
      {form.bsSkinPanel1, {4, 121, 575, 227}},      {form.bsSkinPanel5, {4, 121, 574, 228}},
      {form.bsSkinPanel3, {586, 121, 271, 227}},    {form.Panel6, {595, 149, 251, 136}},
      {form.bsSkinPageControl1, {4, 355, 575, 112}}, {form.bsSkinPanel7, {585, 358, 272, 108}},
      {form.bsSkinStatusBar1, {0, 480, 871, 35}},
  };
  for (const auto& r : regions) {
    const QRect place(r.region->mapTo(&form, QPoint()), r.region->size());
    EXPECT_EQ(Text(place), Text(r.place)) << r.region->objectName().toStdString();
  }
  // Every menu's title fits on the bar; none is folded away behind the
  // bar's overflow button.
  QMenuBar* bar = form.bsSkinMainMenuBar1;
  for (QAction* title : bar->actions()) {
    if (!title->isVisible()) continue;
    const QRect at = bar->actionGeometry(title);
    EXPECT_FALSE(at.isEmpty()) << title->text().toStdString();
    EXPECT_TRUE(bar->rect().contains(at)) << title->text().toStdString() << " at " << Text(at);
    EXPECT_EQ(bar->actionAt(at.center()), title) << title->text().toStdString();
  }
  const struct {
    QWidget* control;
    QSize size;
  } sizes[] = {
      {form.lvFiles, {540, 173}},        {form.bsSkinMenuSpeedButton2, {115, 57}},
      {form.bsSkinOfficeComboBox1, {318, 56}}, {form.bsSkinButton2, {130, 85}},
      {form.bsSkinButton10, {93, 36}},   {form.bsSkinButton12, {93, 37}},
  };
  for (const auto& s : sizes) EXPECT_EQ(s.control->size(), s.size) << s.control->objectName().toStdString();

  // Left to right, as far as the user sees them.
  QList<QWidget*> shown;
  for (QWidget* w : form.bsSkinToolBar2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisibleTo(&form)) shown << w;
  std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
  QStringList order;
  for (QWidget* w : shown) order << w->objectName();
  EXPECT_EQ(order.join(" ").toStdString(),
            "bsSkinMenuSpeedButton1 bsSkinButton7 bsSkinButton8 bsSkinBevel1 bsSkinButton9 bsSkinButton24");
  for (QWidget* w : shown) {
    if (w == form.bsSkinBevel1) continue;
    EXPECT_EQ(w->size(), QSize(79, 76)) << w->objectName().toStdString();
  }
  for (int i = 1; i < shown.size(); ++i)
    EXPECT_LE(shown[i - 1]->geometry().right(), shown[i]->x()) << "no overlap";
  EXPECT_FALSE(form.bsSkinButton19->isVisibleTo(&form));

  QStringList listButtons;
  for (TbsSkinButton* b : {form.bsSkinSpeedButton1, form.bsSkinSpeedButton2, form.bsSkinSpeedButton3,
                           form.bsSkinSpeedButton4, form.bsSkinSpeedButton5})
    listButtons << b->text();
  EXPECT_EQ(listButtons, (QStringList{"删除", "清空", "下移", "上移", "重命名"}));
  QStringList runButtons;
  for (TbsSkinButton* b : {form.bsSkinButton2, form.bsSkinButton10, form.bsSkinButton11, form.bsSkinButton12})
    runButtons << b->text();
  EXPECT_EQ(runButtons, (QStringList{"开始转换", "停止", "暂停", "继续"}));
  EXPECT_TRUE(form.bsSkinButton11->isVisibleTo(&form));
  EXPECT_FALSE(form.bsSkinButton12->isVisibleTo(&form));
  EXPECT_EQ(form.bsSkinButton11->geometry(), form.bsSkinButton12->geometry())
      << "暂停 and 继续 share one place";

  // The preview's picture buttons, left to right, with their tips.
  QStringList tips;
  for (int i = 1; i <= 6; ++i) {
    TbsSkinButton* b = form.bsSkinLinkImage[static_cast<size_t>(i)];
    EXPECT_TRUE(form.bsSkinPanel3->isAncestorOf(b));
    EXPECT_TRUE(b->isVisibleTo(&form)) << i;
    if (i > 1) {
      EXPECT_LT(form.bsSkinLinkImage[static_cast<size_t>(i - 1)]->x(), b->x()) << i;
    }
    tips << b->toolTip();
  }
  EXPECT_EQ(tips, (QStringList{"播放", "暂停", "停止", "静音", "快照", "设置"}));
}

}  // namespace
}  // namespace orbanu
