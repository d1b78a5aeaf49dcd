#include "app/main_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QTableView>

#include "app/job_list_pane.h"
#include "app/preview_pane.h"
#include "app/run_pane.h"
#include "app/settings_tabs_pane.h"
#include "app/status_hints.h"
#include "app/window_controls.h"
#include "job_rows/output_place.h"
#include "jobs/job_list_controller.h"
#include "jobs/run_controller.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_status_panel.h"
#include "media/logger/ff_logger.h"
#include "media/notice_queue.h"
#include "platform/product_info.h"
#include "platform/skins/artwork.h"
#include "settings/settings_file.h"

namespace orbanu {

MainWindow::MainWindow(const MainWindowServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      engine_(services.engine),
      desktop_(services.desktop),
      settings_(services.settings),
      skins_(services.skins),
      logger_(services.logger),
      notices_(services.notices),
      job_(services.job),
      folderDialog_(services.desktop, "选择输出目录") {
  Name(*this, WindowControl::Window);
  setWindowTitle(product::kTitle);
  // The settings file only reports; the user hears of it here, once a run.
  connect(&settings_, &SettingsFile::FirstWriteFailed, this,
          [&desktop = desktop_, &settings = settings_](const QString& path) {
            desktop.Warning(nullptr, product::kTitle, SettingsWriteFailedText(path, settings.Exists()));
          });
  setFixedSize(kClientWidth, kClientHeight);
  BuildToolBar();
  jobs_ = new JobListPane(desktop_, groups_, this);
  preview_ = new PreviewPane({desktop_, settings_, folderDialog_, log_, jobs_->Rows()}, jobs_->List(), this);
  tabs_ = new SettingsTabsPane({desktop_, settings_, folderDialog_, jobs_->Rows(), job_, *addMenu_, jobs_->List()}, this);
  runButtons_ = new RunPane(groups_, this);
  hints_ = new StatusHints(runButtons_->Status(), this);
  PlugInControllers();
  BuildMenus();
  BindPanes();
  BindStatusHints();
  AttachLog();
  try {
    ShowStartingState();
  } catch (const std::exception& error) {
    // An error in the start-up handler is reported; the rest of that
    // handler is skipped and the window opens.
    desktop_.Warning(this, windowTitle(), QString::fromStdString(error.what()));
  }
}

MainWindow::~MainWindow() {
  // The edit would be destroyed with the list, after the controllers: a
  // focus it lost then would reach none of them.
  jobs_->OutputNames().Drop();
  // The player stops before the log it writes to goes.
  delete preview_;
}

void MainWindow::SetDialogs(QDialog* about, QDialog* options) {
  aboutBox_ = about;
  optionsDialog_ = options;
}

// The engine's notices belong to the run controller, which attaches them.
void MainWindow::AttachLog() {
  if (logger_) {
    logger_->OnLog = [this](uint32_t threadId, TLogLevel level, const std::string& msg) {
      AddLogLine(threadId, level, msg);
    };
  }
}

void MainWindow::AddLogLine(uint32_t threadId, TLogLevel level, const std::string& msg) {
  log_.Add(QString::fromStdString(TFFLogger::FormatLine(threadId, level, msg)));
}

void MainWindow::StopBeforeClosing() {
  // An add under way ends where it stands: its probes break off, and no row
  // or box follows.
  jobList_->EndAdds();
  // From now on the player's reports log nothing and move no slider.
  preview_->Controller().DetachPlayerEvents();
  // Ends running and paused tasks; their end notices now reach no handler,
  // so no after-run action runs and no row changes.
  run_->DetachAndStop();
  // Lines logged while the engine stopped still reach the log.
  if (notices_) notices_->Drain();
  if (logger_) logger_->OnLog = nullptr;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  StopBeforeClosing();
  preview_->Stop();  // joins the player's threads
  event->accept();
}

}  // namespace orbanu
