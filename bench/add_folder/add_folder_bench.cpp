// Times "添加整个目录" on the real main window with the real engine:
// add-folder-bench FOLDER [REPEAT]. The folder dialog answers FOLDER; the
// window lives in a program and home folder of its own (offscreen). Prints
// "ours files=N best_ms=T per_file_ms=P longest_unanswered_ms=U" for the
// best of REPEAT adds, each timed from the press to the add's end; U is the
// longest the GUI thread left the window unanswered during the adds (the
// clears between them not counted).

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "app/main_window.h"
#include "app/window_probe.h"
#include "job_rows/job_list_model.h"
#include "engine/ff_engine.h"
#include "engine/process_tuning.h"
#include "media/notice_queue.h"
#include "platform/paths.h"
#include "platform/skins/skin_store.h"
#include "settings/settings_file.h"

using namespace orbanu;

namespace {

// Answers the folder dialog with one folder; counts the boxes.
class ScriptedDesktop : public DesktopServices {
 public:
  explicit ScriptedDesktop(QString folder) : folder_(std::move(folder)) {}
  void OpenFolder(const QString&, const OpenReport&) override {}
  void OpenFileOrAddress(const QString&, const OpenReport&) override {}
  bool PowerOff() override { return false; }
  bool PlaySound(const QString&) override { return false; }
  void Information(QWidget*, const QString& text) override {
    std::fprintf(stderr, "box: %s\n", text.toUtf8().constData());
    ++boxes;
  }
  void Warning(QWidget*, const QString&, const QString& text) override { Information(nullptr, text); }
  void ShowWarning(QWidget*, const QString&, const QString& text) override { Information(nullptr, text); }
  std::optional<QString> OpenFileName(QWidget*, OpenFileRequest&) override { return std::nullopt; }
  QStringList OpenFileNames(QWidget*, OpenFileRequest&) override { return {}; }
  std::optional<QString> SelectFolder(QWidget*, const QString&, const QString&) override { return folder_; }
  int boxes = 0;

 private:
  QString folder_;
};

// Asks the GUI thread every few milliseconds, as the window system does,
// and keeps the longest wait for an answer.
class AnswerWatch {
 public:
  AnswerWatch() : thread_([this] { Watch(); }) {}
  ~AnswerWatch() {
    stop_ = true;
    thread_.join();
  }
  double LongestMs() const { return static_cast<double>(longestNs_) / 1e6; }
  // Asks only while on: during the adds, not the clears between them.
  void Ask(bool on) { asking_ = on; }

 private:
  void Watch() {
    using Clock = std::chrono::steady_clock;
    while (!stop_) {
      if (!asking_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      auto answered = std::make_shared<std::atomic<bool>>(false);
      const auto asked = Clock::now();
      QMetaObject::invokeMethod(qApp, [answered] { *answered = true; }, Qt::QueuedConnection);
      while (!*answered && !stop_) std::this_thread::sleep_for(std::chrono::microseconds(200));
      if (*answered) {
        const auto waited = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - asked).count();
        longestNs_ = std::max<int64_t>(longestNs_, waited);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  std::atomic<bool> stop_{false};
  std::atomic<bool> asking_{false};
  std::atomic<int64_t> longestNs_{0};
  std::thread thread_;
};

}  // namespace

int main(int argc, char** argv) {
  TuneAllocator();
  if (argc < 2) {
    std::fprintf(stderr, "usage: add-folder-bench FOLDER [REPEAT]\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  SetProgramFolder(home.filePath("program"));
  EnsureFolder(ProgramFolder());

  const QString folder = QString::fromLocal8Bit(argv[1]);
  const int repeat = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  ScriptedDesktop desktop(folder);
  NoticeQueue notices;
  TFFmpegEngine engine(notices);
  SkinStore skins;
  SettingsFile settings(ProgramFile("option.ini"));
  WorkingJob job;
  MainWindow window(MainWindowServices{engine, desktop, settings, skins, job, nullptr, &notices});
  const WindowProbe probe(window);

  double best = -1;
  int files = 0;
  double unanswered = 0;
  // The adds run inside the event loop, as a user's press does.
  QTimer::singleShot(0, &app, [&] {
    AnswerWatch watch;
    for (int r = 0; r < repeat; ++r) {
      probe.Press(WindowControl::ClearToolButton);  // clear
      QElapsedTimer timer;
      timer.start();
      watch.Ask(true);
      probe.Press(WindowControl::AddFolderItem);  // "添加整个目录"
      // The add makes its rows from the event loop; it ends with its box.
      while (probe.JobList().Adding()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      watch.Ask(false);
      const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
      files = probe.Jobs().Rows().Count();
      if (best < 0 || ms < best) best = ms;
      // Whatever the add left to the loop is done before the next one.
      QElapsedTimer settle;
      settle.start();
      while (settle.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    unanswered = watch.LongestMs();
    QCoreApplication::quit();
  });
  QApplication::exec();
  if (files == 0 || desktop.boxes > 0) {
    std::fprintf(stderr, "the add took %d files and showed %d boxes\n", files, desktop.boxes);
    return 1;
  }
  std::printf("ours files=%d best_ms=%.1f per_file_ms=%.3f longest_unanswered_ms=%.1f\n", files, best,
              best / files, unanswered);
  return 0;
}
