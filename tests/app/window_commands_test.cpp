// Every menu item and button of the main window pressed as a user presses
// it, each in a state where its command shows: what the press changes must
// be its own command's effect. The controls of a command are the command
// table's. A control bound to another command, or to
// none, changes something else.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window_fixture.h"
#include "jobs/run_test_jobs.h"
#include "job_rows/job_list_model.h"
#include "platform/paths.h"
#include "preview/snapshot_menu.h"
#include "support/test_media.h"

namespace orbanu {
namespace {

// A dialog that counts its showings instead of running a modal loop.
class CountingDialog : public QDialog {
 public:
  int exec() override { return ++shown, QDialog::Rejected; }
  int shown = 0;
};

// What the window is doing when the control is pressed.
enum class Before {
  Idle,     // rows a, b and c; b selected
  Running,  // Idle, then the run started
  Paused,   // Running, then paused
  Preview,  // Idle, with a clip open in the preview, paused on its first picture
  Playing,  // Preview, playing
  Muted,    // Preview, muted
};

struct Binding {
  std::string control;
  Before before;
  const char* effect;  // what changed, as Observe() writes it
};

void PrintTo(const Binding& b, std::ostream* os) { *os << b.control; }

// A command's effect, shown by every menu item and button that runs it.
struct CommandEffect {
  Command command;
  Before before;
  const char* effect;
};

constexpr const char* kStart =
    "engine: ClearTasks\nengine: AddTask\nengine: SetOutputFile\nengine: SetThreadPriority 3\nengine: Start 1";

// Rows, selection, rename edit and dialogs come first; then the desktop's and
// the engine's calls; then the preview's state where it is not the start's.
const CommandEffect kCommandEffects[] = {
    // Adding: the dialogs answer "cancelled".
    {Command::AddFile, Before::Idle, "desktop: OpenFileName 打开文件"},
    {Command::AddFiles, Before::Idle, "desktop: OpenFileNames 打开文件"},
    {Command::AddFolder, Before::Idle, "desktop: SelectFolder 选择目录"},
    // Moving, removing, clearing and renaming the selected row.
    {Command::MoveUp, Before::Idle, "rows: b a c, selected 0"},
    {Command::MoveDown, Before::Idle, "rows: a c b, selected 2"},
    {Command::Remove, Before::Idle, "rows: a c, selected 0\nengine: RemoveTask -1"},
    {Command::Clear, Before::Idle, "rows: , selected -1\nengine: ClearTasks"},
    {Command::Rename, Before::Idle, "rename edit open"},
    // The run.
    {Command::Start, Before::Idle, kStart},
    {Command::Stop, Before::Running, "engine: Stop wait=1 progress=1 terminate=1"},
    {Command::Pause, Before::Running, "engine: Pause"},
    {Command::Resume, Before::Paused, "engine: Resume"},
    // The shell.
    {Command::Exit, Before::Idle, "engine: Stop wait=1 progress=0 terminate=0"},
    {Command::Options, Before::Idle, "Options dialog"},
    {Command::About, Before::Idle, "About box"},
    {Command::Skin, Before::Idle, "modal orbanu::SelectSkinDialog"},
    {Command::Help, Before::Idle, "desktop: OpenFileOrAddress <program>/help.chm"},
    {Command::WebSite, Before::Idle, "desktop: OpenFileOrAddress https://www.example.com/"},
};

// The controls that run no command of the table.
const Binding kOtherBindings[] = {
    {"bsSkinCheckRadioBox8", Before::Idle, "engine: SetPreview 1"},
    {"bsSkinButton5", Before::Idle, "desktop: SelectFolder 选择输出目录"},
    {"bsSkinButton6", Before::Idle, "desktop: OpenFolder ~/Orbanu视频软件/输出"},
    // The preview's picture buttons.
    {"bsSkinLinkImage1", Before::Preview, "preview: playing"},
    {"bsSkinLinkImage2", Before::Playing, "preview: paused"},
    {"bsSkinLinkImage3", Before::Playing, "preview: paused, stopped"},
    {"bsSkinLinkImage4", Before::Preview, "preview: muted"},
    {"bsSkinLinkImage7", Before::Muted, "preview: unmuted"},
    {"bsSkinLinkImage5", Before::Preview, "preview: 1 snapshot, GIF checked"},
    {"bsSkinLinkImage6", Before::Preview, "preview: GIF checked"},
};

std::vector<Binding> Bindings() {
  std::vector<Binding> bindings;
  for (const CommandEffect& c : kCommandEffects)
    for (const QString& name : WindowProbe::ControlNames(c.command))
      bindings.push_back({name.toStdString(), c.before, c.effect});
  bindings.insert(bindings.end(), std::begin(kOtherBindings), std::end(kOtherBindings));
  return bindings;
}

class WindowCommands : public MainWindowFixture, public ::testing::WithParamInterface<Binding> {
 protected:
  void Prepare(Before before) {
    MainWindow& window = Create();
    about_ = std::make_unique<CountingDialog>();
    options_ = std::make_unique<CountingDialog>();
    window.SetDialogs(about_.get(), options_.get());
    const WindowProbe probe(window);
    for (const char* input : {"/in/a.mkv", "/in/b.mkv", "/in/c.mkv"})
      ASSERT_TRUE(probe.JobList().AppendJob(testing::RunJobRow(input)));
    // As an add leaves the groups.
    for (ControlGroup g : {ControlGroup::Delete, ControlGroup::Rename, ControlGroup::Clear, ControlGroup::Start})
      probe.Groups().Switch(g, true);
    probe.Jobs().Rows().SetSelectedRow(1);
    if (before == Before::Running || before == Before::Paused) probe.Run().Start();
    if (before == Before::Paused) probe.Run().PauseClicked();
    if (before == Before::Preview || before == Before::Playing || before == Before::Muted) {
      ASSERT_TRUE(settings_->Write("SnapShot", "Picture", "GIF"));
      probe.Preview().Controller().SetFileName(QString::fromStdString(test::MakeClip({.name = "commands", .seconds = 4})));
      probe.Preview().Controller().OpenFile();
      ASSERT_TRUE(probe.Preview().Controller().Player().IsOpen());
      if (before == Before::Playing) probe.Preview().Controller().Play();
      if (before == Before::Muted) probe.Preview().Controller().Mute();
    }
    QApplication::processEvents();
    paused_ = probe.Preview().Controller().Player().Paused();
    muted_ = probe.Preview().Controller().Muted();
    logFrom_ = probe.Log().Lines().size();
    desktop_.calls.clear();
    desktop_.boxes.clear();
    engine_.calls.clear();
  }

  // Presses `control`, closing whatever modal dialog it opens.
  void Press(const QString& control) {
    QTimer::singleShot(0, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        modal_ = modal->metaObject()->className();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      }
    });
    Probe().Press(control);
    QApplication::processEvents();
  }

  // What changed since Prepare, one fact a line.
  QStringList Observe() {
    const WindowProbe probe(*window_);
    // Without the folders a dialog starts in, and with the test's folders named.
    const auto shorten = [this](QString line) {
      return line.section(" | ", 0, 0).replace(QDir::homePath(), "~").replace(Path("program"), "<program>");
    };
    QStringList facts;
    QStringList rows;
    for (int i = 0; i < probe.Jobs().Rows().Count(); ++i)
      rows << QFileInfo(probe.Jobs().Rows().Cell(i, colInputFile)).completeBaseName();
    if (rows != QStringList{"a", "b", "c"} || probe.Jobs().Rows().SelectedRow() != 1)
      facts << QStringLiteral("rows: %1, selected %2").arg(rows.join(' ')).arg(probe.Jobs().Rows().SelectedRow());
    if (probe.Jobs().OutputNames().OpenEdit() != nullptr) facts << "rename edit open";
    if (options_->shown) facts << "Options dialog";
    if (about_->shown) facts << "About box";
    if (!modal_.isEmpty()) facts << "modal " + modal_;
    for (const QString& call : desktop_.calls) facts << "desktop: " + shorten(call);
    // Calls that name files, by their names alone.
    for (const QString& call : engine_.calls) facts << "engine: " + (call.contains('/') ? call.section(' ', 0, 0) : call);
    facts.removeDuplicates();
    PreviewController& preview = probe.Preview().Controller();
    QStringList shown;
    if (preview.Player().Paused() != paused_) shown << (paused_ ? "playing" : "paused");
    if (preview.Muted() != muted_) shown << (muted_ ? "unmuted" : "muted");
    if (probe.Log().Lines().mid(logFrom_).contains("Stop")) shown << "stopped";
    const qsizetype shots = QDir(DefaultSnapshotFolder()).entryList(QDir::Files).size();
    if (shots) shown << QStringLiteral("%1 snapshot").arg(shots);
    if (preview.Snapshots()->CheckedType() != "BMP") shown << preview.Snapshots()->CheckedType() + " checked";
    if (!shown.isEmpty()) facts << "preview: " + shown.join(", ");
    return facts;
  }

  void TearDown() override {
    window_.reset();  // before the dialogs it holds
    about_.reset();
    options_.reset();
    MainWindowFixture::TearDown();
  }

  std::unique_ptr<CountingDialog> about_;
  std::unique_ptr<CountingDialog> options_;
  QString modal_;
  bool paused_ = false;
  bool muted_ = false;
  qsizetype logFrom_ = 0;
};

TEST_P(WindowCommands, APressRunsTheControlsOwnCommand) {
  const Binding& b = GetParam();
  Prepare(b.before);
  ASSERT_FALSE(HasFatalFailure());
  QString before = Observe().join('\n');
  ASSERT_EQ(before, "") << "the state prepared already differs";
  Press(QString::fromStdString(b.control));
  EXPECT_EQ(Observe().join('\n').toStdString(), b.effect) << b.control;
}

INSTANTIATE_TEST_SUITE_P(EveryControl, WindowCommands, ::testing::ValuesIn(Bindings()),
                         [](const ::testing::TestParamInfo<Binding>& info) { return info.param.control; });

// Every command of the table is pressed above.
TEST(WindowCommandTable, EveryCommandHasItsEffect) {
  for (const WindowCommand& row : orbanu::WindowCommands())
    EXPECT_TRUE(std::ranges::any_of(kCommandEffects, [&](const CommandEffect& c) { return c.command == row.id; }))
        << static_cast<int>(row.id);
}

// The controls the layout makes for each command, by the object names the
// layout gives them: a table that bound one command to another's button
// would show that button's picture with the wrong command, which the
// presses above, reading the table, would not see.
TEST(WindowCommandTable, NamesTheControlsTheLayoutMadeForEachCommand) {
  const std::pair<Command, QStringList> kLayout[] = {
      {Command::AddFile, {"Item111", "N11111"}},
      {Command::AddFiles, {"Item121", "N2222"}},
      {Command::AddFolder, {"N21", "N3331"}},
      {Command::Exit, {"N4"}},
      {Command::MoveUp, {"N16", "bsSkinSpeedButton4"}},
      {Command::MoveDown, {"N17", "bsSkinSpeedButton3"}},
      {Command::Remove, {"N13", "bsSkinButton7", "bsSkinSpeedButton1"}},
      {Command::Clear, {"N14", "bsSkinButton8", "bsSkinSpeedButton2"}},
      {Command::Rename, {"N26", "bsSkinButton21", "bsSkinSpeedButton5"}},
      {Command::Start, {"N7", "bsSkinButton2"}},
      {Command::Stop, {"N8", "bsSkinButton10"}},
      {Command::Pause, {"N10", "bsSkinButton11"}},
      {Command::Resume, {"N11", "bsSkinButton12"}},
      {Command::Options, {"N24", "bsSkinButton19", "bsSkinButton1"}},
      {Command::Skin, {"N23", "bsSkinButton9"}},
      {Command::Help, {"N15"}},
      {Command::WebSite, {"N19", "bsSkinButton24"}},
      {Command::About, {"N5"}},
  };
  for (const auto& [command, names] : kLayout)
    EXPECT_EQ(WindowProbe::ControlNames(command), names) << static_cast<int>(command);
}

}  // namespace
}  // namespace orbanu
