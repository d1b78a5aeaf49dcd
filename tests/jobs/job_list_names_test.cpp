// No output name is ever another job's input: the inputs of every job in
// the list (a playlist's segments too) count as taken at an add, a format
// change, a rename and again at Start, in both overwrite modes, under any
// spelling of the path or a link.

#include <QCryptographicHash>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "job_window_fixture.h"
#include "base/file_paths.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_status_panel.h"

namespace orbanu {
namespace {

class JobListNames : public JobWindowFixture {
 protected:
  void SetUp() override {
    JobWindowFixture::SetUp();
    in_ = Folder("in");
    // c.mkv and c.mp4 share a stem: under an MP4 format the job on c.mkv would name its output
    // c.mp4, which is itself an input, and most cases below rest on that pair.
    for (const char* name : {"a.mkv", "b.mkv", "c.mkv", "c.mp4"}) Copy(VideoClip(), in_, name);
  }

  QString In(const char* name) const { return in_ + u'/' + QString::fromUtf8(name); }
  // The tab "输出目录" shows it; where outputs go follows.
  void SetOutputFolder(const QString& folder) { Probe().OutputFolderEdit()->setText(folder); }

  // Every row's output in `folder` against every row's input and the files
  // that input names.
  void ExpectNoOutputIsAnInput(const QString& folder, const char* step) {
    SCOPED_TRACE(step);
    // Compares with SameFile on the raw path bytes rather than the text, so a link or another
    // spelling of one file still counts; each row is checked against itself too.
    for (int out = 0; out < Rows().Count(); ++out) {
      const QString output = folder + u'/' + Cell(out, colOutputName);
      for (int in = 0; in < Rows().Count(); ++in) {
        EXPECT_FALSE(SameFile(PathBytes(output), PathBytes(Cell(in, colInputFile))))
            << "row " << out << " writes " << output.toStdString() << ", the input of row " << in;
        // Files a row's input refers to, such as a playlist's segments, are taken as well.
        for (const std::string& named : Rows().Row(in).namedFiles)
          EXPECT_FALSE(SameFile(PathBytes(output), named))
              << "row " << out << " writes " << output.toStdString() << ", which row " << in << " names";
      }
    }
  }

  // A playlist in the input folder whose one segment is "c.mkv".
  void WritePlaylist() {
    QFile list(In("list.m3u8"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // The segment line is relative, so it names c.mkv beside the playlist.
    list.write("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\nc.mkv\n#EXT-X-ENDLIST\n");
  }

  void RenameTo(int row, const QString& typed) {
    Rows().SetSelectedRow(row);
    Probe().Press(WindowControl::RenameItem);
    QLineEdit* edit = Probe().Jobs().OutputNames().OpenEdit();
    // An ASSERT in a helper returns from the helper only; the case goes on and its own checks
    // fail.
    ASSERT_NE(edit, nullptr);
    edit->setText(typed);
    // Return commits the typed stem; a refused name leaves a box in desktop_.boxes and the cell
    // unchanged.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
  }

  bool StartAndRunToTheEnd() {
    // Cleared first so the caption checked after the run cannot be left from an earlier one.
    Probe().StatusPanel()->SetCaption({});
    Probe().AfterRunSelector()->SetItemIndex(2);  // nothing after the run
    Probe().Press(WindowControl::StartButton);
    // Any box at this point counts as Start refusing, so callers clear desktop_.boxes beforehand.
    if (!desktop_.boxes.empty()) return false;  // refused
    return RunToTheEnd();
  }

  std::map<QString, QByteArray> InputHashes() {
    std::map<QString, QByteArray> hashes;
    for (const char* name : {"a.mkv", "b.mkv", "c.mkv", "c.mp4"}) {
      QFile file(In(name));
      EXPECT_TRUE(file.open(QIODevice::ReadOnly));
      // SHA-1 of each input's bytes, so a test can tell that a run overwrote none of them.
      hashes[name] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
    }
    return hashes;
  }

  // Absolute path of the inputs' folder, set in SetUp.
  QString in_;
};

// Each case must leave two rows and no output name equal to any input or playlist segment, however
// the clash arose.
TEST_F(JobListNames, NoOutputNameIsEverAJobsInput) {
  const struct {
    const char* what;
    std::function<void()> steps;
  } cases[] = {
      {"a rename onto another row's input is refused",
       [this] {
         ChooseFormat(1000);  // MKV
         AddFiles({In("a.mkv"), In("b.mkv")});
         // Typing "a" under MKV would give a.mkv, the first row's input, so exactly one box must
         // appear.
         RenameTo(Captions().indexOf("b.mkv"), "a");
         ASSERT_EQ(desktop_.boxes.size(), 1u);
         EXPECT_TRUE(desktop_.boxes[0].text.contains("另一个文件的输入文件")) << desktop_.boxes[0].text.toStdString();
       }},
      {"an add whose input is a row's output",
       [this] {
         ChooseFormat(700);  // iPhone MP4
         // The first row claims c.mp4 before it is an input; once the second add makes it one, the
         // first row must no longer write there.
         AddFile(In("c.mkv"));
         AddFile(In("c.mp4"));
       }},
      {"an add whose output would be a row's input",
       [this] {
         ChooseFormat(700);
         // Reverse order: c.mp4 is already an input when c.mkv's row would take that name, so the
         // new row must pick another.
         AddFile(In("c.mp4"));
         AddFile(In("c.mkv"));
       }},
      {"an add whose output is a row's input through a link",
       [this] {
         // The first input is reached through a link to the same folder, so only comparing the
         // files, not the path text, shows c.mp4 is taken.
         ASSERT_TRUE(QFile::link(in_, Folder("link")));
         ChooseFormat(700);
         AddFile(Folder("link") + "/c.mp4");
         AddFile(In("c.mkv"));
       }},
      {"an add whose output would be a segment of a playlist in the list",
       [this] {
         // Under MKV the output for c.mp4 would be c.mkv, the playlist's segment, though no row
         // has c.mkv as its input.
         WritePlaylist();
         ChooseFormat(1000);
         AddFile(In("list.m3u8"));
         AddFile(In("c.mp4"));
       }},
      {"a playlist added after the row whose output is its segment",
       [this] {
         // Here the row writing c.mkv exists before the playlist naming c.mkv arrives.
         WritePlaylist();
         ChooseFormat(1000);
         AddFile(In("c.mp4"));
         AddFile(In("list.m3u8"));
       }},
      {"a rename onto a segment of a playlist in the list is refused",
       [this] {
         WritePlaylist();
         ChooseFormat(1000);
         AddFiles({In("list.m3u8"), In("a.mkv")});
         // Stem c under MKV is c.mkv, which only the playlist names; only the shared part of the
         // message is required.
         RenameTo(Captions().indexOf("a.mkv"), "c");
         ASSERT_EQ(desktop_.boxes.size(), 1u);
         EXPECT_TRUE(desktop_.boxes[0].text.contains("输入文件")) << desktop_.boxes[0].text.toStdString();
       }},
      {"a format change onto another row's input",
       [this] {
         // The c.mkv row is made as FLV, then switched to MP4 while c.mp4 is an input; its
         // extension must follow the new format without the name becoming c.mp4.
         ChooseFormat(500);  // FLV
         AddFile(In("c.mkv"));
         AddFile(In("c.mp4"));
         Rows().SetSelectedRow(Captions().indexOf("c.mkv"));
         PickFormat(700);
         EXPECT_TRUE(Cell(Captions().indexOf("c.mkv"), colOutputName).endsWith(".mp4"));
       }},
  };
  // An input must never be chosen as an output, even in the mode that overwrites existing files.
  for (int mode : {0, 1}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (mode == 0 ? ", 直接覆盖" : ", 自动重命名"));
      // Reset before each case: clear the list, old boxes and the link, and point outputs at the
      // inputs' own folder so every clash can happen.
      Probe().Press(WindowControl::ClearToolButton);
      desktop_.boxes.clear();
      QFile::remove(Folder("link"));
      SetOutputFolder(in_);
      Probe().ExistingOutputSelector()->SetItemIndex(mode);
      c.steps();
      // Refused renames and moved names must never drop or add a job.
      ASSERT_EQ(Rows().Count(), 2);
      ExpectNoOutputIsAnInput(in_, "after the steps");
    }
  }
}

// Outputs are clear of the inputs at the add; the output folder then becomes the inputs' folder,
// by setting or by link, and Start must find and move the clashes again.
TEST_F(JobListNames, StartMovesOutputsOffInputsThatCameAfterTheAdd) {
  const struct {
    const char* what;
    bool link;  // the output folder becomes a link to the inputs' folder, else Start writes there
  } cases[] = {{"the output folder changed", false}, {"the output folder became a link", true}};
  for (int mode : {0, 1}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (mode == 0 ? ", 直接覆盖" : ", 自动重命名"));
      Probe().Press(WindowControl::ClearToolButton);
      // `out` may be left as a link or as a folder from the last case; both forms are removed
      // before it is made again as an empty folder.
      const QString out = Folder("out");
      QFile::remove(out);
      QDir(out).removeRecursively();
      QDir().mkpath(out);
      SetOutputFolder(out);
      Probe().ExistingOutputSelector()->SetItemIndex(mode);
      ChooseFormat(700);
      AddFiles({In("c.mkv"), In("c.mp4")});
      ASSERT_EQ(Rows().Count(), 2);
      ExpectNoOutputIsAnInput(out, "after the add");
      if (c.link) {
        // Removed first so the link can be made at the same path.
        ASSERT_TRUE(QDir(out).removeRecursively());
        ASSERT_TRUE(QFile::link(in_, out));
      } else {
        SetOutputFolder(in_);
      }
      // The run must leave every input byte for byte unchanged.
      const std::map<QString, QByteArray> before = InputHashes();
      desktop_.boxes.clear();
      if (!StartAndRunToTheEnd()) {
        ADD_FAILURE() << "the run did not start or end";
        // Goes to the next case rather than checking outputs of a run that never happened.
        continue;
      }
      // Checked against the folder the outputs tab holds, which in the link case is still `out`,
      // now a link to the inputs.
      ExpectNoOutputIsAnInput(Window().Tabs().Outputs().Folder(), "at Start");
      EXPECT_EQ(InputHashes(), before);
      // The first eight characters of the caption are the all-done message.
      EXPECT_EQ(Probe().StatusPanel()->Caption().left(8), QString("所有视频转换完成"));
      for (int row = 0; row < 2; ++row) {
        EXPECT_TRUE(QFile::exists(Window().Tabs().Outputs().Folder() + u'/' + Cell(row, colOutputName))) << row;
      }
    }
  }
}

// The names in a folder as bytes (Qt's own listing leaves out names that
// are not UTF-8).
std::set<std::string> Entries(const std::string& folder) {
  std::set<std::string> names;
  // On POSIX each name keeps its raw bytes, so non-UTF-8 names come back unchanged.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// "type frames" per stream of `file`, probed through an ASCII link to it.
QStringList Streams(const std::string& file, const std::string& scratch) {
  // ffprobe gets a hard link under an ASCII name, so the probe does not depend on how it takes a
  // non-UTF-8 argument; the old link goes first since create_hard_link fails on an existing path.
  std::filesystem::remove(scratch);
  std::filesystem::create_hard_link(file, scratch);
  QProcess probe;
  probe.start("ffprobe", {"-v", "error", "-count_frames", "-show_entries", "stream=codec_type,nb_read_frames", "-of",
                          "csv=p=0", QString::fromStdString(scratch)});
  // Waits up to a minute, as -count_frames decodes the whole file.
  probe.waitForFinished(60000);
  // One line per stream, type and frame count with no header, as csv=p=0 prints it.
  return QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

TEST_F(JobListNames, NamesThatAreNotUtf8KeepTheirBytesFromTheFolderToTheOutputs) {
  // The settings file names an output folder that is not UTF-8 either.
  const std::string out = Folder("out").toStdString() + "\xfe\xff";
  // The window is rebuilt after the settings are written so its start-up reads the new OutPath.
  window_.reset();
  PutIni(QByteArray("[OutPath]\nOutPath=") + QByteArray::fromStdString(out) + "\n");
  window_ =
      std::make_unique<MainWindow>(MainWindowServices{engine_, desktop_, *settings_, skins_, job_, nullptr, &notices_});
  EXPECT_EQ(PathBytes(Window().Tabs().Outputs().Folder()), out);
  // The folder must exist on disk under exactly those bytes.
  EXPECT_EQ(Entries(Folder("").toStdString()).count("out\xfe\xff"), 1u);

  const std::string raw = Folder("raw").toStdString();
  std::filesystem::create_directories(raw);
  // The middle name carries the same two bytes in the other order.
  const std::string names[] = {"a.mkv", "b\xff\xfe.mkv", "c.mkv"};
  for (const std::string& name : names)
    std::filesystem::copy_file(VideoClip().toStdString(), raw + "/" + name);
  AddFolder(QString::fromStdString(raw));
  EXPECT_TRUE(desktop_.boxes.empty()) << desktop_.boxes.front().text.toStdString();
  ASSERT_EQ(Rows().Count(), 3);
  std::set<std::string> inputs;
  for (int row = 0; row < 3; ++row) inputs.insert(PathBytes(Cell(row, colInputFile)));
  // Each input keeps its bytes from the folder listing into its row.
  EXPECT_EQ(inputs, (std::set<std::string>{raw + "/a.mkv", raw + "/b\xff\xfe.mkv", raw + "/c.mkv"}));

  Probe().StatusPanel()->SetCaption({});
  Probe().Press(WindowControl::StartButton);
  EXPECT_TRUE(RunToTheEnd());
  EXPECT_EQ(Probe().StatusPanel()->Caption().left(8), QString("所有视频转换完成"));
  // Each output keeps its input's stem bytes with the .mp4 extension.
  EXPECT_EQ(Entries(out), (std::set<std::string>{"a.mp4", "b\xff\xfe.mp4", "c.mp4"}));
  const std::string probe = Folder("probe.mp4").toStdString();
  // The first output must hold video at 25 frames plus audio, and the others must match it stream
  // for stream, so each input was really read.
  const QString first = Streams(out + "/a.mp4", probe).join(' ');
  EXPECT_TRUE(first.startsWith("video,25 audio,")) << first.toStdString();
  for (const char* name : {"b\xff\xfe.mp4", "c.mp4"})
    EXPECT_EQ(Streams(out + "/" + std::string(name), probe).join(' '), first) << name;
  // Nothing was made under a name of replacement characters.
  EXPECT_EQ(Entries(Folder("").toStdString()).count("out\xef\xbf\xbd\xef\xbf\xbd"), 0u);
  // Names that the temporary folder's own removal cannot reach.
  std::filesystem::remove_all(raw);
  std::filesystem::remove_all(out);
}

}  // namespace
}  // namespace orbanu
