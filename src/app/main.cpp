// Program entry: splash, then the windows in their order, then the loop.

#include <QApplication>
#include <QTimer>

#include <clocale>

#include "platform/product_info.h"
#include "app/dialogs/splash_window.h"
#include "app/dialogs/window_placement.h"
#include "app/end_on_signals.h"
#include "app/program_windows.h"
#include "app/window_controls.h"
#include "platform/desktop/chinese_translations.h"
#include "settings/settings_file.h"
#include "platform/desktop/qt_desktop_services.h"
#include "engine/ff_engine.h"
#include "engine/process_tuning.h"
#include "media/notice_queue.h"
#include "app/live_preview/live_preview_windows.h"
#include "media/logger/ff_logger.h"
#include "platform/log_memo.h"
#include "platform/notice_pump.h"
#include "platform/paths.h"
#include "platform/skins/skin_store.h"

using namespace orbanu;

int main(int argc, char** argv) {
  TuneAllocator();
  QApplication app(argc, argv);
  QApplication::setApplicationName(product::kTitle);
  // Numbers in option texts and engine arguments use the C conventions.
  std::setlocale(LC_NUMERIC, "C");
  InstallChineseTranslations(app);
  // The log is shown nowhere in the window: a terminal shows it.
  LogMemo::EchoTo(stderr);

  // The splash is painted before anything else is built.
  auto* splash = new SplashWindow;
  Name(*splash, WindowControl::Splash);
  splash->ShowAtOnce();

  QtDesktopServices desktop;
  SkinStore skins;
  NoticeQueue notices;
  NoticePump pump(notices);
  TFFLogger logger(notices);
  TFFmpegEngine engine(notices, &logger);
  // While Preview is on, each running task shows its pictures on top.
  LivePreviewWindows livePreview;
  livePreview.Attach(engine);
  SettingsFile settings(ProgramFile(QStringLiteral("option.ini")));

  WorkingJob job;
  ProgramWindows windows(MainWindowServices{engine, desktop, settings, skins, job, &logger, &notices});
  MainWindow& mainWindow = windows.Main();
  EndOnSignals endOnSignals(mainWindow);

  // The splash stays a second after the last window is made; the loop runs
  // meanwhile, so it repaints when uncovered. The main window shows after.
  QTimer::singleShot(1000, &mainWindow, [&mainWindow, splash] {
    splash->hide();
    delete splash;
    WindowPlacement::CentreOnDesktop(mainWindow);
    mainWindow.show();
  });
  return app.exec();
}
