#include "app/program_windows.h"

#include "app/dialogs/about_box.h"
#include "app/settings_tabs_pane.h"
#include "options_dialog/options_dialog.h"
#include "settings_dialog/settings_dialog.h"

namespace orbanu {
namespace {

// What the Settings dialog reaches of the main window and the Options dialog.
SettingsDialogLinks SettingsDialogLinksOf(WorkingJob& job, TForm1& form1, TForm5& form5) {
  return {job, form1.Tabs().Outputs(), form5.OverwriteExistingBox()};
}

}  // namespace

ProgramWindows::ProgramWindows(const MainWindowServices& services)
    : form1_(std::make_unique<TForm1>(services)),
      form2_(std::make_unique<TForm2>(services.desktop, form1_.get())),
      form5_(std::make_unique<TForm5>(services.settings, services.engine, form1_.get())),
      form6_(std::make_unique<TForm6>(SettingsDialogLinksOf(services.job, *form1_, *form5_), services.desktop,
                                      form1_.get())) {
  form1_->SetDialogs(form2_.get(), form5_.get());
  // The visible "同时转换的文件数：" starts on the count the Options dialog read.
  form1_->Tabs().ShowThreadCount(form5_->ThreadCount());
}

// Members go in reverse order: the dialogs before the main window they sit on.
ProgramWindows::~ProgramWindows() = default;

}  // namespace orbanu
