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

#include <optional>

#include "jobs/job_list_controller.h"
#include "job_rows/job_list_model.h"
#include "main_window_fixture.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_check_radio_box.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/skins/artwork.h"
#include "preview/preview_controller.h"
#include "preview/video_panel.h"

namespace orbanu {
namespace {

using StartupTest = MainWindowFixture;

// Renders a rect as "x,y wxh", for example "4,121 575x227", so a failed comparison prints the
// whole rect on one line.
std::string Text(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

TEST_F(StartupTest, WindowHasItsTitleAndFixedClientSize) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  EXPECT_EQ(window.windowTitle().toStdString(), "OrbanuiPhone视频转换器");
  EXPECT_EQ(window.size(), QSize(871, 515));
  // Equal minimum and maximum sizes make the size fixed, and the window has no maximize button.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  // Six settings tabs, with the first current at start.
  EXPECT_EQ(probe.Tabs().count(), 6);
  EXPECT_EQ(probe.Tabs().currentIndex(), 0);
  EXPECT_TRUE(probe.Placeholder()->isVisibleTo(&window)) << "the placeholder covers the empty list";

  // The job list's header: seven columns shown, the option columns hidden.
  const QHeaderView* header = probe.FileList()->horizontalHeader();
  // The model has 25 columns, though only seven are shown.
  ASSERT_EQ(header->count(), 25);
  // Columns 0 to 3 keep these fixed widths whatever the font.
  const std::pair<int, int> shown[] = {{0, 80}, {1, 70}, {2, 70}, {3, 80}};
  for (const auto& [column, width] : shown) {
    EXPECT_FALSE(header->isSectionHidden(column)) << column;
    EXPECT_EQ(header->sectionSize(column), width) << column;
  }
  // The run's columns share their 70, 80 and 80 as their texts need in the
  // window's font: the progress column at least its own.
  int runColumns = 0;
  // Columns 4, 6 and 7 may split their space differently by font, so only their sum (70 + 80 + 80
  // = 230) and the progress column's minimum of 70 are fixed.
  for (int column : {4, 6, 7}) {
    EXPECT_FALSE(header->isSectionHidden(column)) << column;
    runColumns += header->sectionSize(column);
  }
  EXPECT_EQ(runColumns, 230);
  EXPECT_GE(header->sectionSize(4), 70);
  // A sample of the hidden option columns, spread across the range.
  for (int column : {5, 8, 16, 24}) EXPECT_TRUE(header->isSectionHidden(column)) << column;
  // Column 4 is confirmed to be the progress column by its header text in the model.
  EXPECT_EQ(probe.Jobs().Rows().headerData(4, Qt::Horizontal).toString().toStdString(), "转换进度");
}

TEST_F(StartupTest, OnlyTheAddGroupIsOnAtStart) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  struct Expect {
    ControlGroup group;
    bool on;
    std::optional<ToolIcon> picture;  // none: the group has no skinned button
    int size;
  };
  // Add is the only group on at start and the only one without a skinned button. Each other
  // group's button draws its tool icon at 16, 32 or 64.
  const Expect groups[] = {
      {ControlGroup::Add, true, std::nullopt, 0},      {ControlGroup::Delete, false, ToolIcon::Delete, 64},
      {ControlGroup::Rename, false, ToolIcon::Rename, 16}, {ControlGroup::Clear, false, ToolIcon::Clear, 64},
      {ControlGroup::Start, false, ToolIcon::Start, 64},   {ControlGroup::Stop, false, ToolIcon::Stop, 32},
      {ControlGroup::Pause, false, ToolIcon::Pause, 32},   {ControlGroup::Resume, false, ToolIcon::Resume, 32},
  };
  for (const Expect& e : groups) {
    const auto& m = probe.Groups().MembersOf(e.group);
    const int g = static_cast<int>(e.group);
    EXPECT_EQ(probe.Groups().IsOn(e.group), e.on) << g;
    // Every menu item of a group follows the group's on/off state.
    for (QAction* item : m.menuItems) EXPECT_EQ(item->isEnabled(), e.on) << item->text().toStdString();
    if (m.speedButton) {
      EXPECT_EQ(m.speedButton->isEnabled(), e.on) << g;
    }
    if (e.picture) {
      ASSERT_NE(m.skinnedButton, nullptr) << g;
      EXPECT_FALSE(m.skinnedButton->isEnabled()) << g;
      // The group's own picture, greyed, and an enabled one that differs.
      for (bool enabled : {false, true})
        EXPECT_EQ(probe.Groups().Picture(e.group, enabled).toImage(),
                  Artwork::ToolPicture(*e.picture, enabled, e.size).toImage())
            << g << enabled;
      // An equal cacheKey means the button shows the same pixmap data the group holds for its off
      // state.
      EXPECT_EQ(m.skinnedButton->Glyph().cacheKey(), probe.Groups().Picture(e.group, false).cacheKey()) << g;
      // The two pictures must differ, otherwise the cacheKey checks could not tell which one a
      // button shows.
      EXPECT_NE(probe.Groups().Picture(e.group, true).toImage(), probe.Groups().Picture(e.group, false).toImage())
          << g;
    } else {
      EXPECT_EQ(m.skinnedButton, nullptr) << g;
    }
  }
  EXPECT_TRUE(probe.AddButton()->isEnabled());
  // Moving, the shell's commands and the catalog belong to no group.
  for (QAction* item : {probe.MoveUpItem(), probe.MoveDownItem(), probe.ExitItem(), probe.HelpItem(),
                        probe.WebSiteItem(), probe.AboutItem()})
    EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
  for (QWidget* w : std::initializer_list<QWidget*>{probe.MoveDownButton(), probe.MoveUpButton(), probe.SkinButton(),
                                                    probe.WebSiteButton(), probe.CategoryButton(),
                                                    probe.FormatChooser()})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

  // Switching a group on gives its button the enabled picture.
  probe.Groups().Switch(ControlGroup::Start, true);
  EXPECT_TRUE(probe.StartButton()->isEnabled());
  EXPECT_TRUE(probe.StartItem()->isEnabled());
  EXPECT_EQ(probe.StartButton()->Glyph().cacheKey(), probe.Groups().Picture(ControlGroup::Start, true).cacheKey());

  // The end of a run switches Delete off but leaves its speed button alone.
  probe.Groups().Switch(ControlGroup::Delete, true);
  // Delete is first switched on, so the speed button is known to be enabled. The keeping switch
  // then turns off only the tool button and the menu item, and the tool button shows the greyed
  // picture.
  probe.Groups().SwitchKeepingSpeedButton(ControlGroup::Delete, false);
  EXPECT_TRUE(probe.RemoveButton()->isEnabled());
  EXPECT_FALSE(probe.RemoveToolButton()->isEnabled());
  EXPECT_FALSE(probe.RemoveItem()->isEnabled());
  EXPECT_EQ(probe.RemoveToolButton()->Glyph().cacheKey(),
            probe.Groups().Picture(ControlGroup::Delete, false).cacheKey());
}

TEST_F(StartupTest, FirstStartStoresTheDefaultsAndLeavesTheStartingState) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  EXPECT_EQ(probe.OutputFolderEdit()->text(), DefaultOut());
  EXPECT_EQ(window.Tabs().Outputs().Folder(), DefaultOut());
  EXPECT_TRUE(QFileInfo(DefaultOut()).isDir());
  // The first start writes exactly these two sections and nothing more, and it creates the default
  // output folder on disk.
  EXPECT_EQ(IniContent().toStdString(),
            ("[OutPath]\nOutPath=" + DefaultOut() + "\n[Skin]\nSetSkin=0\n").toStdString());
  EXPECT_EQ(skins_.SkinIndex(), 0);
  EXPECT_TRUE(desktop_.boxes.empty());

  EXPECT_EQ(probe.Jobs().Rows().Count(), 0);
  EXPECT_FALSE(WindowProbe(window).SliderHeld());
  EXPECT_EQ(probe.CategoryMenu()->ItemIndex(), 0);
  // The chooser holds 15 formats for the first category, with the first format shown.
  EXPECT_EQ(probe.FormatChooser()->Count(), 15);
  EXPECT_EQ(probe.FormatChooser()->ItemIndex(), 0);
  EXPECT_EQ(probe.Job().FormatKey(), 700);
  EXPECT_EQ(probe.Jobs().OneFileRequest().filter.count('|'), 8) << "four entries";
  // The multi-file request reuses the one-file request's filter.
  EXPECT_EQ(probe.Jobs().FilesRequest().filter, probe.Jobs().OneFileRequest().filter);
}

TEST_F(StartupTest, UnwritableSettingsFileKeepsDefaultsInMemoryWithOneMessage) {
  // A folder where the file should be: nothing can be written to it.
  ASSERT_TRUE(QDir().mkpath(ProgramFile("option.ini")));
  MainWindow& window = Create();
  const WindowProbe probe(window);
  EXPECT_EQ(probe.OutputFolderEdit()->text(), DefaultOut());
  EXPECT_EQ(skins_.SkinIndex(), 0);
  // One message box only, although start-up stores both the output folder and the skin.
  EXPECT_EQ(desktop_.boxes.size(), 1u);
  // The rest of the creation handler ran.
  EXPECT_EQ(probe.FormatChooser()->Count(), 15);
  EXPECT_FALSE(WindowProbe(window).SliderHeld());
}

TEST_F(StartupTest, StoredSkinIndexDecidesTheSkin) {
  struct Case {
    const char* stored;
    int skin;  // on screen after start-up
  };
  // The built-in skin is 1; a value outside the table, or no number, keeps it.
  const Case cases[] = {{"7", 7}, {"0", 0}, {"10", 10}, {"11", 1}, {"-1", 1}, {"abc", 1}, {"3x", 1}};
  // Each case builds its own SkinStore, settings file, job and window, so no case sees the
  // previous one's skin. The window is destroyed at the end of each pass.
  for (const Case& c : cases) {
    SkinStore fresh;
    // The file is written before the window reads it, so the stored value is what start-up sees.
    PutIni(QByteArray("[OutPath]\nOutPath=") + DefaultOut().toUtf8() + "\n[Skin]\nSetSkin=" + c.stored + "\n");
    const QByteArray before = IniContent();
    SettingsFile settings(ProgramFile("option.ini"));
    WorkingJob job;
    MainWindow window(MainWindowServices{engine_, desktop_, settings, fresh, job});
    EXPECT_EQ(fresh.SkinIndex(), c.skin) << c.stored;
    // A rejected value such as "11" falls back to skin 1 on screen, but the file is left byte for
    // byte as it was.
    EXPECT_EQ(IniContent(), before) << c.stored << ": the file keeps its value";
    EXPECT_FALSE(WindowProbe(window).SliderHeld()) << c.stored << ": creation went on";
  }
  // No stored value, valid or not, brings up a message.
  EXPECT_TRUE(desktop_.boxes.empty());
}

// The menus as the user first sees them: "-" stands for a separator, a
// leading "!" for an item that starts disabled.
TEST_F(StartupTest, MenusWithTheirItemsAndStartingStates) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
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
  // The bar's actions are the menus' title actions: one is expected per listed menu, in order.
  const QList<QAction*> bar = probe.MenuBar()->actions();
  ASSERT_EQ(bar.size(), static_cast<qsizetype>(std::size(menus)));
  for (size_t m = 0; m < std::size(menus); ++m) {
    QAction* title = bar.at(static_cast<qsizetype>(m));
    EXPECT_EQ(title->text().toStdString(), menus[m].title);
    // The 功能 menu sits on the bar but starts hidden.
    EXPECT_EQ(title->isVisible(), menus[m].visible) << menus[m].title;
    QStringList items;
    for (QAction* item : title->menu()->actions()) {
      // Each item is encoded as "-" for a separator, or as its text with "!" in front when
      // disabled. For example, the disabled delete item reads "!删除选择".
      items << (item->isSeparator() ? QStringLiteral("-")
                                    : (item->isEnabled() ? QString() : QStringLiteral("!")) + item->text());
    }
    // The lists are joined into strings so a mismatch prints both full menus.
    EXPECT_EQ(items.join(" | ").toStdString(), menus[m].items.join(" | ").toStdString());
  }
  QStringList add;
  for (QAction* item : probe.AddMenu()->actions()) add << item->text();
  // The add button's drop-down is the same menu object the probe reports, and it holds just the
  // three add items.
  EXPECT_EQ(add, (QStringList{"添加一个文件", "添加多个文件", "添加整个目录"}));
  EXPECT_EQ(probe.AddButton()->menu(), probe.AddMenu());
}

// Each selector of the settings tabs with the label beside it, its items
// (none: the catalog fills it) and the item shown at start.
TEST_F(StartupTest, SettingsTabsWithTheirLabelsSelectorsAndDefaults) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  QStringList tabs;
  for (int t = 0; t < probe.Tabs().count(); ++t) tabs << probe.Tabs().tabText(t);
  EXPECT_EQ(tabs, (QStringList{"输出格式", "视频参数", "音频参数", "输出目录", "转换设置", "其他设置"}));
  QStringList oneToNineteen;
  // The values 1 to 19 expected in the files-at-once selector.
  for (int i = 1; i <= 19; ++i) oneToNineteen << QString::number(i);
  const struct {
    QWidget* page;
    const char* label;
    QWidget* control;
    QStringList items;
    QString shown;
  } rows[] = {
      {probe.FormatTab(), "输出格式：", probe.CategoryButton(), {}, {}},
      {probe.VideoTab(), "视频分辨率：", probe.ResolutionSelector(), {}, {}},
      {probe.VideoTab(), "视频比特率：", probe.VideoBitrateSelector(), {}, {}},
      {probe.VideoTab(), "视频帧率：", probe.FrameRateSelector(), {}, {}},
      {probe.VideoTab(), "视频缩放：", probe.AspectSelector(), {}, {}},
      {probe.AudioTab(), "音频比特率：", probe.AudioBitrateSelector(), {}, {}},
      {probe.AudioTab(), "音频采样率：", probe.SampleRateSelector(), {}, {}},
      {probe.OutputFolderTab(), "输出目录：", probe.OutputFolderEdit(), {}, {}},
      {probe.ConversionTab(),
       "转换完成后：",
       probe.AfterRunSelector(),
       {"打开输出文件夹", "关闭计算机", "不进行任何操作"},
       "打开输出文件夹"},
      {probe.ConversionTab(),
       "输出文件存在时：",
       probe.ExistingOutputSelector(),
       {"直接覆盖", "自动重命名"},
       "自动重命名"},
      {probe.ConversionTab(), "同时转换的文件数：", probe.FilesAtOnceSelector(), oneToNineteen, "1"},
      {probe.ConversionTab(),
       "CPU利用方式：",
       probe.PrioritySelector(),
       {"系统空闲时", "最低优先级", "较低优先级", "正常优先级"},
       "正常优先级"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.label);
    // The control must sit somewhere under the page named in its row.
    EXPECT_TRUE(r.page->isAncestorOf(r.control));
    QLabel* label = nullptr;
    // The page's label with exactly the row's text is searched for, and the last one found is
    // kept.
    for (QLabel* candidate : r.page->findChildren<QLabel*>())
      if (candidate->text() == QString::fromUtf8(r.label)) label = candidate;
    ASSERT_NE(label, nullptr);
    // Both rects are moved into the page's coordinates through their own parents, since a label
    // and its control may sit in different panels.
    const QRect at = label->geometry().translated(label->parentWidget()->mapTo(r.page, QPoint()));
    const QRect control = r.control->geometry().translated(r.control->parentWidget()->mapTo(r.page, QPoint()));
    EXPECT_LE(at.right(), control.left()) << "the label stands left of its control";
    // The label's vertical centre must fall within the control's height, which keeps the two on
    // one row.
    EXPECT_TRUE(control.top() <= at.center().y() && at.center().y() <= control.bottom());
    // Item lists are checked only for skin combo boxes that have listed items. An empty list marks
    // a selector the catalog fills, and its content is not checked here.
    if (auto* selector = qobject_cast<TbsSkinComboBox*>(r.control); selector && !r.items.isEmpty()) {
      EXPECT_EQ(selector->Items(), r.items);
      EXPECT_EQ(selector->Text(), r.shown);
    }
  }
  QStringList folderButtons;
  for (QPushButton* b : {probe.OutputFolderBrowseButton(), probe.OutputFolderOpenButton()})
    folderButtons << b->text();
  EXPECT_EQ(folderButtons, (QStringList{"浏览", "打开"}));
  EXPECT_TRUE(probe.OutputFolderEdit()->isReadOnly());
  EXPECT_EQ(probe.LivePreviewBox()->text(), "转换时进行实时视频预览");
  EXPECT_FALSE(probe.LivePreviewBox()->Checked());
  EXPECT_TRUE(probe.OtherTab()->isAncestorOf(probe.LivePreviewBox()));
}

// The regions at their places in the client area, and the buttons of the
// tool bar from left to right.
TEST_F(StartupTest, RegionsAtTheirPlacesAndTheToolBarInOrder) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  // Shown and skinned, as the user sees it.
  window.show();
  QApplication::processEvents();
  const struct {
    QWidget* region;
    QRect place;  // in the client area
  } regions[] = {
      {probe.MenuBar(), {0, 0, 871, 22}},
      {probe.ToolBar(), {0, 22, 871, 89}},
      {&probe.Jobs(), {4, 121, 575, 227}},
      {probe.Placeholder(), {4, 121, 574, 228}},
      {&probe.Preview(), {586, 121, 271, 227}},
      {probe.VideoArea(), {595, 149, 251, 136}},
      {&probe.Tabs(), {4, 355, 575, 112}},
      {&probe.RunButtons(), {585, 358, 272, 108}},
      {probe.StatusBar(), {0, 480, 871, 35}},
  };
  for (const auto& r : regions) {
    // Each region's top-left corner is mapped into window coordinates and paired with the region's
    // own size.
    const QRect place(r.region->mapTo(&window, QPoint()), r.region->size());
    EXPECT_EQ(Text(place), Text(r.place)) << r.region->objectName().toStdString();
  }
  // Every menu's title fits on the bar; none is folded away behind the
  // bar's overflow button.
  QMenuBar* bar = probe.MenuBar();
  for (QAction* title : bar->actions()) {
    // Hidden titles such as 功能 take no space on the bar and are skipped.
    if (!title->isVisible()) continue;
    const QRect at = bar->actionGeometry(title);
    EXPECT_FALSE(at.isEmpty()) << title->text().toStdString();
    EXPECT_TRUE(bar->rect().contains(at)) << title->text().toStdString() << " at " << Text(at);
    // Hit-testing the centre must return the title itself, so the title is drawn where it is
    // reported.
    EXPECT_EQ(bar->actionAt(at.center()), title) << title->text().toStdString();
  }
  const struct {
    QWidget* control;
    QSize size;
  } sizes[] = {
      {probe.FileList(), {540, 173}},
      {probe.CategoryButton(), {115, 57}},
      {probe.FormatChooser(), {318, 56}},
      {probe.StartButton(), {130, 85}},
      {probe.StopButton(), {93, 36}},
      {probe.ResumeButton(), {93, 37}},
  };
  for (const auto& s : sizes) EXPECT_EQ(s.control->size(), s.size) << s.control->objectName().toStdString();

  // Left to right, as far as the user sees them.
  QList<QWidget*> shown;
  // Only the tool bar's direct children that would show with the window take part, sorted by their
  // left edge.
  for (QWidget* w : probe.ToolBar()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisibleTo(&window)) shown << w;
  std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
  QStringList order;
  for (QWidget* w : shown) order << w->objectName();
  // The expected order is given by object names, because several of these buttons carry pictures
  // rather than text.
  EXPECT_EQ(order.join(" ").toStdString(),
            "bsSkinMenuSpeedButton1 bsSkinButton7 bsSkinButton8 bsSkinBevel1 bsSkinButton9 bsSkinButton24");
  for (QWidget* w : shown) {
    if (w == probe.ToolBarBevel()) continue;
    // Every shown tool button, except the bevel, has the same 79x76 size.
    EXPECT_EQ(w->size(), QSize(79, 76)) << w->objectName().toStdString();
  }
  // Each widget's right edge may not pass the next widget's left edge.
  for (int i = 1; i < shown.size(); ++i)
    EXPECT_LE(shown[i - 1]->geometry().right(), shown[i]->x()) << "no overlap";
  // The options tool button exists on the bar but is not shown.
  EXPECT_FALSE(probe.OptionsToolButton()->isVisibleTo(&window));

  QStringList listButtons;
  for (TbsSkinButton* b :
       {probe.RemoveButton(), probe.ClearButton(), probe.MoveDownButton(), probe.MoveUpButton(), probe.RenameButton()})
    listButtons << b->text();
  EXPECT_EQ(listButtons, (QStringList{"删除", "清空", "下移", "上移", "重命名"}));
  QStringList runButtons;
  for (TbsSkinButton* b : {probe.StartButton(), probe.StopButton(), probe.PauseButton(), probe.ResumeButton()})
    runButtons << b->text();
  EXPECT_EQ(runButtons, (QStringList{"开始转换", "停止", "暂停", "继续"}));
  // At start, Pause shows and Resume is hidden in the same spot, so the two take turns in one
  // place.
  EXPECT_TRUE(probe.PauseButton()->isVisibleTo(&window));
  EXPECT_FALSE(probe.ResumeButton()->isVisibleTo(&window));
  EXPECT_EQ(probe.PauseButton()->geometry(), probe.ResumeButton()->geometry()) << "暂停 and 继续 share one place";

  // The preview's picture buttons, left to right, with their tips.
  QStringList tips;
  // Holds the previous button, so each button must stand strictly right of the one before it.
  const TbsSkinButton* left = nullptr;
  for (TbsSkinButton* b : {probe.PlayButton(), probe.PreviewPauseButton(), probe.PreviewStopButton(),
                           probe.MuteButton(), probe.SnapshotButton(), probe.SnapshotSettingsButton()}) {
    EXPECT_TRUE(probe.Preview().isAncestorOf(b));
    EXPECT_TRUE(b->isVisibleTo(&window)) << b->objectName().toStdString();
    if (left) {
      EXPECT_LT(left->x(), b->x()) << b->objectName().toStdString();
    }
    left = b;
    tips << b->toolTip();
  }
  // The tips are collected in the same left-to-right order as the buttons.
  EXPECT_EQ(tips, (QStringList{"播放", "暂停", "停止", "静音", "快照", "设置"}));
}

}  // namespace
}  // namespace orbanu
