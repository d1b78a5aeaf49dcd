#include "app/main_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QTableView>

#include "platform/product_info.h"
#include "app/main_window_ports.h"
#include "app/status_hints.h"
#include "catalog/catalog_controller.h"
#include "catalog_first_generation/first_generation_catalog.h"
#include "jobs/job_list_controller.h"
#include "job_rows/output_place.h"
#include "job_rows/job_list_model.h"
#include "jobs/output_name_delegate.h"
#include "jobs/run_controller.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_status_panel.h"
#include "platform/media/notice_queue.h"
#include "platform/logger/ff_logger.h"
#include "platform/skins/artwork.h"
#include "app/preview_pane.h"
#include "settings/settings_file.h"

namespace orbanu {

TForm1::TForm1(const MainWindowServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      FFEngine(services.engine),
      Desktop(services.desktop),
      Settings(services.settings),
      bsSkinData1(services.skins),
      FFLogger(services.logger),
      Notices(services.notices),
      Job(services.job),
      // It opens in the home folder, as the open-file dialogs do.
      bsSkinSelectDirectoryDialog1(services.desktop, "选择目录", QDir::homePath()),
      bsSkinSelectDirectoryDialog2(services.desktop, "选择输出目录") {
  setObjectName("Form1");
  setWindowTitle(product::kTitle);
  // The settings file only reports; the user hears of it here, once a run.
  Settings.OnFirstWriteFailure = [&desktop = Desktop](const QString& path) {
    desktop.Warning(nullptr, product::kTitle, SettingsWriteFailedText(path));
  };
  setFixedSize(kClientWidth, kClientHeight);
  BuildPictures();
  BuildMenus();
  BuildToolBar();
  BuildJobList();
  preview_ = new PreviewPane({Desktop, Settings, bsSkinSelectDirectoryDialog2, mmoLog, *jobRows}, *lvFiles, this);
  BuildTabs();
  BuildRunButtons();
  BuildStatusBar();
  DefineGroups();
  BindStatusHints();
  TieOutputPlace();
  PlugInCatalog();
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
  if (outputNames_) outputNames_->Drop();
  // The player stops before the log it writes to goes.
  delete preview_;
}

void TForm1::BuildPictures() {
  // Enabled and greyed looks of the group buttons, as the form numbers them.
  struct Pair {
    int enabled, greyed;
    ToolIcon icon;
    int size;
  };
  const Pair pairs[] = {{5, 4, ToolIcon::Start, 64},  {7, 6, ToolIcon::Pause, 32},
                        {9, 8, ToolIcon::Resume, 32}, {11, 10, ToolIcon::Stop, 32},
                        {13, 12, ToolIcon::Clear, 64}, {15, 14, ToolIcon::Delete, 64},
                        {16, 17, ToolIcon::Rename, 16}};
  for (const Pair& p : pairs) {
    Image[static_cast<size_t>(p.enabled)] = Artwork::ToolPicture(p.icon, true, p.size);
    Image[static_cast<size_t>(p.greyed)] = Artwork::ToolPicture(p.icon, false, p.size);
  }
}

void TForm1::DefineGroups() {
  const auto pictures = [this](int enabled, int greyed) {
    return std::pair{Image[static_cast<size_t>(enabled)], Image[static_cast<size_t>(greyed)]};
  };
  const auto define = [&](ControlGroup group, TbsSkinButton* button, std::pair<QPixmap, QPixmap> looks,
                          QWidget* speedButton, QList<QAction*> items) {
    ControlGroups::Members m;
    m.skinnedButton = button;
    m.enabledPicture = looks.first;
    m.greyedPicture = looks.second;
    m.speedButton = speedButton;
    m.menuItems = std::move(items);
    Groups.Define(group, std::move(m));
  };
  ControlGroups::Members add;
  add.dropDownButton = bsSkinMenuSpeedButton1;
  add.menuItems = {Item111, Item121, N21, N11111, N2222, N3331};
  Groups.Define(ControlGroup::Add, add);
  define(ControlGroup::Delete, bsSkinButton7, pictures(15, 14), bsSkinSpeedButton1, {N13});
  define(ControlGroup::Rename, bsSkinButton21, pictures(16, 17), bsSkinSpeedButton5, {N26});
  define(ControlGroup::Clear, bsSkinButton8, pictures(13, 12), bsSkinSpeedButton2, {N14});
  define(ControlGroup::Start, bsSkinButton2, pictures(5, 4), nullptr, {N7});
  define(ControlGroup::Stop, bsSkinButton10, pictures(11, 10), nullptr, {N8});
  define(ControlGroup::Pause, bsSkinButton11, pictures(7, 6), nullptr, {N10});
  define(ControlGroup::Resume, bsSkinButton12, pictures(9, 8), nullptr, {N11});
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

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Video_OutPut_Folder_Edit && event->type() == QEvent::MouseButtonRelease)
    FolderEditClicked();
  if (lvFiles && watched == lvFiles->viewport() && event->type() == QEvent::MouseButtonDblClick) RenameInPlace();
  return QWidget::eventFilter(watched, event);
}

}  // namespace orbanu
