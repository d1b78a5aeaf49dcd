#pragma once
// The program's windows, created in their order: the main window, the
// About box, the Options dialog and the Settings dialog, each ready in its
// starting state as it is made. All live until the program ends.

#include <memory>

#include "app/main_window.h"

namespace orbanu {

class AboutBox;
class OptionsDialog;
class SettingsDialog;

class ProgramWindows {
 public:
  explicit ProgramWindows(const MainWindowServices& services);
  ~ProgramWindows();

  MainWindow& Main() { return *mainWindow_; }
  AboutBox& About() { return *aboutBox_; }
  OptionsDialog& Options() { return *optionsDialog_; }
  SettingsDialog& Settings() { return *settingsDialog_; }

 private:
  std::unique_ptr<MainWindow> mainWindow_;
  std::unique_ptr<AboutBox> aboutBox_;
  std::unique_ptr<OptionsDialog> optionsDialog_;
  std::unique_ptr<SettingsDialog> settingsDialog_;
};

}  // namespace orbanu
