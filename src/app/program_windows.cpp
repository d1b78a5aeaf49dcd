#include "app/program_windows.h"

#include <QApplication>

#include "app/dialogs/about_box.h"
#include "app/settings_tabs_pane.h"
#include "app/window_controls.h"
#include "options_dialog/options_dialog.h"
#include "platform/skins/artwork.h"
#include "unreached/settings_dialog/settings_dialog.h"

namespace orbanu {
namespace {

// What the Settings dialog reaches of the main window and the Options dialog.
SettingsDialogLinks SettingsDialogLinksOf(WorkingJob& job, MainWindow& mainWindow, OptionsDialog& options) {
  return {job, mainWindow.Tabs().Outputs(), options.OverwriteExistingBox()};
}

}  // namespace

ProgramWindows::ProgramWindows(const MainWindowServices& services)
    : mainWindow_(std::make_unique<MainWindow>(services)),
      aboutBox_(std::make_unique<AboutBox>(services.desktop, mainWindow_.get())),
      optionsDialog_(std::make_unique<OptionsDialog>(services.settings, services.engine, mainWindow_.get())),
      settingsDialog_(std::make_unique<SettingsDialog>(
          SettingsDialogLinksOf(services.job, *mainWindow_, *optionsDialog_), services.desktop, mainWindow_.get())) {
  // Every window without an icon of its own shows the application's, the
  // splash already shown and the boxes and dialogs opened later included.
  QApplication::setWindowIcon(Artwork::ProgramIcon());
  Name(*aboutBox_, WindowControl::AboutWindow);
  Name(*optionsDialog_, WindowControl::OptionsWindow);
  Name(*settingsDialog_, WindowControl::SettingsWindow);
  mainWindow_->SetDialogs(aboutBox_.get(), optionsDialog_.get());
  // The visible "同时转换的文件数：" starts on the count the Options dialog read.
  mainWindow_->Tabs().ShowThreadCount(optionsDialog_->ThreadCount());
}

// Members go in reverse order: the dialogs before the main window they sit on.
ProgramWindows::~ProgramWindows() = default;

}  // namespace orbanu
