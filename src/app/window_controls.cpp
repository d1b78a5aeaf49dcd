#include "app/window_controls.h"

#include <QtGlobal>

namespace orbanu {

namespace {

using C = WindowControl;

const WindowControlName kNames[] = {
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
};

}  // namespace

std::span<const WindowControlName> WindowControlNames() { return kNames; }

const char* ObjectName(WindowControl control) {
  for (const WindowControlName& row : kNames)
    if (row.control == control) return row.name;
  qFatal("no object name for window control %d", static_cast<int>(control));
}

}  // namespace orbanu
