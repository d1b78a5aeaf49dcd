#pragma once
// The real main window over the real engine, with the recording desktop,
// in a program and home folder of the test's own. Media is made at test
// time; dialogs answer from the desktop's scripts.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTableView>

#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "app/window_probe.h"
#include "catalog/tables/catalog_types.h"
#include "catalog_controls/catalog_controller.h"
#include "jobs/job_list_controller.h"
#include "job_rows/job_list_model.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/controls/skin_status_panel.h"
#include "engine/ff_engine.h"
#include "media/notice_queue.h"
#include "platform/skins/skin_store.h"
#include "settings/settings_file.h"
#include "support/add_wait.h"
#include "support/event_wait.h"
#include "support/program_folder_fixture.h"
#include "support/test_media.h"

namespace orbanu {

class JobWindowFixture : public ProgramFolderFixture {
 protected:
  void SetUp() override {
    ProgramFolderFixture::SetUp();
    settings_ = std::make_unique<SettingsFile>(IniPath());
    window_ = std::make_unique<MainWindow>(
        MainWindowServices{engine_, desktop_, *settings_, skins_, job_, nullptr, &notices_});
  }

  void TearDown() override {
    window_.reset();
    ProgramFolderFixture::TearDown();
  }

  MainWindow& Window() { return *window_; }
  WindowProbe Probe() { return WindowProbe(*window_); }
  JobListModel& Rows() { return Probe().Jobs().Rows(); }
  QString Cell(int row, int column) { return Rows().Cell(row, column); }
  QStringList Captions() {
    QStringList out;
    for (int i = 0; i < Rows().Count(); ++i) out << FileName(Cell(i, colInputFile));
    return out;
  }
  static QString FileName(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

  // Clips shared by the tests (made once per user).
  static QString VideoClip() {
    return QString::fromStdString(test::MakeClip({.name = "joblist-av", .ext = ".mkv"}));
  }
  static QString SoundClip() {
    return QString::fromStdString(test::MakeClip({.name = "joblist-a", .ext = ".wav", .video = false}));
  }

  // A folder of the test's own holding copies of media and other entries.
  QString Folder(const QString& name) { return Path(name); }
  QString Copy(const QString& from, const QString& folder, const QString& name) {
    QDir().mkpath(folder);
    const QString to = folder + u'/' + name;
    QFile::remove(to);
    EXPECT_TRUE(QFile::copy(from, to)) << to.toStdString();
    return to;
  }
  static QString Write(const QString& folder, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(folder);
    QFile file(folder + u'/' + name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  static QByteArray Garbage(int size) {
    QByteArray bytes(size, '\0');
    unsigned v = 12345;
    for (char& c : bytes) c = static_cast<char>((v = v * 1103515245u + 12345u) >> 16);
    return bytes;
  }
  static QString Fifo(const QString& folder, const QString& name) {
    QDir().mkpath(folder);
    const QString path = folder + u'/' + name;
    EXPECT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    return path;
  }

  // "type,frames" per stream of `file`, as ffprobe counts them.
  static QStringList StreamFrames(const QString& file) {
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-count_frames", "-show_entries", "stream=codec_type,nb_read_frames",
                            "-of", "csv=p=0", file});
    probe.waitForFinished(60000);
    return QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  }
  // `file` is a whole conversion of VideoClip(): its 25 pictures and its sound.
  static void ExpectConvertedClip(const QString& file) {
    const QStringList streams = StreamFrames(file);
    ASSERT_EQ(streams.size(), 2) << file.toStdString();
    EXPECT_EQ(streams[0], "video,25");
    EXPECT_TRUE(streams[1].startsWith("audio,")) << streams[1].toStdString();
  }

  // The several-files dialog answers with `files`, then the add runs to
  // its end.
  void AddFiles(const QStringList& files) {
    desktop_.filesAnswers.push_back(files);
    Probe().Press(WindowControl::AddFilesItem);  // "添加多个文件"
    ASSERT_TRUE(test::WaitForAdds(Probe().JobList()));
  }
  void AddFile(const QString& file) {
    desktop_.fileAnswers.push_back(file);
    Probe().Press(WindowControl::AddFileItem);  // "添加一个文件"
    ASSERT_TRUE(test::WaitForAdds(Probe().JobList()));
  }
  void AddFolder(const QString& folder) {
    desktop_.folderAnswers.push_back(folder);
    Probe().Press(WindowControl::AddFolderItem);  // "添加整个目录"
    ASSERT_TRUE(test::WaitForAdds(Probe().JobList()));
  }

  // The category and format whose format key is `key`, chosen with no row
  // selected, as a user prepares the next add.
  void ChooseFormat(int key) {
    Rows().SetSelectedRow(-1);
    PickFormat(key);
    ASSERT_EQ(Probe().Job().FormatKey(), key);
  }
  // The same for whatever row is selected: a format change of that row.
  void PickFormat(int key) {
    const CatalogGeneration& catalog = CurrentCatalog();
    for (int i = 0; i < static_cast<int>(catalog.categories.size()); ++i) {
      if (catalog.categories[static_cast<size_t>(i)].formatListKey + 1 != key / 100) continue;
      Probe().CategoryMenu()->SetItemIndex(i);
      break;
    }
    Probe().Tabs().Catalog().ShowCategoryFormats();
    Probe().FormatChooser()->SetItemIndex(key % 100);
  }

  // A key as the keyboard gives it: to the widget with the focus.
  static void Key(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(focus, &press);
    QApplication::processEvents();
  }

  // Shown and active, so that focus moves as it does for a user.
  void ShowActive() {
    Window().show();
    Window().activateWindow();
    QElapsedTimer timer;
    timer.start();
    while (QApplication::activeWindow() != &Window() && timer.elapsed() < 60000) QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &Window());
  }

  // Handles the engine's notices and the window's events until `done` holds
  // or two minutes pass; gives `done()`.
  bool PumpUntil(const std::function<bool()>& done) {
    return test::ProcessUntil(
        [&] {
          notices_.WaitAndDrain(std::chrono::milliseconds(20));
          return done();
        },
        120000);
  }
  // Until the end of the run writes the status line, which starts empty.
  bool RunToTheEnd() {
    return PumpUntil([this] { return !Probe().StatusPanel()->Caption().isEmpty(); });
  }

  NoticeQueue notices_;
  TFFmpegEngine engine_{notices_};
  SkinStore skins_;
  WorkingJob job_;
  std::unique_ptr<SettingsFile> settings_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace orbanu
