// Times "添加整个目录" on the real main window with the real engine:
// add-folder-bench FOLDER [REPEAT]. The folder dialog answers FOLDER; the
// window lives in a program and home folder of its own (offscreen). Prints
// "ours files=N best_ms=T per_file_ms=P" for the best of REPEAT adds.

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "app/main_window.h"
#include "app/window_probe.h"
#include "job_rows/job_list_model.h"
#include "engine/ff_engine.h"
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

}  // namespace

int main(int argc, char** argv) {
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
  for (int r = 0; r < repeat; ++r) {
    probe.Press("bsSkinButton8");  // clear
    QElapsedTimer timer;
    timer.start();
    probe.Press("N21");  // "添加整个目录"
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    files = probe.Jobs().Rows().Count();
    if (best < 0 || ms < best) best = ms;
  }
  if (files == 0 || desktop.boxes > 0) {
    std::fprintf(stderr, "the add took %d files and showed %d boxes\n", files, desktop.boxes);
    return 1;
  }
  std::printf("ours files=%d best_ms=%.1f per_file_ms=%.3f\n", files, best, best / files);
  return 0;
}
