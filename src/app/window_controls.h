#pragma once
// The main window's controls and menu items by what they are for, each with
// the object name the layout gives it. The names are the window's public
// names: the skins' style sheets and the tests reach controls by them, so a
// control keeps its name. The layout names every control from here, and the
// tests find every control from here.

#include <span>

namespace orbanu {

enum class WindowControl {
  // The menu bar, its menus and their items.
  MenuBar, FileMenu, EditMenu, ActionMenu, FunctionsMenu, HelpMenu,
  AddFileItem, AddFilesItem, AddFolderItem, ExitItem,
  MoveUpItem, MoveDownItem, RemoveItem, ClearItem, RenameItem,
  StartItem, StopItem, PauseItem, ResumeItem,
  OptionsItem, SkinItem,
  HelpItem, WebSiteItem, AboutItem,
  // The menu under the add button and the format chooser.
  AddMenu, AddMenuFileItem, AddMenuFilesItem, AddMenuFolderItem,
  // The tool bar.
  ToolBar, AddButton, RemoveToolButton, ClearToolButton, ToolBarBevel, OptionsToolButton, SkinButton,
  WebSiteButton,
  // The job list with its buttons, and the picture over it while it is empty.
  JobListPanel, JobListFrame, FileList,
  RemoveButton, ClearButton, MoveDownButton, MoveUpButton, RenameButton, HiddenRenameButton,
  Placeholder, PlaceholderPicture,
  // The preview.
  PreviewPanel, VideoArea, PositionSlider,
  PlayButton, PreviewPauseButton, PreviewStopButton, MuteButton, UnmuteButton, SnapshotButton,
  SnapshotSettingsButton,
  // The settings tabs, tab by tab.
  SettingsTabs, FormatTab, VideoTab, AudioTab, OutputFolderTab, ConversionTab, OtherTab,
  FormatPanel, FormatLabel, CategoryButton, CategoryMenu, FormatChooser, FormatOptionsButton,
  FirstGenerationCategories,
  ResolutionSelector, VideoBitrateSelector, FrameRateSelector, AspectSelector,
  AudioBitrateSelector, SampleRateSelector,
  OutputFolderEdit, OutputFolderBrowseButton, OutputFolderOpenButton,
  AfterRunSelector, ExistingOutputSelector, FilesAtOnceSelector, PrioritySelector,
  LivePreviewBox,
  // The run buttons and the status bar.
  RunPanel, StartButton, StopButton, PauseButton, ResumeButton,
  StatusBar, StatusPanel, AfterRunProblemPanel,
};

struct WindowControlName {
  WindowControl control;
  const char* name;
};

// Every control with its object name, one row each.
std::span<const WindowControlName> WindowControlNames();
// The object name the layout gives `control`.
const char* ObjectName(WindowControl control);

}  // namespace orbanu
