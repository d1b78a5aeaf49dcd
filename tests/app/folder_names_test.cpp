// Folders whose names end in a space, chosen on the window, are stored so
// that the next start reads the same folders: the output folder ("浏览") and
// the snapshot folder ("设置快照目录"); no folder of the trimmed name is made.

#include <QDir>
#include <QLineEdit>

#include "main_window_fixture.h"
#include "preview/snapshot_menu.h"

namespace orbanu {
namespace {

class FolderNamesTest : public MainWindowFixture {};

TEST_F(FolderNamesTest, AFolderNameEndingInASpaceReadsBackTheSame) {
  const QString output = Path("Videos ");
  const QString shots = Path(" shots ");
  ASSERT_TRUE(QDir().mkpath(output));
  ASSERT_TRUE(QDir().mkpath(shots));
  {
    MainWindow& window = Create();
    const WindowProbe probe(window);
    desktop_.folderAnswers = {output};
    probe.Press(WindowControl::OutputFolderBrowseButton);
    desktop_.folderAnswers = {shots};
    probe.Preview().Controller().Snapshots()->chooseFolderItem->trigger();
  }
  // The next start.
  MainWindow& window = Create();
  const WindowProbe probe(window);
  EXPECT_EQ(probe.OutputFolderEdit()->text(), output);
  EXPECT_EQ(window.Tabs().Outputs().Folder(), output);
  desktop_.calls.clear();
  probe.Preview().Controller().Snapshots()->openFolderItem->trigger();
  EXPECT_EQ(desktop_.calls, QStringList{"OpenFolder " + shots});
  EXPECT_FALSE(QFileInfo::exists(Path("Videos")));
  EXPECT_FALSE(QFileInfo::exists(Path("shots")));
  EXPECT_TRUE(desktop_.boxes.empty());
}

}  // namespace
}  // namespace orbanu
