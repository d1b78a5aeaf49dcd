// Every reason the add gives for a file it does not take, walked through
// the add's table on the main window over the recording engine: "添加整个目录"
// of three files whose middle one meets the reason either passes it over
// and takes the other two, or ends the add there.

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
  QStringList BoxLines() const {
    return desktop_.boxes.size() == 1 ? desktop_.boxes[0].text.split(u'\n') : QStringList{"no one box"};
  }
  void ClearList() { Probe().Press(WindowControl::ClearItem); }

  // What the add must have done: the middle file told with `reason`, then
  // the others taken, or the first not reached (told as `notReached`).
  void Expect(AfterNotTaken after, const QString& reason, const QString& notReached) {
    const QStringList lines = BoxLines();
    ASSERT_GE(lines.size(), 2) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[1], "b.mkv：" + reason);
    if (after == AfterNotTaken::NextFile) {
      EXPECT_EQ(Rows(), (QStringList{"c.mkv", "a.mkv"}));
      EXPECT_EQ(lines.size(), 2);
    } else {
      EXPECT_EQ(Rows().mid(Rows().size() - 1), QStringList{"c.mkv"});
      ASSERT_EQ(lines.size(), 3);
      EXPECT_EQ(lines[2], "a.mkv：" + notReached);
    }
  }

  QString folder_;
};

const QString kNotReached = QStringLiteral("没有处理，因为添加已在前一个文件处停止");
const QString kListFull = QStringLiteral("转换列表已满（最多 501 个文件）");

TEST_F(AddReasonsWindow, EveryErrorKindHasOneRow) {
  std::set<ErrorKind> inTable;
  for (const AddReason& row : kAddReasons) {
    if (const auto* kind = std::get_if<ErrorKind>(&row.reason)) {
      EXPECT_TRUE(inTable.insert(*kind).second) << "twice: " << static_cast<int>(*kind);
    }
  }
  for (ErrorKind kind : EveryErrorKind()) EXPECT_TRUE(inTable.count(kind)) << "no row: " << static_cast<int>(kind);
  EXPECT_EQ(inTable.size(), EveryErrorKind().size());
}

TEST_F(AddReasonsWindow, EachErrorKindAtEachStepDoesWhatItsRowSays) {
  for (const AddReason& row : kAddReasons) {
    const auto* kind = std::get_if<ErrorKind>(&row.reason);
    if (!kind) continue;
    for (Step step : {Step::Probe, Step::Task, Step::Output}) {
      SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(*kind) << " step " << static_cast<int>(step));
      engine_.probe.unloadable = step == Step::Probe ? Middle() : std::string();
      engine_.refusedInput = step == Step::Task ? Middle() : std::string();
      engine_.refusedOutputOf = step == Step::Output ? Middle() : std::string();
      engine_.probe.lastKind = engine_.lastKind = *kind;
      AddFolder();
      Expect(row.after, ReasonText(*kind), kNotReached);
      ClearList();
    }
  }
}

TEST_F(AddReasonsWindow, TheAddsOwnReasonsDoWhatTheirRowsSay) {
  for (const AddReason& row : kAddReasons) {
    const auto* own = std::get_if<AddOwnReason>(&row.reason);
    if (!own) continue;
    SCOPED_TRACE(static_cast<int>(*own));
    if (*own == AddOwnReason::FileGone) {
      // The middle file goes while the one taken before it is added.
      engine_.duringAddTask = [this](const std::string& input) {
        if (input.ends_with("/c.mkv")) QFile::remove(QString::fromStdString(Middle()));
      };
      AddFolder();
      engine_.duringAddTask = nullptr;
      Expect(row.after, QStringLiteral("文件不存在"), kNotReached);
    } else {
      // One job slot left: the first file taken fills it.
      for (int i = 0; i < JobListController::kMaxJobs - 1; ++i) {
        JobRow filler;
        filler.caption = QStringLiteral("/filler/%1.avi").arg(i);
        ASSERT_TRUE(Probe().JobList().AppendJob(filler));
      }
      AddFolder();
      Expect(row.after, kListFull, kListFull);
    }
    ClearList();
  }
}

}  // namespace
}  // namespace orbanu
