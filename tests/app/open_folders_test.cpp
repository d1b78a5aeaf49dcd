// "打开" on the tab "输出目录" and "打开快照目录" when their folder is gone:
// each makes it again and opens it, or says in a box why it cannot.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include "main_window_fixture.h"
#include "preview/snapshot_menu.h"
#include "settings/snapshot_settings.h"

namespace orbanu {
namespace {

class OpenFoldersTest : public MainWindowFixture {
 protected:
  // The button or menu item that opens each folder, pressed as a user does.
  struct Opening {
    const char* name;
    QString folder;
    const char* what;  // as the box names it
    std::function<void(const WindowProbe&)> press;
  };
  std::vector<Opening> Openings() const {
    return {
        {"打开", DefaultOut(), "输出文件夹", [](const WindowProbe& probe) { probe.OutputFolderOpenButton()->click(); }},
        {"打开快照目录", DefaultSnapshotFolder(), "快照文件夹",
         [](const WindowProbe& probe) { probe.Preview().Controller().Snapshots()->openFolderItem->trigger(); }},
    };
  }
};

TEST_F(OpenFoldersTest, AFolderGoneIsMadeAgainAndOpened) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  for (const Opening& o : Openings()) {
    SCOPED_TRACE(o.name);
    ASSERT_TRUE(QDir(o.folder).exists() || QDir().mkpath(o.folder));
    ASSERT_TRUE(QDir().rename(o.folder, o.folder + ".moved"));
    desktop_.calls.clear();
    o.press(probe);
    QCoreApplication::processEvents();
    EXPECT_EQ(desktop_.calls, QStringList{"OpenFolder " + o.folder});
    EXPECT_TRUE(QDir(o.folder).exists());
    EXPECT_TRUE(desktop_.boxes.empty());
  }
}

TEST_F(OpenFoldersTest, AFolderThatCannotBeMadeAgainIsToldInABox) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  for (const Opening& o : Openings()) ASSERT_TRUE(QDir(o.folder).exists() || QDir().mkpath(o.folder));
  // A file where both folders' parent was.
  const QString parent = QDir::homePath() + "/Orbanu视频软件";
  ASSERT_TRUE(QDir(parent).removeRecursively());
  QFile blocker(parent);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  for (const Opening& o : Openings()) {
    SCOPED_TRACE(o.name);
    desktop_.calls.clear();
    desktop_.boxes.clear();
    o.press(probe);
    QCoreApplication::processEvents();
    EXPECT_TRUE(desktop_.calls.filter("OpenFolder").isEmpty());
    ASSERT_EQ(desktop_.boxes.size(), 1u);
    EXPECT_EQ(desktop_.boxes[0].kind, "warning");
    EXPECT_EQ(desktop_.boxes[0].text, QString("无法打开") + o.what + "“" + o.folder +
                                          "”：文件夹已不存在，且无法重建（路径中有一项不是文件夹）");
  }
}

}  // namespace
}  // namespace orbanu
