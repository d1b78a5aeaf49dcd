#pragma once
// The program's windows, the main window's controls and menu items, and the
// controls made on it, by what they are for: one row each, with the object
// name the layout gives it and its type. The names are the window's public
// names: the skins' style sheets and the tests reach controls by them, so a
// control keeps its name. The roles, the names and the check of each control's type
// all come from the rows below; the layout names every control through
// `Name`, and the tests find every control by its role.

#include <QObject>

#include <cstddef>
#include <span>
#include <string_view>

class QMenu;

// X(role, object name, type)
#define ORBANU_WINDOW_CONTROLS(X)                                              \
  /* The window itself, the splash shown before it and the dialogs made */    \
  /* on it. */                                                                 \
  X(Window, "Form1", MainWindow)                                               \
  X(Splash, "Form7", SplashWindow)                                             \
  X(AboutWindow, "Form2", AboutBox)                                            \
  X(OptionsWindow, "Form5", OptionsDialog)                                     \
  X(SettingsWindow, "Form6", SettingsDialog)                                   \
  /* The menu bar, its menus and their items. */                               \
  X(MenuBar, "bsSkinMainMenuBar1", QMenuBar)                                   \
  X(FileMenu, "N1", QMenu)                                                     \
  X(EditMenu, "N6", QMenu)                                                     \
  X(ActionMenu, "N3", QMenu)                                                   \
  X(FunctionsMenu, "N22", QMenu)                                               \
  X(HelpMenu, "N9", QMenu)                                                     \
  X(AddFileItem, "Item111", QAction)                                           \
  X(AddFilesItem, "Item121", QAction)                                          \
  X(AddFolderItem, "N21", QAction)                                             \
  X(ExitItem, "N4", QAction)                                                   \
  X(MoveUpItem, "N16", QAction)                                                \
  X(MoveDownItem, "N17", QAction)                                              \
  X(RemoveItem, "N13", QAction)                                                \
  X(ClearItem, "N14", QAction)                                                 \
  X(RenameItem, "N26", QAction)                                                \
  X(StartItem, "N7", QAction)                                                  \
  X(StopItem, "N8", QAction)                                                   \
  X(PauseItem, "N10", QAction)                                                 \
  X(ResumeItem, "N11", QAction)                                                \
  X(OptionsItem, "N24", QAction)                                               \
  X(SkinItem, "N23", QAction)                                                  \
  X(HelpItem, "N15", QAction)                                                  \
  X(WebSiteItem, "N19", QAction)                                               \
  X(AboutItem, "N5", QAction)                                                  \
  /* The menu under the add button. */                                         \
  X(AddMenu, "bsSkinPopupMenu1", QMenu)                                        \
  X(AddMenuFileItem, "N11111", QAction)                                        \
  X(AddMenuFilesItem, "N2222", QAction)                                        \
  X(AddMenuFolderItem, "N3331", QAction)                                       \
  /* The tool bar. */                                                          \
  X(ToolBar, "bsSkinToolBar2", QFrame)                                         \
  X(AddButton, "bsSkinMenuSpeedButton1", TbsSkinMenuSpeedButton)               \
  X(RemoveToolButton, "bsSkinButton7", TbsSkinButton)                          \
  X(ClearToolButton, "bsSkinButton8", TbsSkinButton)                           \
  X(ToolBarBevel, "bsSkinBevel1", QFrame)                                      \
  X(OptionsToolButton, "bsSkinButton19", TbsSkinButton)                        \
  X(SkinButton, "bsSkinButton9", TbsSkinButton)                                \
  X(WebSiteButton, "bsSkinButton24", TbsSkinButton)                            \
  /* The job list with its buttons and the edit that renames an output, and */ \
  /* the picture over the list while it is empty. */                           \
  X(JobListPanel, "bsSkinPanel1", JobListPane)                                 \
  X(JobListFrame, "bsSkinPanel6", QFrame)                                      \
  X(FileList, "lvFiles", TbsSkinListView)                                      \
  X(RemoveButton, "bsSkinSpeedButton1", TbsSkinButton)                         \
  X(ClearButton, "bsSkinSpeedButton2", TbsSkinButton)                          \
  X(MoveDownButton, "bsSkinSpeedButton3", TbsSkinButton)                       \
  X(MoveUpButton, "bsSkinSpeedButton4", TbsSkinButton)                         \
  X(RenameButton, "bsSkinSpeedButton5", TbsSkinButton)                         \
  X(HiddenRenameButton, "bsSkinButton21", TbsSkinButton)                       \
  X(RenameEdit, "edt", QLineEdit)                                              \
  X(Placeholder, "bsSkinPanel5", QFrame)                                       \
  X(PlaceholderPicture, "Image1", QLabel)                                      \
  /* The preview and its snapshot menu. */                                     \
  X(PreviewPanel, "bsSkinPanel3", PreviewPane)                                 \
  X(VideoArea, "Panel6", VideoPanel)                                           \
  X(PositionSlider, "bsSkinSlider1", TbsSkinSlider)                            \
  X(PlayButton, "bsSkinLinkImage1", TbsSkinButton)                             \
  X(PreviewPauseButton, "bsSkinLinkImage2", TbsSkinButton)                     \
  X(PreviewStopButton, "bsSkinLinkImage3", TbsSkinButton)                      \
  X(MuteButton, "bsSkinLinkImage4", TbsSkinButton)                             \
  X(UnmuteButton, "bsSkinLinkImage7", TbsSkinButton)                           \
  X(SnapshotButton, "bsSkinLinkImage5", TbsSkinButton)                         \
  X(SnapshotSettingsButton, "bsSkinLinkImage6", TbsSkinButton)                 \
  X(SnapshotMenu, "bsSkinPopupMenu2", QMenu)                                   \
  /* The settings tabs, tab by tab. */                                         \
  X(SettingsTabs, "bsSkinPageControl1", SettingsTabsPane)                      \
  X(FormatTab, "bsSkinTabSheet1", QWidget)                                     \
  X(VideoTab, "bsSkinTabSheet2", QWidget)                                      \
  X(AudioTab, "bsSkinTabSheet3", QWidget)                                      \
  X(OutputFolderTab, "bsSkinTabSheet4", QWidget)                               \
  X(ConversionTab, "bsSkinTabSheet5", QWidget)                                 \
  X(OtherTab, "bsSkinTabSheet6", QWidget)                                      \
  X(FormatPanel, "bsSkinPanel2", QFrame)                                       \
  X(FormatLabel, "bsSkinStdLabel1", QLabel)                                    \
  X(CategoryButton, "bsSkinMenuSpeedButton2", TbsSkinMenuSpeedButton)          \
  X(CategoryMenu, "bsSkinImagesMenu1", TbsSkinImagesMenu)                      \
  X(FormatChooser, "bsSkinOfficeComboBox1", TbsSkinOfficeComboBox)             \
  X(FormatOptionsButton, "bsSkinButton1", TbsSkinButton)                       \
  X(FirstGenerationCategories, "bsSkinOfficeComboBox2", TbsSkinOfficeComboBox) \
  X(ResolutionSelector, "bsSkinComboBox1", TbsSkinComboBox)                    \
  X(VideoBitrateSelector, "bsSkinComboBox2", TbsSkinComboBox)                  \
  X(FrameRateSelector, "bsSkinComboBox9", TbsSkinComboBox)                     \
  X(AspectSelector, "bsSkinComboBox4", TbsSkinComboBox)                        \
  X(AudioBitrateSelector, "bsSkinComboBox3", TbsSkinComboBox)                  \
  X(SampleRateSelector, "bsSkinComboBox10", TbsSkinComboBox)                   \
  X(OutputFolderEdit, "Video_OutPut_Folder_Edit", QLineEdit)                   \
  X(OutputFolderBrowseButton, "bsSkinButton5", QPushButton)                    \
  X(OutputFolderOpenButton, "bsSkinButton6", QPushButton)                      \
  X(AfterRunSelector, "bsSkinComboBox5", TbsSkinComboBox)                      \
  X(ExistingOutputSelector, "bsSkinComboBox6", TbsSkinComboBox)                \
  X(FilesAtOnceSelector, "bsSkinComboBox7", TbsSkinComboBox)                   \
  X(PrioritySelector, "bsSkinComboBox8", TbsSkinComboBox)                      \
  X(LivePreviewBox, "bsSkinCheckRadioBox8", TbsSkinCheckRadioBox)              \
  /* The run buttons and the status bar. */                                    \
  X(RunPanel, "bsSkinPanel7", RunPane)                                         \
  X(StartButton, "bsSkinButton2", TbsSkinButton)                               \
  X(StopButton, "bsSkinButton10", TbsSkinButton)                               \
  X(PauseButton, "bsSkinButton11", TbsSkinButton)                              \
  X(ResumeButton, "bsSkinButton12", TbsSkinButton)                             \
  X(StatusBar, "bsSkinStatusBar1", QFrame)                                     \
  X(StatusPanel, "bsSkinStatusPanel1", TbsSkinStatusPanel)                     \
  X(AfterRunProblemPanel, "afterRunProblemPanel", TbsSkinStatusPanel)          \
  /* The skin dialog's sample of the skinned controls. */                      \
  X(SkinSample, "skinSample", SkinSamplePanel)

namespace orbanu {

#define ORBANU_ROLE(role, name, type) role,
enum class WindowControl { ORBANU_WINDOW_CONTROLS(ORBANU_ROLE) };
#undef ORBANU_ROLE

#define ORBANU_NAME(role, name, type) name,
inline constexpr const char* kWindowControlNames[] = {ORBANU_WINDOW_CONTROLS(ORBANU_NAME)};
#undef ORBANU_NAME

namespace detail {
constexpr bool NamesDistinct() {
  for (std::size_t i = 0; i < std::size(kWindowControlNames); ++i)
    for (std::size_t j = i + 1; j < std::size(kWindowControlNames); ++j)
      if (std::string_view(kWindowControlNames[i]) == kWindowControlNames[j]) return false;
  return true;
}
}  // namespace detail
// A name given twice would let a lookup or a selector reach the wrong control.
static_assert(detail::NamesDistinct(), "two controls share an object name");

// The object name the layout gives `control`.
constexpr const char* ObjectName(WindowControl control) {
  return kWindowControlNames[static_cast<std::size_t>(control)];
}

struct WindowControlRow {
  WindowControl control;
  const char* name;
  const char* type;                         // the class the row gives
  bool (*isOfType)(const QObject& object);  // whether `object` is one
};

// Every control, one row each, in the order of the table.
std::span<const WindowControlRow> WindowControlRows();
const WindowControlRow& RowOf(WindowControl control);
// Gives `object` the name of `control`. An object of another type than the
// row gives ends the program: every window made would be wrong.
void Name(QObject& object, WindowControl control);
// Names `menu` as `control`, and the item that opens it in its bar too: the
// layout's menu and its item in the bar are one control with one name.
void NameWithOpeningItem(QMenu& menu, WindowControl control);

}  // namespace orbanu
