// Which controls empty the status panel, and the panes' hints; the tool
// bar's hints are given with the menu items their buttons stand for.

#include "app/job_list_pane.h"
#include "app/main_window.h"
#include "app/preview_pane.h"
#include "app/run_pane.h"
#include "app/settings_tabs_pane.h"
#include "app/status_hints.h"

namespace orbanu {

void MainWindow::BindStatusHints() {
  for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(toolBar_)}) hints_->AddClearer(widget);
  jobs_->ShowHints(*hints_);
  tabs_->ShowHints(*hints_);
  runButtons_->ShowHints(*hints_);
  preview_->ShowHints(*hints_);
  hints_->ShieldOthers(this);
}

}  // namespace orbanu
