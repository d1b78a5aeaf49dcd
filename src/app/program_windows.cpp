#include "app/program_windows.h"

#include <QLineEdit>

#include "app/dialogs/about_box.h"
#include "catalog/tables/job_columns.h"
#include "job_rows/job_list_model.h"
#include "platform/controls/skin_check_radio_box.h"
#include "platform/paths.h"
#include "options_dialog/options_dialog.h"
#include "settings_dialog/settings_dialog.h"

namespace orbanu {
namespace {

// What the Settings dialog reaches of the main window and the Options dialog.
SettingsDialogLinks SettingsDialogLinksOf(TForm1& form1, TForm5& form5) {
  return {form1.Job,
          [&form1] { return form1.Video_OutPut_Folder_Edit->text(); },
          [&form5] { return form5.bsSkinCheckRadioBox3->Checked(); },
          [&form1] {
            std::vector<std::string> names;
            for (int i = 0; i < form1.jobList->Count(); ++i)
              names.push_back(PathBytes(form1.jobList->Cell(i, colOutputName)));
            return names;
          }};
}

}  // namespace

ProgramWindows::ProgramWindows(const MainWindowServices& services)
    : form1_(std::make_unique<TForm1>(services)),
      form2_(std::make_unique<TForm2>(services.desktop, form1_.get())),
      form5_(std::make_unique<TForm5>(services.settings, services.engine, form1_.get())),
      form6_(std::make_unique<TForm6>(SettingsDialogLinksOf(*form1_, *form5_), services.desktop,
                                      form1_.get())) {
  form1_->Form2 = form2_.get();
  form1_->Form5 = form5_.get();
  // The visible "同时转换的文件数：" starts on the count the Options dialog read.
  form1_->ShowThreadCount(form5_->ThreadCount());
}

// Members go in reverse order: the dialogs before the main window they sit on.
ProgramWindows::~ProgramWindows() = default;

}  // namespace orbanu
