// The run as a user drives it: files added through the window, Start,
// pause, stop and the end, on the real engine; outputs are probed.

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include "jobs/job_window_fixture.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/controls/skin_status_panel.h"

namespace orbanu {
namespace {

const QString kAllDone =
    "所有视频转换完成！如需转换其他视频文件，您可以点击“清空”按钮“清空”转换列表，然后进行添加文件。";

class RunWindowTest : public JobWindowFixture {
 protected:
  void Start() {
    Probe().StatusPanel()->SetCaption({});
    Probe().StartButton()->click();
  }
  QString OutPath(int row) { return Window().Tabs().Outputs().Folder() + u'/' + Cell(row, colOutputName); }
  QStringList OutFolderEntries() {
    return QDir(Window().Tabs().Outputs().Folder())
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
  static QString Clip(const char* name, double seconds, bool video = true, int width = 320, int height = 240) {
    return QString::fromStdString(test::MakeClip(
        {.name = name, .ext = ".mkv", .seconds = seconds, .video = video, .width = width, .height = height}));
  }

  // The run ended with one warning, which names `input` and why it did not
  // convert, in Chinese (the engine's line went to the log), and the status
  // line counts one file that did not.
  void ExpectOneFileFailed(const QString& input, const QString& reason) {
    EXPECT_EQ(Probe().StatusPanel()->Caption(), "转换已结束，但有 1 个文件未能完成转换。");
    ASSERT_EQ(desktop_.boxes.size(), 1u);
    EXPECT_EQ(desktop_.boxes[0].kind, "shown warning");
    EXPECT_EQ(desktop_.boxes[0].text.toStdString(), ("文件“" + input + "”没有转换完成：" + reason).toStdString());
  }

  // "type codec WxH rate frames" per stream, as ffprobe counts them.
  static QStringList ProbeStreams(const QString& file) {
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-count_frames", "-show_entries",
                            "stream=codec_type,codec_name,width,height,sample_rate,r_frame_rate,nb_read_frames",
                            "-of", "csv=p=0:nk=0", file});
    probe.waitForFinished(60000);
    QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return lines;
  }
};

// One stream line of ffprobe's key=value output, e.g. "codec_type=video".
QString Field(const QString& line, const QString& key) {
  for (const QString& part : line.split(','))
    if (part.startsWith(key + '=')) return part.mid(key.size() + 1);
  return {};
}

TEST_F(RunWindowTest, ThreeFormatsTwoAtOnceEndAtHundredPercentAndOpenTheFolder) {
  const QString video = Clip("run-av", 2);
  const QString sound = Clip("run-a", 2, false);
  ChooseFormat(700);  // iPhone MPEG-4
  AddFile(video);
  ChooseFormat(500);  // FLV
  AddFile(video);
  ChooseFormat(3000);  // MP3
  AddFile(sound);
  ASSERT_EQ(Rows().Count(), 3);
  Probe().FilesAtOnceSelector()->SetItemIndex(1);  // two at once
  Start();
  ASSERT_TRUE(RunToTheEnd());
  EXPECT_EQ(Probe().StatusPanel()->Caption(), kAllDone);
  EXPECT_EQ(desktop_.calls.filter("OpenFolder"), QStringList{"OpenFolder " + Window().Tabs().Outputs().Folder()});
  EXPECT_TRUE(desktop_.boxes.empty());
  const char* const formats[] = {"mp4", "flv", "mp3"};
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Cell(row, colProgress), "100%");
    EXPECT_TRUE(Cell(row, colOutputName).endsWith(QString(".") + formats[row]));
    const QStringList streams = ProbeStreams(OutPath(row));
    const bool audioOnly = row == 2;
    ASSERT_EQ(streams.size(), audioOnly ? 1 : 2) << streams.join(" / ").toStdString();
    for (const QString& s : streams) {
      EXPECT_GT(Field(s, "nb_read_frames").toInt(), 0) << s.toStdString();
      if (Field(s, "codec_type") == "video") {
        const QString size = Cell(row, colFrameSize);
        if (size.contains('*')) {
          EXPECT_EQ(Field(s, "width") + '*' + Field(s, "height"), size);
        }
        bool isNumber = false;
        const double rate = Cell(row, colFrameRate).toDouble(&isNumber);
        const QStringList fraction = Field(s, "r_frame_rate").split('/');
        ASSERT_EQ(fraction.size(), 2) << s.toStdString();
        if (isNumber) {
          EXPECT_NEAR(fraction[0].toDouble() / fraction[1].toDouble(), rate, 0.01) << s.toStdString();
        }
      } else {
        EXPECT_EQ(Field(s, "codec_type"), "audio");
        EXPECT_EQ(Field(s, "sample_rate"), Cell(row, colSampleRate));
      }
    }
  }
  EXPECT_EQ(Field(ProbeStreams(OutPath(2)).value(0), "codec_name"), "mp3");
}

TEST_F(RunWindowTest, ADamagedInputGivesOneWarningAndTheOthersFinish) {
  const QString video = Clip("run-av", 2);
  const QString damaged = Copy(video, Folder("in"), "damaged.mkv");
  AddFiles({video, damaged, Copy(video, Folder("in"), "third.mkv")});
  ASSERT_EQ(Rows().Count(), 3);
  // Damaged after it was added: its header stands, its data is gone (noise
  // could still decode as a picture or two).
  QFile file(damaged);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray head = file.read(2000);
  file.close();
  Write(Folder("in"), "damaged.mkv", head);
  Probe().AfterRunSelector()->SetItemIndex(2);  // nothing after the run
  Start();
  ASSERT_TRUE(RunToTheEnd());
  ExpectOneFileFailed(damaged, "文件已损坏或不完整");
  EXPECT_EQ(Cell(0, colProgress), "100%");
  EXPECT_NE(Cell(1, colProgress), "100%");
  EXPECT_EQ(Cell(2, colProgress), "100%");
  EXPECT_FALSE(QFile::exists(OutPath(1)));
  EXPECT_TRUE(desktop_.calls.filter("OpenFolder").isEmpty());
}

// A file gone since the add fails on its own, as a task that fails: one
// warning, counted at the end; the rows beside it convert.
TEST_F(RunWindowTest, AFileDeletedAfterTheAddFailsAloneAndTheOthersConvert) {
  const QString video = Clip("run-av", 2);
  const QString gone = Copy(video, Folder("in"), "gone.mkv");
  AddFiles({Copy(video, Folder("in"), "first.mkv"), gone, Copy(video, Folder("in"), "third.mkv")});
  ASSERT_EQ(Rows().Count(), 3);
  ASSERT_EQ(Cell(1, colInputFile), gone);
  ASSERT_TRUE(QFile::remove(gone));
  Probe().AfterRunSelector()->SetItemIndex(2);  // nothing after the run
  Start();
  EXPECT_FALSE(Probe().StartButton()->isEnabled());  // the run started
  ASSERT_TRUE(RunToTheEnd());
  ExpectOneFileFailed(gone, "文件或文件夹不存在");
  EXPECT_NE(Cell(1, colProgress), "100%");
  EXPECT_FALSE(QFile::exists(OutPath(1)));
  for (int row : {0, 2}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Cell(row, colProgress), "100%");
    const QStringList streams = ProbeStreams(OutPath(row));
    ASSERT_EQ(streams.size(), 2) << streams.join(" / ").toStdString();
    for (const QString& stream : streams) EXPECT_GT(Field(stream, "nb_read_frames").toInt(), 0);
  }
}

// In overwrite mode a folder that holds a row's output name fails that row
// at Start, before anything converts, with the reason; the folder stays and
// the rows beside it convert.
TEST_F(RunWindowTest, AFolderHoldingAnOutputNameFailsItsRowAloneAtStart) {
  Probe().ExistingOutputSelector()->SetItemIndex(0);  // "直接覆盖"
  const QString video = Clip("run-av", 2);
  AddFiles({Copy(video, Folder("in"), "first.mkv"), Copy(video, Folder("in"), "held.mkv"),
            Copy(video, Folder("in"), "third.mkv")});
  ASSERT_EQ(Rows().Count(), 3);
  ASSERT_EQ(Window().Tabs().Outputs().Mode(), ExistingOutput::Overwrite);
  ASSERT_TRUE(QDir().mkpath(OutPath(1) + "/inside"));
  Probe().AfterRunSelector()->SetItemIndex(2);  // nothing after the run
  Start();
  ASSERT_TRUE(RunToTheEnd());
  ExpectOneFileFailed(Cell(1, colInputFile), "输出文件夹中已有与输出文件同名的文件夹");
  EXPECT_EQ(Cell(1, colProgress), "失败");
  EXPECT_TRUE(QFileInfo(OutPath(1) + "/inside").isDir());
  for (int row : {0, 2}) EXPECT_EQ(Cell(row, colProgress), "100%") << row;
}

// During a run its jobs stay as they were started: a category chosen then
// changes no row and leaves the options locked, also after a row is
// selected, while the category button stays live; the rows go on naming
// the files written.
TEST_F(RunWindowTest, ACategoryChosenDuringTheRunChangesNoJobAndLeavesTheOptionsLocked) {
  const QString video = Clip("run-av", 2);
  AddFiles({Copy(video, Folder("in"), "one.mkv"), Copy(video, Folder("in"), "two.mkv")});
  ASSERT_EQ(Rows().Count(), 2);
  Probe().AfterRunSelector()->SetItemIndex(2);  // nothing after the run
  // The rows without the progress columns, which the run writes.
  const auto jobs = [this] {
    std::vector<JobRow> rows;
    for (int i = 0; i < Rows().Count(); ++i) {
      JobRow row = Rows().Row(i);
      for (int column = colProgress; column <= colConvertedSize; ++column) row.Text(column).clear();
      rows.push_back(row);
    }
    return rows;
  };
  const std::vector<JobRow> started = jobs();
  const int category = Probe().CategoryMenu()->ItemIndex();
  TbsSkinComboBox* const selectors[] = {Probe().ResolutionSelector(),   Probe().VideoBitrateSelector(),
                                        Probe().AudioBitrateSelector(), Probe().AspectSelector(),
                                        Probe().FrameRateSelector(),    Probe().SampleRateSelector()};
  Start();
  for (const int selected : {1, 0, -1}) {
    SCOPED_TRACE(selected);
    Rows().SetSelectedRow(selected);
    EXPECT_TRUE(Probe().CategoryButton()->isEnabled());
    Probe().CategoryMenu()->Popup(QRect(0, 0, 10, 10));
    Probe().CategoryMenu()->ChooseItem(6);  // "AVI视频"
    EXPECT_EQ(Probe().CategoryMenu()->ItemIndex(), category);
    EXPECT_TRUE(jobs() == started);
    EXPECT_FALSE(Probe().FormatChooser()->isEnabled());
    for (TbsSkinComboBox* selector : selectors) EXPECT_FALSE(selector->isEnabled());
  }
  ASSERT_TRUE(RunToTheEnd());
  EXPECT_TRUE(jobs() == started);
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Cell(row, colProgress), "100%");
    EXPECT_TRUE(Cell(row, colOutputName).endsWith(".mp4"));
    EXPECT_EQ(ProbeStreams(OutPath(row)).size(), 2);
  }
  for (TbsSkinComboBox* selector : selectors) EXPECT_TRUE(selector->isEnabled());
}

// A download cut short converts what it holds; its row and the status bar
// say that it ended early.
TEST_F(RunWindowTest, AFileCutShortIsKeptAndItsRowSaysItEndedEarly) {
  const QString whole = QString::fromStdString(test::MakeClip({.name = "run-cut-4s",
                                                               .ext = ".mp4",
                                                               .seconds = 4,
                                                               .audioArgs = "-c:a aac",
                                                               .muxerArgs = "-movflags +faststart"}));
  QFile file(whole);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  file.close();
  const QString cut = Write(Folder("in"), "cut.mp4", bytes.left(bytes.size() / 2));
  AddFiles({cut, whole});
  ASSERT_EQ(Rows().Count(), 2);
  Probe().AfterRunSelector()->SetItemIndex(2);  // nothing after the run
  Start();
  ASSERT_TRUE(RunToTheEnd());
  EXPECT_TRUE(desktop_.boxes.empty());
  EXPECT_EQ(Probe().StatusPanel()->Caption(), "转换已结束，但有 1 个文件未能完成转换。");
  const int cutRow = Cell(0, colInputFile) == cut ? 0 : 1;
  const QString early = Cell(cutRow, colProgress);
  ASSERT_TRUE(early.startsWith("提前结束 ")) << early.toStdString();
  const int percent = early.mid(5).chopped(1).toInt();
  EXPECT_GT(percent, 0);
  EXPECT_LT(percent, 60);
  EXPECT_EQ(Cell(1 - cutRow, colProgress), "100%");
  EXPECT_EQ(ProbeStreams(OutPath(cutRow)).size(), 2);
}

// Six DVD jobs, four at once, into a folder with room for three: the files
// that do not fit fail with the full disk, and every row says what became of
// its file; the status counts the failures. The folder is a small tmpfs of
// its own (root only).
TEST_F(RunWindowTest, FilesThatFindTheDiskFullFailAndTheirRowsSaySo) {
  const QString full = Folder("full");
  QDir().mkpath(full);
  if (::mount("tmpfs", full.toLocal8Bit().constData(), "tmpfs", 0, "size=3m") != 0)
    GTEST_SKIP() << "cannot mount a small tmpfs: " << std::strerror(errno);
  struct Unmount {
    QByteArray path;
    ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
  } unmount{full.toLocal8Bit()};
  const QString clip = Clip("run-dvd-4s", 4);  // about 1 MB as DVD
  QStringList inputs;
  for (int i = 0; i < 6; ++i) inputs << Copy(clip, Folder("in"), QString("dvd%1.mkv").arg(i));
  ChooseFormat(1500);  // DVD PAL
  AddFiles(inputs);
  ASSERT_EQ(Rows().Count(), 6);
  Probe().OutputFolderEdit()->setText(full);       // where outputs go follows
  Probe().FilesAtOnceSelector()->SetItemIndex(3);  // four at once
  Probe().AfterRunSelector()->SetItemIndex(2);     // nothing after the run
  Start();
  ASSERT_TRUE(RunToTheEnd());

  int failed = 0;
  for (int row = 0; row < Rows().Count(); ++row) {
    SCOPED_TRACE(row);
    if (QFile::exists(OutPath(row))) {
      EXPECT_EQ(Cell(row, colProgress), "100%");
      EXPECT_EQ(ProbeStreams(OutPath(row)).size(), 3);  // navigation, video, sound
    } else {
      EXPECT_EQ(Cell(row, colProgress), "失败");
      ++failed;
    }
  }
  EXPECT_GE(failed, 3);
  EXPECT_EQ(OutFolderEntries().size(), 6 - failed) << OutFolderEntries().join(' ').toStdString();
  ASSERT_EQ(static_cast<int>(desktop_.boxes.size()), failed);
  for (const auto& box : desktop_.boxes) EXPECT_TRUE(box.text.contains("磁盘已满")) << box.text.toStdString();
  EXPECT_EQ(Probe().StatusPanel()->Caption(), QString("转换已结束，但有 %1 个文件未能完成转换。").arg(failed));
}

// The output folder chosen with "浏览" and removed since: Start makes it
// again and the files convert into it.
TEST_F(RunWindowTest, AnOutputFolderRemovedSinceItWasChosenIsMadeAgainAtStart) {
  const QString folder = Folder("chosen/输出");
  ASSERT_TRUE(QDir().mkpath(folder));
  desktop_.folderAnswers.push_back(folder);
  Probe().OutputFolderBrowseButton()->click();
  ASSERT_EQ(Window().Tabs().Outputs().Folder(), folder);
  AddFiles({Copy(Clip("run-av", 2), Folder("in"), "a.mkv"), Copy(Clip("run-av", 2), Folder("in"), "b.mkv")});
  ASSERT_EQ(Rows().Count(), 2);
  ASSERT_TRUE(QDir(Folder("chosen")).removeRecursively());
  Probe().AfterRunSelector()->SetItemIndex(2);  // nothing after the run
  Start();
  ASSERT_TRUE(RunToTheEnd());
  EXPECT_TRUE(desktop_.boxes.empty()) << desktop_.boxes.front().text.toStdString();
  EXPECT_EQ(Probe().StatusPanel()->Caption(), kAllDone);
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(Cell(row, colProgress), "100%");
    EXPECT_EQ(ProbeStreams(OutPath(row)).size(), 2) << OutPath(row).toStdString();
  }
}

// An output folder that cannot be made: Start says which folder and why,
// and nothing starts; no row is blamed on its input.
TEST_F(RunWindowTest, AnOutputFolderThatCannotBeMadeRefusesTheStartNamingItAndWhy) {
  struct Case {
    const char* what;
    const char* mountOptions;  // a small file system of its own under "place", or none
    unsigned long mountFlags;
    const char* reason;
  };
  const Case cases[] = {
      {"a file where a folder should be", nullptr, 0, "路径中有一项不是文件夹"},
      {"a read-only disk", "size=1m", MS_RDONLY, "磁盘是只读的"},
      {"a full disk", "size=1m,nr_inodes=1", 0, "磁盘已满"},
  };
  AddFiles({Copy(Clip("run-av", 2), Folder("in"), "a.mkv")});
  ASSERT_EQ(Rows().Count(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString place = Folder(QString("place-%1").arg(&c - cases));
    ASSERT_TRUE(QDir().mkpath(place));
    struct Unmount {
      QByteArray path;
      ~Unmount() {
        if (!path.isEmpty()) ::umount2(path.constData(), MNT_DETACH);
      }
    } unmount;
    QString folder = place + "/输出";
    if (c.mountOptions) {
      if (::mount("tmpfs", place.toLocal8Bit().constData(), "tmpfs", c.mountFlags, c.mountOptions) != 0) {
        ADD_FAILURE() << "cannot mount a small tmpfs: " << std::strerror(errno);
        continue;
      }
      unmount.path = place.toLocal8Bit();
    } else {
      Write(place, "file", "not a folder");
      folder = place + "/file/输出";
    }
    Probe().OutputFolderEdit()->setText(folder);  // where outputs go follows
    desktop_.boxes.clear();
    Start();
    QApplication::processEvents();
    ASSERT_EQ(desktop_.boxes.size(), 1u);
    EXPECT_EQ(desktop_.boxes[0].text, QString("无法使用输出文件夹“%1”：%2\n转换没有开始。").arg(folder, c.reason));
    EXPECT_EQ(Cell(0, colProgress), "");
    EXPECT_TRUE(Probe().StartButton()->isEnabled());
    EXPECT_FALSE(Probe().StopButton()->isEnabled());
  }
}

// A new run shows none of the texts of the run before, also when it is
// paused at once; a stopped row keeps no size of a file that is not there.
TEST_F(RunWindowTest, StartClearsTheTextsOfTheRunBefore) {
  AddFiles({Copy(Clip("run-long", 30, true, 1280, 720), Folder("in"), "long.mkv")});
  ASSERT_EQ(Rows().Count(), 1);
  Probe().AfterRunSelector()->SetItemIndex(2);  // nothing after the run
  Start();
  ASSERT_TRUE(PumpUntil([&] { return Cell(0, colConvertedSize) != "" && Cell(0, colConvertedSize) != "0MB"; }));
  Probe().StopButton()->click();
  ASSERT_TRUE(RunToTheEnd());
  EXPECT_EQ(Cell(0, colProgress), "已停止");
  EXPECT_NE(Cell(0, colCurrentTime), "");
  EXPECT_EQ(Cell(0, colConvertedSize), "");
  EXPECT_TRUE(OutFolderEntries().isEmpty()) << OutFolderEntries().join(' ').toStdString();

  Start();
  Probe().PauseButton()->click();  // paused at once
  for (int column : {colProgress, colFps, colCurrentTime, colConvertedSize}) EXPECT_EQ(Cell(0, column), "") << column;
  Probe().StopButton()->click();
  ASSERT_TRUE(RunToTheEnd());
}

TEST_F(RunWindowTest, StopLeavesNothingBehindAndASecondStartConvertsEverything) {
  Probe().ExistingOutputSelector()->SetItemIndex(0);  // overwrite existing outputs
  // Long enough to be caught in the middle.
  const QString longClip = Copy(Clip("run-long", 30, true, 1280, 720), Folder("in"), "long.mkv");
  AddFiles({longClip, Copy(Clip("run-av", 2), Folder("in"), "short.mkv")});
  ASSERT_EQ(Rows().Count(), 2);
  const int L = 0;
  if (Cell(0, colInputFile) != longClip) {  // the long job goes first
    Rows().SetSelectedRow(1);
    Probe().Press(WindowControl::MoveUpItem);
  }
  ASSERT_EQ(Cell(L, colInputFile), longClip);
  const QString existing = OutPath(L);
  Write(Window().Tabs().Outputs().Folder(), Cell(L, colOutputName), "kept as it was");
  const QStringList before = OutFolderEntries();
  Probe().AfterRunSelector()->SetItemIndex(1);     // power off after the run
  Probe().FilesAtOnceSelector()->SetItemIndex(0);  // one at a time

  Start();
  ASSERT_TRUE(PumpUntil([&] { return Cell(L, colConvertedSize) != "" && Cell(L, colConvertedSize) != "0MB"; }));

  // Pause holds the row's progress; resume goes on.
  Probe().PauseButton()->click();
  // Held once its worker waits; the notices it posted before that are
  // queued by then and still arrive, and no more come while it is held.
  ASSERT_TRUE(PumpUntil([&] { return engine_.TasksHeldByPause() == 1; }));
  notices_.Drain();
  QApplication::processEvents();
  const QString held = Cell(L, colCurrentTime) + Cell(L, colConvertedSize);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(notices_.Drain(), 0u);
    QApplication::processEvents();
  }
  EXPECT_EQ(engine_.TasksHeldByPause(), 1);
  EXPECT_EQ(Cell(L, colCurrentTime) + Cell(L, colConvertedSize), held);
  Probe().ResumeButton()->click();
  ASSERT_TRUE(PumpUntil([&] { return Cell(L, colCurrentTime) + Cell(L, colConvertedSize) != held; }));

  Probe().StopButton()->click();
  ASSERT_TRUE(RunToTheEnd());
  EXPECT_EQ(OutFolderEntries(), before);
  QFile kept(existing);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "kept as it was");
  kept.close();
  EXPECT_FALSE(desktop_.calls.contains("PowerOff"));
  EXPECT_EQ(Probe().StatusPanel()->Caption(), "转换已结束，但有 2 个文件未能完成转换。");

  Probe().AfterRunSelector()->SetItemIndex(2);
  Probe().FilesAtOnceSelector()->SetItemIndex(1);
  Start();
  ASSERT_TRUE(RunToTheEnd());
  EXPECT_EQ(Probe().StatusPanel()->Caption(), kAllDone);
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(Cell(row, colProgress), "100%");
    EXPECT_EQ(ProbeStreams(OutPath(row)).size(), 2);
  }
  EXPECT_EQ(OutFolderEntries().size(), 2);
}

TEST_F(RunWindowTest, ARowMovedDuringTheRunReceivesItsOwnProgress) {
  // Inputs of different lengths: the current time each row ends with tells
  // whose notices it received, however fast the tasks run.
  AddFiles({Copy(Clip("run-av", 2), Folder("in"), "a.mkv"), Copy(Clip("run-av-5s", 5), Folder("in"), "b.mkv")});
  ASSERT_EQ(Rows().Count(), 2);
  Probe().FilesAtOnceSelector()->SetItemIndex(0);  // one at a time
  Start();
  // The first row's job moves down before any notice is handled.
  const QString first = Cell(0, colInputFile);
  Rows().SetSelectedRow(0);
  Probe().Press(WindowControl::MoveDownItem);
  ASSERT_EQ(Cell(1, colInputFile), first);
  ASSERT_TRUE(RunToTheEnd());
  EXPECT_EQ(Cell(0, colProgress), "100%");
  EXPECT_EQ(Cell(1, colProgress), "100%");
  const int rowOfA = Cell(0, colInputFile).endsWith("a.mkv") ? 0 : 1;
  const std::string timeOfA = Cell(rowOfA, colCurrentTime).toStdString();
  const std::string timeOfB = Cell(1 - rowOfA, colCurrentTime).toStdString();
  EXPECT_EQ(timeOfA.substr(0, 7), "00:00:0");
  EXPECT_LT(timeOfA, timeOfB);
}

}  // namespace
}  // namespace orbanu
