// Every reason the add gives for a file it does not take, on the main
// window over the recording engine: what the user sees when the middle file
// of a folder of three meets it, stated here case by case.

#include "jobs/add_reasons.h"

#include <QDir>
#include <QFile>

#include <set>

#include "app/main_window_fixture.h"
#include "platform/reason_texts.h"
#include "support/add_wait.h"

namespace orbanu {
namespace {

// Every kind of error there is: the box's texts name each kind but the
// first ("未知错误"), so the kinds run from it to the next that has none.
std::vector<ErrorKind> EveryErrorKind() {
  const QString unnamed = ReasonText(ErrorKind::Other);
  std::vector<ErrorKind> kinds{ErrorKind::Other};
  for (int i = 1; ReasonText(static_cast<ErrorKind>(i)) != unnamed; ++i) kinds.push_back(static_cast<ErrorKind>(i));
  return kinds;
}

// Where in the add a file meets an error kind.
enum class Step { Probe, Task, Output };

// What the user sees once "添加整个目录" of a.mkv, b.mkv and c.mkv (taken
// from the last name to the first) meets a reason at b.mkv: the rows, and
// the box's lines under its heading.
struct Seen {
  QStringList rows;
  QStringList box;
};

// b.mkv alone is left out: the files on either side of it are rows.
Seen PassedOver(const QString& reason) { return {{"c.mkv", "a.mkv"}, {"b.mkv：" + reason}}; }
// Every later file meets it too: the add ends at b.mkv, and a.mkv is told
// as not reached.
Seen Ended(const QString& reason) {
  return {{"c.mkv"}, {"b.mkv：" + reason, QStringLiteral("a.mkv：没有处理，因为添加已在前一个文件处停止")}};
}

// Lists compared as their lines, which a failure prints readably.
std::string Lines(const QStringList& list) { return list.join(u'\n').toStdString(); }

struct KindCase {
  ErrorKind kind;
  Seen seen;
};

const KindCase kKindCases[] = {
    {ErrorKind::Other, PassedOver("未知错误")},
    {ErrorKind::NotFound, PassedOver("文件或文件夹不存在")},
    {ErrorKind::NotRegularFile, PassedOver("不是普通文件")},
    {ErrorKind::EmptyFile, PassedOver("文件是空的")},
    {ErrorKind::NotMedia, PassedOver("不是视频或音频文件")},
    {ErrorKind::Damaged, PassedOver("文件已损坏或不完整")},
    {ErrorKind::UnknownSampleFormat, PassedOver("无法识别声音的采样格式")},
    {ErrorKind::UnknownSampleRate, PassedOver("无法识别声音的采样率")},
    {ErrorKind::UnknownChannels, PassedOver("无法识别声音的声道数")},
    {ErrorKind::UnknownPixelFormat, PassedOver("无法识别视频的像素格式")},
    {ErrorKind::UnknownPictureSize, PassedOver("无法识别视频的画面大小")},
    {ErrorKind::NoMediaStream, PassedOver("文件中没有视频或音频")},
    {ErrorKind::NoMediaData, PassedOver("文件中只有文件头，没有视频或音频数据")},
    {ErrorKind::TooShort, PassedOver("文件太短，不到两个相连的音频帧，无法读取")},
    {ErrorKind::NoAccess, PassedOver("没有访问权限")},
    {ErrorKind::NotAFolder, PassedOver("路径中有一项不是文件夹")},
    {ErrorKind::TimedOut, PassedOver("读取文件超时")},
    {ErrorKind::NameTooLong, PassedOver("文件名太长")},
    {ErrorKind::NoDecoder, PassedOver("文件中的视频或音频编码格式不受支持，无法解码")},
    {ErrorKind::RawPictures, PassedOver("原始图像数据没有说明图像大小，无法读取")},
    {ErrorKind::TooManyStreams, PassedOver("文件中的流太多，无法读取")},
    {ErrorKind::NamedFileRefused, PassedOver("文件中列出的文件无法打开（只能打开本机的普通文件）")},
    {ErrorKind::JoinList, PassedOver("不支持合并多个文件的列表")},
    {ErrorKind::ListLoop, PassedOver("播放列表引用了自身或互相引用，形成循环，无法读取")},
    {ErrorKind::ListTooLong, PassedOver("播放列表的条目太多（最多 100000 个），无法读取")},
    {ErrorKind::DashList, PassedOver("不支持 DASH 播放列表（.mpd）")},
    {ErrorKind::CannotConvert, PassedOver("无法转换为所选的输出格式")},
    {ErrorKind::PictureTooLarge, PassedOver("图像太大，所选格式的编码器无法编码")},
    {ErrorKind::OutOfMemory, PassedOver("内存不足")},
    {ErrorKind::StartPastEnd, PassedOver("开始时间超出了文件的长度")},
    {ErrorKind::SameAsInput, PassedOver("输出文件就是输入文件")},
    {ErrorKind::OutputIsFolder, PassedOver("输出文件夹中已有与输出文件同名的文件夹")},
    {ErrorKind::NoThread, PassedOver("系统无法再启动线程（线程或进程数已达上限）")},
    {ErrorKind::OutputReplaced, PassedOver("转换中的临时文件被替换或删除了，没有保存为输出文件")},
    // What every later file would meet as well.
    {ErrorKind::Busy, Ended("转换正在进行")},
    {ErrorKind::ReadOnly, Ended("磁盘是只读的")},
    {ErrorKind::NoSpace, Ended("磁盘已满")},
    {ErrorKind::OutputFolderGone, Ended("输出文件夹不存在")},
};

class AddReasonsWindow : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    folder_ = Path("folder");
    ASSERT_TRUE(QDir().mkpath(folder_));
    for (const char* name : {"a.mkv", "b.mkv", "c.mkv"}) {
      QFile file(folder_ + u'/' + name);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Create();
  }

  std::string Middle() const { return (folder_ + "/b.mkv").toStdString(); }

  // The folder add through its menu item; the rows' files and the box's lines.
  void AddFolder() {
    desktop_.boxes.clear();
    desktop_.folderAnswers = {folder_};
    Probe().Press(WindowControl::AddFolderItem);
    ASSERT_TRUE(test::WaitForAdds(Probe().JobList()));
  }
  QStringList Rows() {
    QStringList names;
    JobListModel& rows = Probe().JobList().Rows();
    for (int row = 0; row < rows.Count(); ++row) names << QFileInfo(rows.Cell(row, colInputFile)).fileName();
    return names;
  }
  // The one box's lines under its heading.
  QStringList Box() const {
    if (desktop_.boxes.size() != 1) return {QStringLiteral("%1 boxes").arg(desktop_.boxes.size())};
    const QStringList lines = desktop_.boxes[0].text.split(u'\n');
    EXPECT_EQ(lines[0], "以下文件没有加入转换列表：");
    return lines.mid(1);
  }
  void ClearList() { Probe().Press(WindowControl::ClearItem); }

  QString folder_;
};

TEST_F(AddReasonsWindow, EveryErrorKindHasOneRowAndOneCase) {
  std::set<ErrorKind> inTable;
  for (const AddReason& row : kAddReasons) {
    if (const auto* kind = std::get_if<ErrorKind>(&row.reason)) {
      EXPECT_TRUE(inTable.insert(*kind).second) << "twice: " << static_cast<int>(*kind);
    }
  }
  std::set<ErrorKind> inCases;
  for (const KindCase& c : kKindCases) EXPECT_TRUE(inCases.insert(c.kind).second) << "twice: " << static_cast<int>(c.kind);
  for (ErrorKind kind : EveryErrorKind()) {
    EXPECT_TRUE(inTable.count(kind)) << "no row: " << static_cast<int>(kind);
    EXPECT_TRUE(inCases.count(kind)) << "no case: " << static_cast<int>(kind);
  }
  EXPECT_EQ(inTable.size(), EveryErrorKind().size());
}

TEST_F(AddReasonsWindow, EachErrorKindAtEachStepShowsItsRowsAndBox) {
  for (const KindCase& c : kKindCases) {
    for (Step step : {Step::Probe, Step::Task, Step::Output}) {
      SCOPED_TRACE(::testing::Message() << Lines(c.seen.box.mid(0, 1)) << " at step " << static_cast<int>(step));
      engine_.probe.unloadable = step == Step::Probe ? Middle() : std::string();
      engine_.refusedInput = step == Step::Task ? Middle() : std::string();
      engine_.refusedOutputOf = step == Step::Output ? Middle() : std::string();
      engine_.probe.lastKind = engine_.lastKind = c.kind;
      AddFolder();
      EXPECT_EQ(Lines(Rows()), Lines(c.seen.rows));
      EXPECT_EQ(Lines(Box()), Lines(c.seen.box));
      ClearList();
    }
  }
}

TEST_F(AddReasonsWindow, AFileGoneBeforeItsTurnIsPassedOver) {
  // The middle file goes while the one taken before it is added.
  engine_.duringAddTask = [this](const std::string& input) {
    if (input.ends_with("/c.mkv")) QFile::remove(QString::fromStdString(Middle()));
  };
  AddFolder();
  const Seen seen = PassedOver("文件不存在");
  EXPECT_EQ(Lines(Rows()), Lines(seen.rows));
  EXPECT_EQ(Lines(Box()), Lines(seen.box));
}

TEST_F(AddReasonsWindow, AFullListEndsTheAddAndTellsEachFileLeft) {
  // One job slot left: the first file taken fills it.
  for (int i = 0; i < JobListController::kMaxJobs - 1; ++i) {
    JobRow filler;
    filler.caption = QStringLiteral("/filler/%1.avi").arg(i);
    ASSERT_TRUE(Probe().JobList().AppendJob(filler));
  }
  AddFolder();
  EXPECT_EQ(Rows().size(), JobListController::kMaxJobs);
  EXPECT_EQ(Rows().last(), "c.mkv");
  EXPECT_EQ(Lines(Box()), Lines({"b.mkv：转换列表已满（最多 501 个文件）", "a.mkv：转换列表已满（最多 501 个文件）"}));
}

}  // namespace
}  // namespace orbanu
