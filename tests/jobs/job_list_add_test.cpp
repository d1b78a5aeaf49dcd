// Adding jobs on the real window with the real engine: one file, several
// files, a folder, the 501-job limit and the names of jobs from one input.

#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTableView>
#include <QLineEdit>
#include <QRegularExpression>

#include "jobs/add_report.h"
#include "app/control_groups.h"
#include "job_window_fixture.h"
#include "job_rows/job_text.h"
#include "media/media_input.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_combo_box.h"
#include "preview/preview_controller.h"
#include "support/unreadable_media.h"

namespace orbanu {
namespace {

class JobListAdd : public JobWindowFixture {
 protected:
  QString OutFolder() { return Probe().OutputFolderEdit()->text(); }
  QStringList BoxTexts() {
    QStringList out;
    for (const auto& box : desktop_.boxes) out << box.text;
    return out;
  }
  void ExpectColumns(int row, const std::vector<std::pair<int, QString>>& expected) {
    for (const auto& [column, text] : expected) {
      EXPECT_EQ(Cell(row, column), text) << "row " << row << " column " << column;
    }
  }
};

// Key 700 (iPhone, first format) with its default selector items, as the
// add writes them from the output record; selecting the row leaves them.
const std::vector<std::pair<int, QString>> kAdded700 = {
    {colCategoryCode, "100"}, {colOptionIndexCode, "070302000703"}, {colVideoCodec, "mpeg4"},
    {colAudioCodec, "libfaac"}, {colAudioChannels, "2"}, {colVideoTag, ""}, {colFileExt, ".mp4"},
    {colFrameSize, "480*320"}, {colVideoBitrate, "768000"}, {colFrameRate, "25.00"},
    {colAudioBitrate, "128000"}, {colSampleRate, "48000"}, {colAspectRatio, ""},
    {colVideoDisabled, "False"}, {colTargetType, ""}, {colNormType, ""},
};

TEST_F(JobListAdd, OneFileBecomesTheSelectedFirstRow) {
  const QString clip = Copy(VideoClip(), Folder("in"), "clip.mkv");
  AddFile(clip);
  ASSERT_EQ(Rows().Count(), 1);
  ExpectColumns(0, {{colInputFile, clip}, {colDuration, "00:00:01"},
                    {colSize, SizeToMB(QFileInfo(clip).size())}, {colOutputName, "clip.mp4"},
                    {colProgress, ""}, {colFps, ""}, {colCurrentTime, ""}, {colConvertedSize, ""},
                    {colTaskNumber, "1"}});
  ExpectColumns(0, kAdded700);
  EXPECT_EQ(Rows().SelectedRow(), 0);
  EXPECT_EQ(Rows().Row(0).options.VideoCodec, "mpeg4");
  EXPECT_EQ(Rows().Row(0).options.VideoBitrate, 768000);
  EXPECT_EQ(engine_.TaskCount(), 1);
  EXPECT_TRUE(Probe().Placeholder()->isHidden());
  for (ControlGroup g : {ControlGroup::Add, ControlGroup::Delete, ControlGroup::Rename, ControlGroup::Clear,
                         ControlGroup::Start}) {
    EXPECT_TRUE(Probe().Groups().IsOn(g)) << static_cast<int>(g);
  }
  EXPECT_EQ(Probe().Preview().Controller().FileName(), clip);
  EXPECT_TRUE(Probe().Log().Lines().contains("***Can do convert."));
  EXPECT_TRUE(desktop_.boxes.empty());
}

// An add opens and analyses each file once: the probe's analysis serves the
// task, its output and the file's description in the log. (Selecting the
// new row afterwards opens it in the preview; that is not the add's.)
TEST_F(JobListAdd, EachFileAddedIsOpenedOnce) {
  const QString in = Folder("in");
  const QStringList files = {Copy(VideoClip(), in, "one.mkv"), Copy(SoundClip(), in, "two.wav")};
  for (int i = 0; i < files.size(); ++i) {
    const uint64_t before = MediaInputOpenCount();
    AddReport report;
    ASSERT_EQ(Probe().JobList().AddJob(files[i], report), JobListController::AddOutcome::Added);
    EXPECT_EQ(MediaInputOpenCount() - before, 1u) << i;
    const QStringList described = Probe().Log().Lines().filter(QRegularExpression("^File: "));
    ASSERT_EQ(described.size(), i + 1);
    EXPECT_EQ(described.back(), "File: " + files[i]);
  }
}

TEST_F(JobListAdd, OneFileThatIsNoMediaIsReportedAndLeavesNothing) {
  // The box says why in Chinese; the log keeps the engine's English line.
  const struct {
    const char* name;
    QByteArray bytes;
    const char* reason;
    bool pipe = false;
  } cases[] = {{"notes.txt", "just some words\n", "不是视频或音频文件"},
               {"broken.avi", Garbage(8192), "不是视频或音频文件"},
               {"empty.mp4", "", "文件是空的"},
               {"pipe.mkv", "", "不是普通文件", true}};  // chosen in the dialog: never opened, never blocks
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    desktop_.boxes.clear();
    const QString file = c.pipe ? Fifo(Folder("in"), c.name) : Write(Folder("in"), c.name, c.bytes);
    AddFile(file);
    EXPECT_EQ(Rows().Count(), 0);
    EXPECT_EQ(engine_.TaskCount(), 0);
    ASSERT_EQ(desktop_.boxes.size(), 1u);
    EXPECT_EQ(desktop_.boxes[0].caption, "提示");
    EXPECT_TRUE(desktop_.boxes[0].text.contains(QString(c.name) + "："));
    EXPECT_TRUE(desktop_.boxes[0].text.contains(QString::fromUtf8(c.reason))) << desktop_.boxes[0].text.toStdString();
    EXPECT_TRUE(Probe().Log().Lines().last().isEmpty());
    EXPECT_TRUE(Probe().Log().Lines().value(Probe().Log().Lines().size() - 2).startsWith("***File load error: "));
    EXPECT_FALSE(Probe().Placeholder()->isHidden());
  }
}

TEST_F(JobListAdd, SeveralFilesAreTakenLastToFirstAndFailuresReportedInOneBox) {
  const QString in = Folder("in");
  const QStringList chosen = {Copy(VideoClip(), in, "one.mkv"), Write(in, "two.txt", "text"),
                              Copy(SoundClip(), in, "three.wav"), Write(in, "four.avi", Garbage(4096))};
  AddFiles(chosen);
  EXPECT_EQ(Captions(), (QStringList{"three.wav", "one.mkv"}));
  EXPECT_EQ(Rows().SelectedRow(), 1);
  EXPECT_EQ(Cell(0, colTaskNumber), "1");
  EXPECT_EQ(Cell(1, colTaskNumber), "2");
  // The first row keeps what the add wrote; the selected one was restored.
  ExpectColumns(0, kAdded700);
  ExpectColumns(1, kAdded700);
  EXPECT_EQ(Cell(0, colOutputName), "three.mp4");
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  const QString text = desktop_.boxes[0].text;
  EXPECT_TRUE(text.contains("four.avi：")) << text.toStdString();
  EXPECT_TRUE(text.contains("two.txt：")) << text.toStdString();
  EXPECT_FALSE(text.contains("one.mkv") || text.contains("three.wav"));
  EXPECT_EQ(Probe().Log().Lines().filter("***File load error: ").size(), 2);
}

// Names typed into "添加多个文件" need not exist: every one that does is
// added, the others are told in the box.
TEST_F(JobListAdd, TypedNamesThatDoNotExistAreToldAndTheOthersAdded) {
  const QString in = Folder("in");
  struct Case {
    const char* what;
    QStringList typed;
    QStringList rows;
    QStringList told;
  };
  const Case cases[] = {
      {"one missing between two",
       {Copy(VideoClip(), in, "a.mkv"), in + "/b.mkv", Copy(SoundClip(), in, "c.wav")},
       {"c.wav", "a.mkv"},
       {"b.mkv：文件不存在"}},
      {"the first missing", {in + "/x.mp4", Copy(SoundClip(), in, "y.wav")}, {"y.wav"}, {"x.mp4：文件不存在"}},
      {"none exists", {in + "/p.mp4", in + "/q.mp4"}, {}, {"p.mp4：文件不存在", "q.mp4：文件不存在"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Probe().ClearToolButton()->click();  // "清空"
    desktop_.boxes.clear();
    desktop_.filesAnswers.push_back(c.typed);
    Probe().AddFilesItem()->trigger();
    ASSERT_TRUE(test::WaitForAdds(Probe().JobList()));
    EXPECT_EQ(Captions(), c.rows);
    ASSERT_EQ(desktop_.boxes.size(), 1u);
    QStringList told = desktop_.boxes[0].text.split('\n').mid(1);
    for (QString& line : told) line = line.section(u'/', -1);
    EXPECT_EQ(told, c.told) << desktop_.boxes[0].text.toStdString();
  }
}

// "添加整个目录" opens its first time in the home folder, as the open-file
// dialogs do, then in the folder confirmed last.
TEST_F(JobListAdd, TheFolderChooserStartsInTheHomeFolder) {
  const QString dir = Folder("media");
  Copy(VideoClip(), dir, "a-video.mkv");
  desktop_.folderAnswers.push_back(dir);
  Probe().AddFolderItem()->trigger();
  Probe().AddFolderItem()->trigger();  // cancelled
  EXPECT_EQ(desktop_.calls.filter("SelectFolder "),
            (QStringList{"SelectFolder 选择目录 | " + QDir::homePath(), "SelectFolder 选择目录 | " + dir}));
}

// Rows of one folder differ where their names differ, however narrow the
// input column; the whole path is the cell's tool tip.
TEST_F(JobListAdd, RowsOfOneFolderShowTheEndsOfTheirFileNames) {
  const QString in = Folder("a-folder-with-a-rather-long-name/and-another-one-below-it");
  AddFiles({Copy(VideoClip(), in, "b-ip.mkv"), Copy(VideoClip(), in, "a-ip.mkv")});
  ASSERT_EQ(Captions(), (QStringList{"a-ip.mkv", "b-ip.mkv"}));
  ShowActive();
  auto* list = Probe().FileList();
  QImage cells[2];
  for (int row = 0; row < 2; ++row) {
    const QModelIndex index = list->model()->index(row, colInputFile);
    EXPECT_EQ(index.data(Qt::ToolTipRole).toString(), in + (row == 0 ? "/a-ip.mkv" : "/b-ip.mkv"));
    const QRect cell = list->visualRect(index);
    // The selection marks one row: both drawn unselected.
    Rows().SetSelectedRow(-1);
    cells[row] = list->viewport()->grab(cell).toImage();
  }
  EXPECT_NE(cells[0], cells[1]);
}

TEST_F(JobListAdd, AFolderGivesItsMediaFilesAndReportsTheRest) {
  const QString dir = Folder("media");
  Copy(VideoClip(), dir, "a-video.mkv");
  Copy(SoundClip(), dir, "b-sound.wav");
  Write(dir, "c-damaged.avi", Garbage(6000));
  Write(dir, "d-text.txt", "hello");
  Fifo(dir, "e-pipe.mp4");  // never opened: it would block
  Copy(VideoClip(), dir + "/f-sub", "inside.mkv");
  AddFolder(dir);
  EXPECT_EQ(Captions(), (QStringList{"b-sound.wav", "a-video.mkv"}));
  EXPECT_EQ(Probe().Jobs().FolderFiles().size(), 4);  // regular files only, by name
  EXPECT_EQ(Rows().SelectedRow(), 1);
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  // In the order the files were taken: last to first.
  const QStringList lines = desktop_.boxes[0].text.split('\n');
  ASSERT_EQ(lines.size(), 3) << desktop_.boxes[0].text.toStdString();
  EXPECT_EQ(lines[0], "以下文件没有加入转换列表：");
  EXPECT_TRUE(lines[1].startsWith("d-text.txt：")) << lines[1].toStdString();
  EXPECT_TRUE(lines[2].startsWith("c-damaged.avi：")) << lines[2].toStdString();
}

// A file that is not media, or that the chosen format cannot take (here:
// no picture fits the memory), is only passed over: the add goes on with
// the next file, in several files and in a folder.
TEST_F(JobListAdd, AFileTheFormatCannotTakeIsPassedOver) {
  const struct {
    const char* what;
    std::function<void(const QStringList&, const QString&)> add;
  } cases[] = {
      {"several files", [this](const QStringList& files, const QString&) { AddFiles(files); }},
      {"a folder", [this](const QStringList&, const QString& folder) { AddFolder(folder); }},
  };
  engine_.SetMemoryForTasks(1);  // no picture fits: every video file is refused
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    desktop_.boxes.clear();
    const QString dir = Folder(c.what);
    const QStringList files = {Copy(VideoClip(), dir, "a.mkv"), Copy(VideoClip(), dir, "b.mkv"),
                               Write(dir, "c.txt", "text")};
    c.add(files, dir);
    EXPECT_EQ(Rows().Count(), 0);
    ASSERT_EQ(desktop_.boxes.size(), 1u);
    // Last to first: each is told with its own reason (a folder that gave
    // nothing says so first).
    const QStringList lines = desktop_.boxes[0].text.split('\n');
    ASSERT_GE(lines.size(), 4) << desktop_.boxes[0].text.toStdString();
    EXPECT_EQ(lines.mid(lines.size() - 4), (QStringList{"以下文件没有加入转换列表：", "c.txt：不是视频或音频文件",
                                                        "b.mkv：内存不足", "a.mkv：内存不足"}));
  }
}

// A file named as sound that holds none (random bytes, zeros) is passed
// over, and the real video beside it is added.
TEST_F(JobListAdd, AFileOfNoMediaBesideAVideoCostsOnlyItself) {
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {{"random", Garbage(100 * 1024)}, {"zeros", QByteArray(100 * 1024, '\0')}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    desktop_.boxes.clear();
    Probe().JobList().Clear();
    const QString dir = Folder(c.name);
    Copy(VideoClip(), dir, "a_real.mp4");
    Write(dir, "z_rand.mp3", c.bytes);
    AddFolder(dir);
    EXPECT_EQ(Captions(), QStringList{"a_real.mp4"});
    ASSERT_EQ(desktop_.boxes.size(), 1u);
    const QStringList lines = desktop_.boxes[0].text.split('\n');
    ASSERT_EQ(lines.size(), 2) << desktop_.boxes[0].text.toStdString();
    EXPECT_TRUE(lines[1].startsWith("z_rand.mp3：")) << lines[1].toStdString();
  }
}

// A file with a stream that cannot be read beside one that can is added,
// its row's tool tip (on every cell) saying what its conversion leaves out;
// one with nothing else is refused, the box naming what cannot be read.
TEST_F(JobListAdd, WhatCannotBeReadIsNamedOnTheRowOrInTheBox) {
  const struct {
    const char* name;
    QString file;
    QString rowSays;  // empty: the row's tips are its cells
    QString boxSays;  // empty: added
  } cases[] = {
      {"a_whole.mkv", VideoClip(), {}, {}},
      {"b_setup_free.mp4", QString::fromStdString(test::Mp4PictureSetupRenamedFree()),
       "已略去视频：视频数据已损坏，无法读取", {}},
      {"c_setup_void.mkv", QString::fromStdString(test::MkvSoundSetupVoided()), "已略去声音：声音数据已损坏，无法读取",
       {}},
      {"d_setup_zeroed.mp4", QString::fromStdString(test::Mp4PictureSetupZeroed()),
       "已略去视频：无法识别视频的像素格式", {}},
      {"h.wvc", QString::fromStdString(test::WavPackWithoutSamples(2)), {}, "无法识别声音的采样格式"},
  };
  const QString dir = Folder("unreadable");
  QStringList added;
  QStringList refused;
  for (const auto& c : cases) {
    ASSERT_FALSE(c.file.isEmpty()) << c.name;
    Copy(c.file, dir, c.name);
    if (c.boxSays.isEmpty()) added.prepend(c.name);
    else refused << QString(c.name) + "：" + c.boxSays;
  }
  AddFolder(dir);
  ASSERT_EQ(Captions(), added);
  for (const auto& c : cases) {
    const int row = static_cast<int>(added.indexOf(c.name));
    if (row < 0) continue;
    SCOPED_TRACE(c.name);
    for (const int column : {colInputFile, colOutputName}) {
      const QString cell = Cell(row, column);
      EXPECT_EQ(Rows().index(row, column).data(Qt::ToolTipRole).toString(),
                c.rowSays.isEmpty() ? cell : cell + u'\n' + c.rowSays);
    }
  }
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text.split('\n').mid(1), refused);
}

TEST_F(JobListAdd, AFolderThatGivesNothingSaysSo) {
  const struct {
    const char* name;
    bool withText;
  } cases[] = {{"only-sub", false}, {"only-text", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    desktop_.boxes.clear();
    const QString dir = Folder(c.name);
    QDir().mkpath(dir + "/sub");
    Fifo(dir, "pipe");
    if (c.withText) Write(dir, "readme.txt", "text");
    AddFolder(dir);
    EXPECT_EQ(Rows().Count(), 0);
    ASSERT_EQ(desktop_.boxes.size(), 1u);
    EXPECT_TRUE(desktop_.boxes[0].text.startsWith("在该目录没有发现可以用的视频或音频文件！"));
    EXPECT_EQ(desktop_.boxes[0].text.contains("readme.txt："), c.withText);
  }
  // Cancelled: nothing at all.
  desktop_.boxes.clear();
  Probe().Press(WindowControl::AddMenuFolderItem);
  EXPECT_TRUE(desktop_.boxes.empty());
}

TEST_F(JobListAdd, AFolderThatCannotBeListedSaysWhy) {
  const QString base = Folder("unlisted");
  QDir().mkpath(base);
  ASSERT_TRUE(QFile::link(base + "/loop-b", base + "/loop-a"));
  ASSERT_TRUE(QFile::link(base + "/loop-a", base + "/loop-b"));
  const struct {
    QString folder;
    const char* because;
  } cases[] = {{base + "/loop-a", "符号链接形成了循环"},
               {base + "/gone", "文件夹不存在"},
               {Write(base, "file.mkv", "x"), "这不是一个文件夹"},
               {base + u'/' + QString(300, u'n'), "路径或其中的名称太长"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder.toStdString());
    desktop_.boxes.clear();
    AddFolder(c.folder);
    EXPECT_EQ(Rows().Count(), 0);
    ASSERT_EQ(desktop_.boxes.size(), 1u);
    const QString text = desktop_.boxes[0].text;
    EXPECT_TRUE(text.startsWith("无法打开文件夹“" + c.folder + "”：")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.because))) << text.toStdString();
  }
}

TEST_F(JobListAdd, TheListHoldsAtMost501Jobs) {
  for (int i = 0; i < 500; ++i) {
    JobRow row;
    row.caption = QString("/filler/%1.avi").arg(i);
    row.Text(colOutputName) = QString("%1.mp4").arg(i);
    ASSERT_TRUE(Probe().JobList().AppendJob(row));
  }
  const QString in = Folder("in");
  AddFiles({Copy(VideoClip(), in, "late.mkv"), Copy(VideoClip(), in, "last.mkv")});
  ASSERT_EQ(Rows().Count(), 501);
  EXPECT_EQ(FileName(Cell(500, colInputFile)), "last.mkv");
  EXPECT_FALSE(Probe().JobList().AppendJob(JobRow{}));
  EXPECT_EQ(engine_.TaskCount(), 1);  // no task is left for the file not taken
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_TRUE(desktop_.boxes[0].text.contains("late.mkv：转换列表已满（最多 501 个文件）"));
}

TEST_F(JobListAdd, EveryRowOfAnAddCarriesItsFormatsOwnColumns) {
  const struct {
    int key;
    const char* ext;      // of the output name
    const char* fileExt;  // column 15, as the format's defaults give it
    const char* videoCodec;
    const char* preset;
    const char* disabled;
    const char* target;
    const char* norm;
  } cases[] = {
      {2600, ".mp3", ".mp3", "", "", "True", "", ""},  // sound only
      {101, ".avi", ".avi", "libx264", "libx264-default", "False", "", ""},
      {1700, ".mpg", "", "", "", "False", "vcd", "PAL"},
  };
  const QString in = Folder("in");
  const QStringList files = {Copy(VideoClip(), in, "x.mkv"), Copy(SoundClip(), in, "y.wav")};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Probe().Press(WindowControl::ClearToolButton);
    ChooseFormat(c.key);
    AddFiles(files);
    ASSERT_EQ(Rows().Count(), 2);
    for (int row = 0; row < 2; ++row) {
      ExpectColumns(row, {{colFileExt, c.fileExt}, {colVideoCodec, c.videoCodec}, {colVideoDisabled, c.disabled},
                          {colTargetType, c.target}, {colNormType, c.norm}});
      EXPECT_EQ(Rows().Row(row).options.VideoPreset, c.preset);
      EXPECT_TRUE(Cell(row, colOutputName).endsWith(c.ext));
    }
  }
}

TEST_F(JobListAdd, JobsFromOneInputNeverShareAnOutputName) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    Probe().Press(WindowControl::ClearToolButton);
    Probe().ExistingOutputSelector()->SetItemIndex(mode);
    const QString clip = Copy(VideoClip(), Folder("same"), "same.mkv");
    AddFile(clip);
    AddFile(clip);
    AddFiles({clip, clip});
    QStringList names;
    for (int i = 0; i < Rows().Count(); ++i) names << Cell(i, colOutputName);
    EXPECT_EQ(names, (QStringList{"same.mp4", "same_1.mp4", "same_2.mp4", "same_3.mp4"}));
  }
}

}  // namespace
}  // namespace orbanu
