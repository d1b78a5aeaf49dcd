// Start-up of the main window: its frame, the state the creation handler
// leaves, and a settings file that cannot be written or holds nonsense.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

#include "jobs/job_list_model.h"
#include "main_window_fixture.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"

namespace orbanu {
namespace {

using StartupTest = MainWindowFixture;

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

  for (const TOutputOptions& slot : form.OO1) ASSERT_EQ(slot.AudioLanguage, "kong");
  EXPECT_EQ(form.bsSkinSlider1_down_UP, "UP");
  EXPECT_EQ(form.bsSkinImagesMenu1->ItemIndex(), 0);
  EXPECT_EQ(form.bsSkinOfficeComboBox1->Count(), 15);
  EXPECT_EQ(form.bsSkinOfficeComboBox1->ItemIndex(), 0);
  EXPECT_EQ(form.All_Trant_Number, 700);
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
  EXPECT_EQ(form.bsSkinSlider1_down_UP, "UP");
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
    SettingsFile settings(ProgramFile("option.ini"), desktop_);
    TForm1 form(MainWindowServices{engine_, desktop_, settings, fresh});
    EXPECT_EQ(fresh.SkinIndex(), c.skin) << c.stored;
    EXPECT_EQ(IniContent(), before) << c.stored << ": the file keeps its value";
    EXPECT_EQ(form.bsSkinSlider1_down_UP, "UP") << c.stored << ": creation went on";
  }
  EXPECT_TRUE(desktop_.boxes.empty());
}

}  // namespace
}  // namespace orbanu
