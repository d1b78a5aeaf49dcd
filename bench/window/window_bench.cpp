// Converts files from the main window as a user does (add, then Start), on
// the real engine, offscreen, and reports the wall time from Start to the
// end of the run, the CPU time the GUI thread spent meanwhile, and the fields
// the window gave the engine, so that the engine's own driver can repeat the
// same jobs. With --gui-ticks, a 10 ms timer runs on the GUI thread and the
// longest gap between two of its ticks is reported too; it is off otherwise,
// so that the timed run carries no load of the bench's own.
//
//   window-bench [--threads N] [--priority 0-3] [--gui-ticks] PROGRAM_FOLDER OUTPUT_FOLDER INPUT...
// (priority: the item of "CPU利用方式：", 3 "正常优先级" by default)

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <sys/resource.h>

#include <clocale>
#include <cstdio>

#include "app/program_windows.h"
#include "app/window_probe.h"
#include "jobs/job_list_controller.h"
#include "job_rows/job_list_model.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_status_panel.h"
#include "platform/desktop/qt_desktop_services.h"
#include "engine/ff_engine.h"
#include "engine/process_tuning.h"
#include "media/notice_queue.h"
#include "media/logger/ff_logger.h"
#include "platform/notice_pump.h"
#include "platform/paths.h"
#include "platform/skins/skin_store.h"
#include "settings/settings_file.h"

using namespace orbanu;

namespace {

// The add dialog answers with the inputs; nothing reaches the real desktop.
class BenchDesktop : public QtDesktopServices {
 public:
  QStringList files;
  void OpenFolder(const QString&, const OpenReport&) override {}
  bool PowerOff() override { return false; }
  void Information(QWidget*, const QString& text) override {
    std::fprintf(stderr, "box: %s\n", qPrintable(text));
  }
  void Warning(QWidget*, const QString&, const QString& text) override { Information(nullptr, text); }
  void ShowWarning(QWidget*, const QString&, const QString& text) override { Information(nullptr, text); }
  QStringList OpenFileNames(QWidget*, OpenFileRequest&) override { return files; }
};

// The output record as the driver's Field=Value arguments.
std::string Fields(const TOutputOptions& o) {
  std::string f;
  const auto text = [&f](const char* name, const std::string& v) {
    if (!v.empty()) f += std::string(" ") + name + "=" + v;
  };
  const auto number = [&f](const char* name, const std::optional<int>& v) {
    if (v && *v > 0) f += std::string(" ") + name + "=" + std::to_string(*v);
  };
  text("VideoCodec", o.VideoCodec);
  text("VideoPreset", o.VideoPreset);
  text("AudioCodec", o.AudioCodec);
  text("VideoTag", o.VideoTag);
  if (o.FrameSize) text("FrameSize", PictureSizeText(*o.FrameSize));
  if (o.FrameRate) text("FrameRate", DecimalText(*o.FrameRate));
  if (o.FrameAspectRatio) text("FrameAspectRatio", AspectRatioText(*o.FrameAspectRatio));
  number("VideoBitrate", o.VideoBitrate);
  number("AudioBitrate", o.AudioBitrate);
  number("AudioChannels", o.AudioChannels);
  number("AudioSampleRate", o.AudioSampleRate);
  if (o.DisableVideo) f += " DisableVideo=True";
  return f;
}

double GuiThreadCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  TuneAllocator();
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  QStringList args = app.arguments().mid(1);
  int threads = 4;
  int priority = 3;
  bool guiTicks = false;
  for (;;) {
    if (!args.isEmpty() && args[0] == "--gui-ticks") {
      guiTicks = true;
      args = args.mid(1);
    } else if (args.size() >= 2 && (args[0] == "--threads" || args[0] == "--priority")) {
      (args[0] == "--threads" ? threads : priority) = args[1].toInt();
      args = args.mid(2);
    } else {
      break;
    }
  }
  if (args.size() < 3 || threads < 1 || threads > 19) {
    std::fprintf(stderr, "usage: window-bench [--threads N(1-19)] [--priority 0-3] [--gui-ticks] PROGRAM_FOLDER OUTPUT_FOLDER INPUT...\n");
    return 2;
  }
  SetProgramFolder(args[0]);
  QDir().mkpath(args[0]);
  QDir().mkpath(args[1]);
  {
    QFile ini(args[0] + "/option.ini");
    if (!ini.open(QIODevice::WriteOnly)) return 2;
    ini.write(("[OutPath]\nOutPath=" + QDir(args[1]).absolutePath() + "\n").toUtf8());
  }

  BenchDesktop desktop;
  for (const QString& input : args.mid(2)) desktop.files << QFileInfo(input).absoluteFilePath();
  SkinStore skins;
  NoticeQueue notices;
  NoticePump pump(notices);
  TFFLogger logger(notices);
  TFFmpegEngine engine(notices, &logger);
  SettingsFile settings(args[0] + "/option.ini");
  WorkingJob job;
  ProgramWindows windows(MainWindowServices{engine, desktop, settings, skins, job, &logger, &notices});
  MainWindow& window = windows.Main();
  const WindowProbe probe(window);
  window.show();

  probe.Press(WindowControl::AddFilesItem);  // "添加多个文件"
  // The add makes its rows from the event loop, once its files are probed.
  while (probe.JobList().Adding()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const int jobs = probe.Jobs().Rows().Count();
  if (jobs != desktop.files.size()) {
    std::fprintf(stderr, "only %d of %d files were added\n", jobs, static_cast<int>(desktop.files.size()));
    return 1;
  }
  probe.AfterRunSelector()->SetItemIndex(2);  // nothing after the run
  probe.FilesAtOnceSelector()->SetItemIndex(threads - 1);
  probe.PrioritySelector()->SetItemIndex(priority);
  probe.StatusPanel()->SetCaption({});

  QElapsedTimer wall;
  QElapsedTimer sinceTick;
  qint64 longestGap = 0;
  QTimer ticker;
  ticker.setInterval(10);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    const qint64 gap = sinceTick.restart();
    if (gap > 30 && qEnvironmentVariableIsSet("WINDOW_BENCH_GAPS"))
      std::fprintf(stderr, "gap %lldms ending at %.3fs\n", static_cast<long long>(gap),
                   static_cast<double>(wall.nsecsElapsed()) / 1e9);
    longestGap = std::max(longestGap, gap);
  });
  // The run ends when the window says so, in a drain of the engine's
  // notices; this slot is queued after the pump's own, so it looks at the
  // status line right after each drain, without polling. The times and the
  // ticks stop there, before the window closes (closing stops the engine
  // and waits for its workers to leave, which is no part of the run).
  double seconds = 0;
  double guiCpu = 0;
  double guiCpuAtStart = 0;
  const auto quitWhenEnded = [&] {
    if (probe.StatusPanel()->Caption().isEmpty() || seconds > 0) return;
    seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    guiCpu = GuiThreadCpuSeconds() - guiCpuAtStart;
    ticker.stop();
    app.quit();
  };
  QObject::connect(&pump, &NoticePump::Wakeup, &app, quitWhenEnded, Qt::QueuedConnection);
  QTimer::singleShot(0, [&] {
    sinceTick.start();
    if (guiTicks) ticker.start();
    guiCpuAtStart = GuiThreadCpuSeconds();
    wall.start();
    probe.StartButton()->click();
    quitWhenEnded();
  });
  app.exec();

  int finished = 0;
  for (int row = 0; row < jobs; ++row) finished += probe.Jobs().Rows().Cell(row, colProgress) == "100%" ? 1 : 0;
  std::printf("window wall=%.3fs tasks=%d finished=%d threads=%d\n", seconds, jobs, finished, threads);
  std::printf("gui cpu=%.3fs\n", guiCpu);
  if (guiTicks) std::printf("gui longest gap=%lldms\n", static_cast<long long>(longestGap));
  std::printf("ext %s\n", probe.Jobs().Rows().Row(0).options.FileExt.c_str());
  std::printf("fields%s\n", Fields(probe.Jobs().Rows().Row(0).options).c_str());
  std::printf("status %s\n", qPrintable(probe.StatusPanel()->Caption()));
  window.close();
  return finished == jobs ? 0 : 1;
}
