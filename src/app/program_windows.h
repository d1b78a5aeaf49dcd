#pragma once
// The program's windows, created in their order: the main window, the
// About box, the Options dialog and the Settings dialog, each running its
// creation handler as it is made. All live until the program ends.

#include <memory>

#include "app/main_window.h"

namespace orbanu {

class TForm2;
class TForm5;
class TForm6;

class ProgramWindows {
 public:
  explicit ProgramWindows(const MainWindowServices& services);
  ~ProgramWindows();

  TForm1& MainWindow() { return *mainWindow_; }
  TForm2& AboutBox() { return *aboutBox_; }
  TForm5& OptionsDialog() { return *optionsDialog_; }
  TForm6& SettingsDialog() { return *settingsDialog_; }

 private:
  std::unique_ptr<TForm1> mainWindow_;
  std::unique_ptr<TForm2> aboutBox_;
  std::unique_ptr<TForm5> optionsDialog_;
  std::unique_ptr<TForm6> settingsDialog_;
};

}  // namespace orbanu
