// The output names a user meets on the real window and engine: a row's
// name follows the output folder and "输出文件存在时：" at once and is what
// Start writes; a name the program numbered is numbered again from its own
// base; a name that anything holds is numbered in "自动重命名"; a hidden
// input keeps its name.

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>

#include <unistd.h>

#include "jobs/job_window_fixture.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_status_panel.h"

namespace orbanu {
namespace {

const QByteArray kUsersBytes = "the user's own file";

class OutputNamesWindow : public JobWindowFixture {
 protected:
  void SetUp() override {
    JobWindowFixture::SetUp();
    ChooseFormat(700);  // iPhone MPEG-4
    Probe().AfterRunSelector()->SetItemIndex(2);  // nothing after the run
  }

  void SetMode(int index) { Probe().ExistingOutputSelector()->SetItemIndex(index); }
  // "浏览", answered with `folder`.
  void Browse(const QString& folder) {
    QDir().mkpath(folder);
    desktop_.folderAnswers.push_back(folder);
    Probe().Press(WindowControl::OutputFolderBrowseButton);
    ASSERT_EQ(Window().Tabs().Outputs().Folder(), folder);
  }
  void Start() {
    Probe().StatusPanel()->SetCaption({});
    Probe().Press(WindowControl::StartButton);
  }
  void Press(WindowControl button) { Probe().Find<TbsSkinButton>(button)->click(); }
  QString Out(const QString& name) { return Window().Tabs().Outputs().Folder() + u'/' + name; }
  void WriteUsersFile(const QString& name) { Write(Window().Tabs().Outputs().Folder(), name, kUsersBytes); }
  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Row `row` reads "100%" and its name is a converted file: the clip's 25
  // pictures and its sound.
  void ExpectConvertedInto(int row, const QString& name) {
    EXPECT_EQ(Cell(row, colProgress), "100%");
    EXPECT_EQ(Cell(row, colOutputName), name);
    ExpectConvertedClip(Out(name));
  }
};

// After the add, the folder or the mode changes; the row shows the name
// the rule gives there at once, and Start writes that very name.
enum class Change { FolderToTheInputs, FolderElsewhere, ToRename, ToOverwrite };

struct PlaceCase {
  const char* label;
  int modeAtAdd;            // 0 直接覆盖, 1 自动重命名
  bool addIntoInputFolder;  // the output folder is the input's at the add
  bool usersFile;           // the user's b.mp4 in the output folder before the add
  Change change;
  const char* shown;  // the row's name right after the change, and what Start writes
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.label; }

class NamesFollowThePlace : public OutputNamesWindow, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(NamesFollowThePlace, AtOnceAndStartWritesWhatTheRowShows) {
  const PlaceCase& c = GetParam();
  const QString inputs = Folder("m");
  const QString elsewhere = Folder("out");
  SetMode(c.modeAtAdd);
  Browse(c.addIntoInputFolder ? inputs : elsewhere);
  if (c.usersFile) WriteUsersFile("b.mp4");
  const QString input = Copy(VideoClip(), inputs, "b.mp4");
  AddFile(input);
  ASSERT_EQ(Rows().Count(), 1);
  switch (c.change) {
    case Change::FolderToTheInputs: Browse(inputs); break;
    case Change::FolderElsewhere: Browse(elsewhere); break;
    case Change::ToRename: SetMode(1); break;
    case Change::ToOverwrite: SetMode(0); break;
  }
  EXPECT_EQ(Cell(0, colOutputName), c.shown);
  Start();
  EXPECT_EQ(Cell(0, colOutputName), c.shown);
  ASSERT_TRUE(RunToTheEnd());
  EXPECT_TRUE(desktop_.boxes.empty());
  ExpectConvertedInto(0, c.shown);
  EXPECT_EQ(Bytes(input), Bytes(VideoClip()));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, NamesFollowThePlace,
    ::testing::Values(
        PlaceCase{"folder_becomes_the_inputs", 1, false, false, Change::FolderToTheInputs, "b_1.mp4"},
        PlaceCase{"folder_becomes_the_inputs_overwriting", 0, false, false, Change::FolderToTheInputs, "b_1.mp4"},
        PlaceCase{"folder_leaves_the_inputs", 1, true, false, Change::FolderElsewhere, "b.mp4"},
        PlaceCase{"rename_chosen_over_a_users_file", 0, false, true, Change::ToRename, "b_1.mp4"},
        PlaceCase{"overwrite_chosen_over_a_users_file", 1, false, true, Change::ToOverwrite, "b.mp4"}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.label); });

// A file takes the row's name while it converts: the row gets the next
// number of its base, and names the file written.
struct TakenCase {
  const char* label;
  const char* input;   // file name, in the output folder
  const char* typed;   // renamed to before Start; nullptr: not renamed
  const char* shown;   // at Start
  const char* written;
};

void PrintTo(const TakenCase& c, std::ostream* os) { *os << c.label; }

class NameTakenDuringTheRun : public OutputNamesWindow, public ::testing::WithParamInterface<TakenCase> {};

TEST_P(NameTakenDuringTheRun, GivesTheNextNumberOfItsBase) {
  const TakenCase& c = GetParam();
  SetMode(1);
  Browse(Folder("m"));
  AddFile(Copy(VideoClip(), Folder("m"), c.input));
  ASSERT_EQ(Rows().Count(), 1);
  if (c.typed) {
    Rows().SetSelectedRow(0);
    Probe().Press(WindowControl::RenameItem);  // 重命名
    ASSERT_NE(Probe().Jobs().OutputNames().OpenEdit(), nullptr);
    Probe().Jobs().OutputNames().OpenEdit()->setText(c.typed);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Probe().Jobs().OutputNames().OpenEdit(), &enter);
  }
  Start();
  ASSERT_EQ(Cell(0, colOutputName), c.shown);
  Press(WindowControl::PauseButton);  // 暂停
  ASSERT_TRUE(PumpUntil([&] { return engine_.TasksHeldByPause() == 1; }));
  WriteUsersFile(c.shown);
  Press(WindowControl::ResumeButton);  // 继续
  ASSERT_TRUE(RunToTheEnd());
  EXPECT_TRUE(desktop_.boxes.empty());
  EXPECT_EQ(Bytes(Out(c.shown)), kUsersBytes);
  ExpectConvertedInto(0, c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameTakenDuringTheRun,
    ::testing::Values(TakenCase{"numbered_at_the_add", "l1.mp4", nullptr, "l1_1.mp4", "l1_2.mp4"},
                      TakenCase{"numbered_from_the_inputs_own_number", "l1_1.mp4", nullptr, "l1_1_1.mp4",
                                "l1_1_2.mp4"},
                      TakenCase{"the_inputs_own_number", "l1_1.mkv", nullptr, "l1_1.mp4", "l1_1_1.mp4"},
                      TakenCase{"typed_by_the_user", "l1.mp4", "u_1", "u_1.mp4", "u_1_1.mp4"}),
    [](const ::testing::TestParamInfo<TakenCase>& info) { return std::string(info.param.label); });

// Anything at the output name, not only a file, holds it: in "自动重命名"
// the row is numbered, at the add and when "浏览" picks the folder, Start
// writes that name and the entry stays as it was. Only "直接覆盖" refuses a
// folder (below).
enum class Entry { Folder, BrokenLink, LinkToAFolder };

struct HeldCase {
  const char* label;
  Entry entry;
  bool atBrowse;  // the entry is in the folder chosen after the add; else in the folder at the add
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.label; }

class NameHeldByAnEntry : public OutputNamesWindow, public ::testing::WithParamInterface<HeldCase> {
 protected:
  // The entry `name` in `folder`, and what it reads as (a folder's or a
  // link's target).
  static QString Make(Entry entry, const QString& folder, const QString& name) {
    QDir().mkpath(folder);
    const QString path = folder + u'/' + name;
    switch (entry) {
      case Entry::Folder: EXPECT_TRUE(QDir().mkpath(path + "/inside")); return path;
      case Entry::BrokenLink: EXPECT_EQ(::symlink("/nonexistent", path.toLocal8Bit().constData()), 0); break;
      case Entry::LinkToAFolder: {
        const QString target = folder + "/target";
        QDir().mkpath(target);
        EXPECT_EQ(::symlink(target.toLocal8Bit().constData(), path.toLocal8Bit().constData()), 0);
        break;
      }
    }
    return QFileInfo(path).symLinkTarget();
  }
  static QString Reads(Entry entry, const QString& path) {
    return entry == Entry::Folder ? (QFileInfo(path + "/inside").isDir() ? path : QString())
                                  : QFileInfo(path).symLinkTarget();
  }
};

TEST_P(NameHeldByAnEntry, IsNumberedAndStartWritesTheNumberedName) {
  const HeldCase& c = GetParam();
  SetMode(1);
  const QString held = Folder(c.atBrowse ? "dir10" : "out");
  const QString was = Make(c.entry, held, "b.mp4");
  Browse(c.atBrowse ? Folder("elsewhere") : held);
  AddFile(Copy(VideoClip(), Folder("m"), "b.mp4"));
  ASSERT_EQ(Rows().Count(), 1);
  EXPECT_TRUE(desktop_.boxes.empty());
  if (c.atBrowse) {
    EXPECT_EQ(Cell(0, colOutputName), "b.mp4");
    Browse(held);
  }
  EXPECT_EQ(Cell(0, colOutputName), "b_1.mp4");
  Start();
  ASSERT_TRUE(RunToTheEnd());
  EXPECT_TRUE(desktop_.boxes.empty());
  ExpectConvertedInto(0, "b_1.mp4");
  EXPECT_EQ(Reads(c.entry, held + "/b.mp4"), was);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, NameHeldByAnEntry,
    ::testing::Values(HeldCase{"folder_at_the_add", Entry::Folder, false},
                      HeldCase{"broken_link_at_the_add", Entry::BrokenLink, false},
                      HeldCase{"link_to_a_folder_at_the_add", Entry::LinkToAFolder, false},
                      HeldCase{"folder_chosen_with_browse", Entry::Folder, true},
                      HeldCase{"broken_link_chosen_with_browse", Entry::BrokenLink, true},
                      HeldCase{"link_to_a_folder_chosen_with_browse", Entry::LinkToAFolder, true}),
    [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.label); });

// "直接覆盖" replaces files but never a folder: the add refuses the file
// with the reason, and the folder stays.
TEST_F(OutputNamesWindow, OverwritingRefusesAFolderAtTheAdd) {
  SetMode(0);
  Browse(Folder("out"));
  ASSERT_TRUE(QDir().mkpath(Out("b.mp4") + "/inside"));
  const QString input = Copy(VideoClip(), Folder("m"), "b.mp4");
  AddFile(input);
  EXPECT_EQ(Rows().Count(), 0);
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_TRUE(desktop_.boxes[0].text.endsWith("\nb.mp4：输出文件夹中已有与输出文件同名的文件夹"))
      << desktop_.boxes[0].text.toStdString();
  EXPECT_TRUE(QFileInfo(Out("b.mp4") + "/inside").isDir());
}

// A leading dot belongs to the name: a hidden input gives a hidden output
// of its own name, never one named by its extension alone.
TEST_F(OutputNamesWindow, AHiddenInputKeepsItsName) {
  struct Case {
    const char* input;
    const char* shown;
  };
  const Case cases[] = {
      {".clip", ".clip.mp4"},
      {".hidden.mkv", ".hidden.mp4"},
      {".hidden", ".hidden_1.mp4"},  // the row before holds ".hidden.mp4"
  };
  Browse(Folder("out"));
  for (const Case& c : cases) AddFile(Copy(VideoClip(), Folder("in"), c.input));
  ASSERT_EQ(Rows().Count(), 3);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(Cell(row, colOutputName), cases[row].shown) << row;
  Start();
  ASSERT_TRUE(RunToTheEnd());
  EXPECT_TRUE(desktop_.boxes.empty());
  for (int row = 0; row < 3; ++row) ExpectConvertedInto(row, cases[row].shown);
}

}  // namespace
}  // namespace orbanu
