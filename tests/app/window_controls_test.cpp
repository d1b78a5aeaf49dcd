// The object names the layout gives the main window's controls, one per
// role. They are the window's public names (the skins' style sheets select
// controls by them), so this is the one test that spells them out again
// beside the table, where a rename shows; every other test reaches a control
// by its role, and each control's type comes from the table alone.

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDialog>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <set>

#include "app/dialogs/splash_window.h"
#include "app/main_window_fixture.h"
#include "app/program_windows.h"
#include "app/window_controls.h"
#include "job_rows/job_columns.h"
#include "platform/skins/skin_style.h"
#include "platform/skins/skin_table.h"
#include "platform/skins/skin_theme.h"
#include "unreached/settings_dialog/settings_dialog.h"

namespace orbanu {
namespace {

using WindowControls = MainWindowFixture;

TEST_F(WindowControls, EachRoleNamesOneControlOfItsTypeInTheWindow) {
  settings_ = std::make_unique<SettingsFile>(IniPath());
  ProgramWindows windows(MainWindowServices{engine_, desktop_, *settings_, skins_, job_});
  MainWindow& window = windows.Main();
  // The rename edit lives only while a name is edited; the list makes one
  // here as it does for an edit.
  TbsSkinListView* list = WindowProbe(window).FileList();
  const std::unique_ptr<QWidget> edit(
      list->itemDelegateForColumn(colOutputName)->createEditor(list->viewport(), {}, {}));
  // The controls of the Settings dialog made on the window keep names of
  // their own.
  const auto inSettings = [&windows](const QObject* object) {
    for (object = object->parent(); object; object = object->parent())
      if (object == &windows.Settings()) return true;
    return false;
  };
  QList<QObject*> objects = {&window};
  for (QObject* object : window.findChildren<QObject*>())
    if (!inSettings(object)) objects.append(object);
  using C = WindowControl;
  // The program shows the splash before it makes the windows, and names it
  // so.
  SplashWindow splash;
  Name(splash, C::Splash);
  objects.append(&splash);
  struct Pin {
    WindowControl control;
    const char* name;
  };
  const Pin pins[] = {
      {C::Window, "Form1"},
      {C::Splash, "Form7"},
      {C::AboutWindow, "Form2"},
      {C::OptionsWindow, "Form5"},
      {C::SettingsWindow, "Form6"},

      {C::MenuBar, "bsSkinMainMenuBar1"},
      {C::FileMenu, "N1"},
      {C::EditMenu, "N6"},
      {C::ActionMenu, "N3"},
      {C::FunctionsMenu, "N22"},
      {C::HelpMenu, "N9"},
      {C::AddFileItem, "Item111"},
      {C::AddFilesItem, "Item121"},
      {C::AddFolderItem, "N21"},
      {C::ExitItem, "N4"},
      {C::MoveUpItem, "N16"},
      {C::MoveDownItem, "N17"},
      {C::RemoveItem, "N13"},
      {C::ClearItem, "N14"},
      {C::RenameItem, "N26"},
      {C::StartItem, "N7"},
      {C::StopItem, "N8"},
      {C::PauseItem, "N10"},
      {C::ResumeItem, "N11"},
      {C::OptionsItem, "N24"},
      {C::SkinItem, "N23"},
      {C::HelpItem, "N15"},
      {C::WebSiteItem, "N19"},
      {C::AboutItem, "N5"},

      {C::AddMenu, "bsSkinPopupMenu1"},
      {C::AddMenuFileItem, "N11111"},
      {C::AddMenuFilesItem, "N2222"},
      {C::AddMenuFolderItem, "N3331"},

      {C::ToolBar, "bsSkinToolBar2"},
      {C::AddButton, "bsSkinMenuSpeedButton1"},
      {C::RemoveToolButton, "bsSkinButton7"},
      {C::ClearToolButton, "bsSkinButton8"},
      {C::ToolBarBevel, "bsSkinBevel1"},
      {C::OptionsToolButton, "bsSkinButton19"},
      {C::SkinButton, "bsSkinButton9"},
      {C::WebSiteButton, "bsSkinButton24"},

      {C::JobListPanel, "bsSkinPanel1"},
      {C::JobListFrame, "bsSkinPanel6"},
      {C::FileList, "lvFiles"},
      {C::RemoveButton, "bsSkinSpeedButton1"},
      {C::ClearButton, "bsSkinSpeedButton2"},
      {C::MoveDownButton, "bsSkinSpeedButton3"},
      {C::MoveUpButton, "bsSkinSpeedButton4"},
      {C::RenameButton, "bsSkinSpeedButton5"},
      {C::HiddenRenameButton, "bsSkinButton21"},
      {C::RenameEdit, "edt"},
      {C::Placeholder, "bsSkinPanel5"},
      {C::PlaceholderPicture, "Image1"},

      {C::PreviewPanel, "bsSkinPanel3"},
      {C::VideoArea, "Panel6"},
      {C::PositionSlider, "bsSkinSlider1"},
      {C::PlayButton, "bsSkinLinkImage1"},
      {C::PreviewPauseButton, "bsSkinLinkImage2"},
      {C::PreviewStopButton, "bsSkinLinkImage3"},
      {C::MuteButton, "bsSkinLinkImage4"},
      {C::UnmuteButton, "bsSkinLinkImage7"},
      {C::SnapshotButton, "bsSkinLinkImage5"},
      {C::SnapshotSettingsButton, "bsSkinLinkImage6"},
      {C::SnapshotMenu, "bsSkinPopupMenu2"},

      {C::SettingsTabs, "bsSkinPageControl1"},
      {C::FormatTab, "bsSkinTabSheet1"},
      {C::VideoTab, "bsSkinTabSheet2"},
      {C::AudioTab, "bsSkinTabSheet3"},
      {C::OutputFolderTab, "bsSkinTabSheet4"},
      {C::ConversionTab, "bsSkinTabSheet5"},
      {C::OtherTab, "bsSkinTabSheet6"},
      {C::FormatPanel, "bsSkinPanel2"},
      {C::FormatLabel, "bsSkinStdLabel1"},
      {C::CategoryButton, "bsSkinMenuSpeedButton2"},
      {C::CategoryMenu, "bsSkinImagesMenu1"},
      {C::FormatChooser, "bsSkinOfficeComboBox1"},
      {C::FormatOptionsButton, "bsSkinButton1"},
      {C::FirstGenerationCategories, "bsSkinOfficeComboBox2"},
      {C::ResolutionSelector, "bsSkinComboBox1"},
      {C::VideoBitrateSelector, "bsSkinComboBox2"},
      {C::FrameRateSelector, "bsSkinComboBox9"},
      {C::AspectSelector, "bsSkinComboBox4"},
      {C::AudioBitrateSelector, "bsSkinComboBox3"},
      {C::SampleRateSelector, "bsSkinComboBox10"},
      {C::OutputFolderEdit, "Video_OutPut_Folder_Edit"},
      {C::OutputFolderBrowseButton, "bsSkinButton5"},
      {C::OutputFolderOpenButton, "bsSkinButton6"},
      {C::AfterRunSelector, "bsSkinComboBox5"},
      {C::ExistingOutputSelector, "bsSkinComboBox6"},
      {C::FilesAtOnceSelector, "bsSkinComboBox7"},
      {C::PrioritySelector, "bsSkinComboBox8"},
      {C::LivePreviewBox, "bsSkinCheckRadioBox8"},

      {C::RunPanel, "bsSkinPanel7"},
      {C::StartButton, "bsSkinButton2"},
      {C::StopButton, "bsSkinButton10"},
      {C::PauseButton, "bsSkinButton11"},
      {C::ResumeButton, "bsSkinButton12"},
      {C::StatusBar, "bsSkinStatusBar1"},
      {C::StatusPanel, "bsSkinStatusPanel1"},
      {C::AfterRunProblemPanel, "afterRunProblemPanel"},

      {C::SkinSample, "skinSample"},
  };
  std::set<WindowControl> pinned;
  // The skin dialog lives only while it is open: the controls are sought
  // with it open.
  bool opened = false;
  QTimer::singleShot(0, [&] {
    auto* skinDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!skinDialog) return;
    opened = true;
    objects.append(skinDialog->findChildren<QObject*>());
    for (const Pin& pin : pins) {
      SCOPED_TRACE(pin.name);
      pinned.insert(pin.control);
      EXPECT_STREQ(ObjectName(pin.control), pin.name);
      const WindowControlRow& row = RowOf(pin.control);
      const auto found = std::count_if(objects.begin(), objects.end(), [&](const QObject* object) {
        return object->objectName() == QLatin1String(pin.name) && row.isOfType(*object);
      });
      EXPECT_EQ(found, 1) << "controls of type " << row.type;
    }
    skinDialog->reject();
  });
  WindowProbe(window).SkinButton()->click();
  ASSERT_TRUE(opened);
  // The hidden menu "功能" and its item in the bar are one control, one name.
  EXPECT_EQ(WindowProbe(window).FunctionsMenu()->menuAction()->objectName(), QStringLiteral("N22"));
  // Every role of the table is pinned here, once.
  EXPECT_EQ(pinned.size(), std::size(pins));
  for (const WindowControlRow& row : WindowControlRows()) EXPECT_TRUE(pinned.contains(row.control)) << row.name;
}

// A style-sheet selector by a name no control has styles nothing, silently:
// the skins, in a library below the window, select only names of the table.
TEST_F(WindowControls, EverySelectorOfTheSkinsNamesAControl) {
  std::set<QString> known;
  for (const WindowControlRow& row : WindowControlRows()) known.insert(QString::fromLatin1(row.name));
  const QRegularExpression comment(QStringLiteral(R"(/\*.*?\*/)"), QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpression byName(QStringLiteral(R"(#([A-Za-z_]\w*))"));
  for (int skin = 0; skin < SkinTable::kCount; ++skin) {
    // The selectors are what stands outside the braces.
    const QString sheet = SkinStyle::StyleSheet(SkinTheme::At(skin)).remove(comment);
    QString selectors;
    int depth = 0;
    for (const QChar c : sheet) {
      depth += c == u'{' ? 1 : c == u'}' ? -1 : 0;
      if (depth == 0 && c != u'}') selectors += c;
    }
    int named = 0;
    for (const QRegularExpressionMatch& match : byName.globalMatch(selectors)) {
      ++named;
      EXPECT_TRUE(known.contains(match.captured(1))) << "skin " << skin << ": #" << match.captured(1).toStdString();
    }
    EXPECT_GT(named, 0) << "skin " << skin;
  }
}

}  // namespace
}  // namespace orbanu
