// The object names the layout gives the main window's controls, one per
// role. They are the window's public names (the skins' style sheets select
// controls by them), so this is the one test that spells them out; every
// other test reaches a control by its role.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <set>
#include <string>

#include "app/main_window_fixture.h"
#include "app/window_controls.h"

namespace orbanu {
namespace {

using WindowControls = MainWindowFixture;

TEST_F(WindowControls, EachRoleNamesOneControlOfItsTypeInTheWindow) {
  MainWindow& window = Create();
  using C = WindowControl;
  struct Pin {
    WindowControl control;
    const char* name;
    const QMetaObject* type;
  };
  const Pin pins[] = {
      {C::MenuBar, "bsSkinMainMenuBar1", &QMenuBar::staticMetaObject},
      {C::FileMenu, "N1", &QMenu::staticMetaObject},
      {C::EditMenu, "N6", &QMenu::staticMetaObject},
      {C::ActionMenu, "N3", &QMenu::staticMetaObject},
      {C::FunctionsMenu, "N22", &QMenu::staticMetaObject},
      {C::HelpMenu, "N9", &QMenu::staticMetaObject},
      {C::AddFileItem, "Item111", &QAction::staticMetaObject},
      {C::AddFilesItem, "Item121", &QAction::staticMetaObject},
      {C::AddFolderItem, "N21", &QAction::staticMetaObject},
      {C::ExitItem, "N4", &QAction::staticMetaObject},
      {C::MoveUpItem, "N16", &QAction::staticMetaObject},
      {C::MoveDownItem, "N17", &QAction::staticMetaObject},
      {C::RemoveItem, "N13", &QAction::staticMetaObject},
      {C::ClearItem, "N14", &QAction::staticMetaObject},
      {C::RenameItem, "N26", &QAction::staticMetaObject},
      {C::StartItem, "N7", &QAction::staticMetaObject},
      {C::StopItem, "N8", &QAction::staticMetaObject},
      {C::PauseItem, "N10", &QAction::staticMetaObject},
      {C::ResumeItem, "N11", &QAction::staticMetaObject},
      {C::OptionsItem, "N24", &QAction::staticMetaObject},
      {C::SkinItem, "N23", &QAction::staticMetaObject},
      {C::HelpItem, "N15", &QAction::staticMetaObject},
      {C::WebSiteItem, "N19", &QAction::staticMetaObject},
      {C::AboutItem, "N5", &QAction::staticMetaObject},

      {C::AddMenu, "bsSkinPopupMenu1", &QMenu::staticMetaObject},
      {C::AddMenuFileItem, "N11111", &QAction::staticMetaObject},
      {C::AddMenuFilesItem, "N2222", &QAction::staticMetaObject},
      {C::AddMenuFolderItem, "N3331", &QAction::staticMetaObject},

      {C::ToolBar, "bsSkinToolBar2", &QFrame::staticMetaObject},
      {C::AddButton, "bsSkinMenuSpeedButton1", &TbsSkinMenuSpeedButton::staticMetaObject},
      {C::RemoveToolButton, "bsSkinButton7", &TbsSkinButton::staticMetaObject},
      {C::ClearToolButton, "bsSkinButton8", &TbsSkinButton::staticMetaObject},
      {C::ToolBarBevel, "bsSkinBevel1", &QFrame::staticMetaObject},
      {C::OptionsToolButton, "bsSkinButton19", &TbsSkinButton::staticMetaObject},
      {C::SkinButton, "bsSkinButton9", &TbsSkinButton::staticMetaObject},
      {C::WebSiteButton, "bsSkinButton24", &TbsSkinButton::staticMetaObject},

      {C::JobListPanel, "bsSkinPanel1", &JobListPane::staticMetaObject},
      {C::JobListFrame, "bsSkinPanel6", &QFrame::staticMetaObject},
      {C::FileList, "lvFiles", &TbsSkinListView::staticMetaObject},
      {C::RemoveButton, "bsSkinSpeedButton1", &TbsSkinButton::staticMetaObject},
      {C::ClearButton, "bsSkinSpeedButton2", &TbsSkinButton::staticMetaObject},
      {C::MoveDownButton, "bsSkinSpeedButton3", &TbsSkinButton::staticMetaObject},
      {C::MoveUpButton, "bsSkinSpeedButton4", &TbsSkinButton::staticMetaObject},
      {C::RenameButton, "bsSkinSpeedButton5", &TbsSkinButton::staticMetaObject},
      {C::HiddenRenameButton, "bsSkinButton21", &TbsSkinButton::staticMetaObject},
      {C::Placeholder, "bsSkinPanel5", &QFrame::staticMetaObject},
      {C::PlaceholderPicture, "Image1", &QLabel::staticMetaObject},

      {C::PreviewPanel, "bsSkinPanel3", &PreviewPane::staticMetaObject},
      {C::VideoArea, "Panel6", &QFrame::staticMetaObject},
      {C::PositionSlider, "bsSkinSlider1", &TbsSkinSlider::staticMetaObject},
      {C::PlayButton, "bsSkinLinkImage1", &TbsSkinButton::staticMetaObject},
      {C::PreviewPauseButton, "bsSkinLinkImage2", &TbsSkinButton::staticMetaObject},
      {C::PreviewStopButton, "bsSkinLinkImage3", &TbsSkinButton::staticMetaObject},
      {C::MuteButton, "bsSkinLinkImage4", &TbsSkinButton::staticMetaObject},
      {C::UnmuteButton, "bsSkinLinkImage7", &TbsSkinButton::staticMetaObject},
      {C::SnapshotButton, "bsSkinLinkImage5", &TbsSkinButton::staticMetaObject},
      {C::SnapshotSettingsButton, "bsSkinLinkImage6", &TbsSkinButton::staticMetaObject},

      {C::SettingsTabs, "bsSkinPageControl1", &SettingsTabsPane::staticMetaObject},
      {C::FormatTab, "bsSkinTabSheet1", &QWidget::staticMetaObject},
      {C::VideoTab, "bsSkinTabSheet2", &QWidget::staticMetaObject},
      {C::AudioTab, "bsSkinTabSheet3", &QWidget::staticMetaObject},
      {C::OutputFolderTab, "bsSkinTabSheet4", &QWidget::staticMetaObject},
      {C::ConversionTab, "bsSkinTabSheet5", &QWidget::staticMetaObject},
      {C::OtherTab, "bsSkinTabSheet6", &QWidget::staticMetaObject},
      {C::FormatPanel, "bsSkinPanel2", &QFrame::staticMetaObject},
      {C::FormatLabel, "bsSkinStdLabel1", &QLabel::staticMetaObject},
      {C::CategoryButton, "bsSkinMenuSpeedButton2", &TbsSkinMenuSpeedButton::staticMetaObject},
      {C::CategoryMenu, "bsSkinImagesMenu1", &TbsSkinImagesMenu::staticMetaObject},
      {C::FormatChooser, "bsSkinOfficeComboBox1", &TbsSkinOfficeComboBox::staticMetaObject},
      {C::FormatOptionsButton, "bsSkinButton1", &TbsSkinButton::staticMetaObject},
      {C::FirstGenerationCategories, "bsSkinOfficeComboBox2", &TbsSkinOfficeComboBox::staticMetaObject},
      {C::ResolutionSelector, "bsSkinComboBox1", &TbsSkinComboBox::staticMetaObject},
      {C::VideoBitrateSelector, "bsSkinComboBox2", &TbsSkinComboBox::staticMetaObject},
      {C::FrameRateSelector, "bsSkinComboBox9", &TbsSkinComboBox::staticMetaObject},
      {C::AspectSelector, "bsSkinComboBox4", &TbsSkinComboBox::staticMetaObject},
      {C::AudioBitrateSelector, "bsSkinComboBox3", &TbsSkinComboBox::staticMetaObject},
      {C::SampleRateSelector, "bsSkinComboBox10", &TbsSkinComboBox::staticMetaObject},
      {C::OutputFolderEdit, "Video_OutPut_Folder_Edit", &QLineEdit::staticMetaObject},
      {C::OutputFolderBrowseButton, "bsSkinButton5", &QPushButton::staticMetaObject},
      {C::OutputFolderOpenButton, "bsSkinButton6", &QPushButton::staticMetaObject},
      {C::AfterRunSelector, "bsSkinComboBox5", &TbsSkinComboBox::staticMetaObject},
      {C::ExistingOutputSelector, "bsSkinComboBox6", &TbsSkinComboBox::staticMetaObject},
      {C::FilesAtOnceSelector, "bsSkinComboBox7", &TbsSkinComboBox::staticMetaObject},
      {C::PrioritySelector, "bsSkinComboBox8", &TbsSkinComboBox::staticMetaObject},
      {C::LivePreviewBox, "bsSkinCheckRadioBox8", &TbsSkinCheckRadioBox::staticMetaObject},

      {C::RunPanel, "bsSkinPanel7", &RunPane::staticMetaObject},
      {C::StartButton, "bsSkinButton2", &TbsSkinButton::staticMetaObject},
      {C::StopButton, "bsSkinButton10", &TbsSkinButton::staticMetaObject},
      {C::PauseButton, "bsSkinButton11", &TbsSkinButton::staticMetaObject},
      {C::ResumeButton, "bsSkinButton12", &TbsSkinButton::staticMetaObject},
      {C::StatusBar, "bsSkinStatusBar1", &QFrame::staticMetaObject},
      {C::StatusPanel, "bsSkinStatusPanel1", &TbsSkinStatusPanel::staticMetaObject},
      {C::AfterRunProblemPanel, "afterRunProblemPanel", &TbsSkinStatusPanel::staticMetaObject},
  };
  std::set<WindowControl> pinned;
  for (const Pin& pin : pins) {
    SCOPED_TRACE(pin.name);
    pinned.insert(pin.control);
    EXPECT_STREQ(ObjectName(pin.control), pin.name);
    int found = 0;
    for (QObject* object : window.findChildren<QObject*>(QString::fromUtf8(pin.name)))
      found += object->metaObject()->inherits(pin.type);
    EXPECT_EQ(found, 1) << "controls of type " << pin.type->className();
  }
  // Every role of the table is pinned here, once, under a name of its own.
  EXPECT_EQ(pinned.size(), std::size(pins));
  EXPECT_EQ(WindowControlNames().size(), std::size(pins));
  std::set<std::string> names;
  for (const WindowControlName& row : WindowControlNames()) {
    EXPECT_TRUE(pinned.contains(row.control)) << row.name;
    names.insert(row.name);
  }
  EXPECT_EQ(names.size(), WindowControlNames().size());
}

}  // namespace
}  // namespace orbanu
