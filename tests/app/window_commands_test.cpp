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
  WindowControl control;
  Before before;
  const char* effect;  // what changed, as Observe() writes it
};

void PrintTo(const Binding& b, std::ostream* os) { *os << ObjectName(b.control); }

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
    {WindowControl::LivePreviewBox, Before::Idle, "engine: SetPreview 1"},
    {WindowControl::OutputFolderBrowseButton, Before::Idle, "desktop: SelectFolder 选择输出目录"},
    {WindowControl::OutputFolderOpenButton, Before::Idle, "desktop: OpenFolder ~/Orbanu视频软件/输出"},
    // The preview's picture buttons.
    {WindowControl::PlayButton, Before::Preview, "preview: playing"},
    {WindowControl::PreviewPauseButton, Before::Playing, "preview: paused"},
    {WindowControl::PreviewStopButton, Before::Playing, "preview: paused, stopped"},
    {WindowControl::MuteButton, Before::Preview, "preview: muted"},
    {WindowControl::UnmuteButton, Before::Muted, "preview: unmuted"},
    {WindowControl::SnapshotButton, Before::Preview, "preview: 1 snapshot, GIF checked"},
    {WindowControl::SnapshotSettingsButton, Before::Preview, "preview: GIF checked"},
};

std::vector<Binding> Bindings() {
  std::vector<Binding> bindings;
  for (const CommandEffect& c : kCommandEffects)
    for (WindowControl control : WindowProbe::ControlsOf(c.command)) bindings.push_back({control, c.before, c.effect});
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
  void Press(WindowControl control) {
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
  Press(b.control);
  EXPECT_EQ(Observe().join('\n').toStdString(), b.effect) << ObjectName(b.control);
}

INSTANTIATE_TEST_SUITE_P(EveryControl, WindowCommands, ::testing::ValuesIn(Bindings()),
                         [](const ::testing::TestParamInfo<Binding>& info) {
                           return std::string(ObjectName(info.param.control));
                         });

// Every command of the table is pressed above.
TEST(WindowCommandTable, EveryCommandHasItsEffect) {
  for (const WindowCommand& row : orbanu::WindowCommands())
    EXPECT_TRUE(std::ranges::any_of(kCommandEffects, [&](const CommandEffect& c) { return c.command == row.id; }))
        << static_cast<int>(row.id);
}

// The controls the layout makes for each command: a table that bound one
// command to another's button would show that button's picture with the
// wrong command, which the presses above, reading the table, would not see.
TEST(WindowCommandTable, NamesTheControlsTheLayoutMadeForEachCommand) {
  using C = WindowControl;
  const std::pair<Command, std::vector<WindowControl>> kLayout[] = {
      {Command::AddFile, {C::AddFileItem, C::AddMenuFileItem}},
      {Command::AddFiles, {C::AddFilesItem, C::AddMenuFilesItem}},
      {Command::AddFolder, {C::AddFolderItem, C::AddMenuFolderItem}},
      {Command::Exit, {C::ExitItem}},
      {Command::MoveUp, {C::MoveUpItem, C::MoveUpButton}},
      {Command::MoveDown, {C::MoveDownItem, C::MoveDownButton}},
      {Command::Remove, {C::RemoveItem, C::RemoveToolButton, C::RemoveButton}},
      {Command::Clear, {C::ClearItem, C::ClearToolButton, C::ClearButton}},
      {Command::Rename, {C::RenameItem, C::HiddenRenameButton, C::RenameButton}},
      {Command::Start, {C::StartItem, C::StartButton}},
      {Command::Stop, {C::StopItem, C::StopButton}},
      {Command::Pause, {C::PauseItem, C::PauseButton}},
      {Command::Resume, {C::ResumeItem, C::ResumeButton}},
      {Command::Options, {C::OptionsItem, C::OptionsToolButton, C::FormatOptionsButton}},
      {Command::Skin, {C::SkinItem, C::SkinButton}},
      {Command::Help, {C::HelpItem}},
      {Command::WebSite, {C::WebSiteItem, C::WebSiteButton}},
      {Command::About, {C::AboutItem}},
  };
  for (const auto& [command, controls] : kLayout)
    EXPECT_EQ(WindowProbe::ControlsOf(command), controls) << static_cast<int>(command);
}

}  // namespace
}  // namespace orbanu
