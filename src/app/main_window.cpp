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

TForm1::TForm1(const MainWindowServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      FFEngine(services.engine),
      Desktop(services.desktop),
      Settings(services.settings),
      bsSkinData1(services.skins),
      FFLogger(services.logger),
      Notices(services.notices),
      Job(services.job),
      bsSkinSelectDirectoryDialog2(services.desktop, "选择输出目录") {
  setObjectName("Form1");
  setWindowTitle(product::kTitle);
  // The settings file only reports; the user hears of it here, once a run.
  connect(&Settings, &SettingsFile::FirstWriteFailed, this, [&desktop = Desktop](const QString& path) {
    desktop.Warning(nullptr, product::kTitle, SettingsWriteFailedText(path));
  });
  setFixedSize(kClientWidth, kClientHeight);
  BuildMenus();
  BuildToolBar();
  jobs_ = new JobListPane(Desktop, Groups, this);
  preview_ =
      new PreviewPane({Desktop, Settings, bsSkinSelectDirectoryDialog2, mmoLog, jobs_->Rows()}, jobs_->List(), this);
  tabs_ = new SettingsTabsPane(
      {Desktop, Settings, bsSkinSelectDirectoryDialog2, jobs_->Rows(), Job, *bsSkinPopupMenu1, jobs_->List()}, this);
  runButtons_ = new RunPane(Groups, this);
  DefineGroups();
  BindStatusHints();
  PlugInControllers();
  AttachLog();
  BindCommands();
  try {
    FormCreate();
  } catch (const std::exception& error) {
    // An error in the start-up handler is reported; the rest of that
    // handler is skipped and the window opens.
    Desktop.Warning(this, windowTitle(), QString::fromStdString(error.what()));
  }
}

TForm1::~TForm1() {
  // The edit would be destroyed with the list, after the controllers: a
  // focus it lost then would reach none of them.
  jobs_->OutputNames().Drop();
  // The player stops before the log it writes to goes.
  delete preview_;
}

// The panes have joined their own controls; the menus and the tool bar join
// theirs here.
void TForm1::DefineGroups() {
  Groups.JoinDropDownButton(ControlGroup::Add, bsSkinMenuSpeedButton1);
  Groups.JoinMenuItems(ControlGroup::Add, {Item111, Item121, N21, N11111, N2222, N3331});
  Groups.JoinButton(ControlGroup::Delete, bsSkinButton7);
  Groups.JoinButton(ControlGroup::Clear, bsSkinButton8);
  const std::pair<ControlGroup, QAction*> items[] = {
      {ControlGroup::Delete, N13}, {ControlGroup::Rename, N26}, {ControlGroup::Clear, N14},  {ControlGroup::Start, N7},
      {ControlGroup::Stop, N8},    {ControlGroup::Pause, N10},  {ControlGroup::Resume, N11},
  };
  for (const auto& [group, item] : items) Groups.JoinMenuItems(group, {item});
  // In the form every group but Add starts switched off.
  for (int g = 0; g < kControlGroupCount; ++g) {
    const auto group = static_cast<ControlGroup>(g);
    Groups.Switch(group, group == ControlGroup::Add);
  }
}

void TForm1::SetDialogs(QDialog* about, QDialog* options) {
  Form2 = about;
  Form5 = options;
}

// The engine's notices belong to the run controller, which attaches them.
void TForm1::AttachLog() {
  if (FFLogger) {
    FFLogger->OnLog = [this](uint32_t threadId, TLogLevel level, const std::string& msg) {
      FFLoggerLog(threadId, level, msg);
    };
  }
}

void TForm1::FFLoggerLog(uint32_t threadId, TLogLevel level, const std::string& msg) {
  mmoLog.Add(QString::fromStdString(TFFLogger::FormatLine(threadId, level, msg)));
}

void TForm1::FormCloseQuery() {
  // From now on the player's reports log nothing and move no slider.
  preview_->Controller().DetachPlayerEvents();
  // Ends running and paused tasks; their end notices now reach no handler,
  // so no after-run action runs and no row changes.
  Run->DetachAndStop();
  // Lines logged while the engine stopped still reach the log.
  if (Notices) Notices->Drain();
  if (FFLogger) FFLogger->OnLog = nullptr;
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormCloseQuery();
  preview_->Stop();  // joins the player's threads
  event->accept();
}

}  // namespace orbanu
