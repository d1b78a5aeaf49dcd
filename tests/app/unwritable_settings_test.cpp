// A settings file that cannot be written, as for a user running a build of
// root's: the one message says which settings the program uses.

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "main_window_fixture.h"
#include "preview/snapshot_menu.h"
#include "support/colour_bands.h"

namespace orbanu {
namespace {

// The program folder bound read-only over itself: nothing in it can be
// written, also by root.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const QString& folder) : path_(folder.toLocal8Bit()) {
    mounted_ = ::mount(path_.constData(), path_.constData(), nullptr, MS_BIND, nullptr) == 0;
    if (mounted_) readOnly_ = ::mount(nullptr, path_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    if (!readOnly_) why_ = std::strerror(errno);
  }
  ~ReadOnlyFolder() {
    if (mounted_) ::umount2(path_.constData(), MNT_DETACH);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  bool ReadOnly() const { return readOnly_; }
  const char* Why() const { return why_; }

 private:
  QByteArray path_;
  bool mounted_ = false;
  bool readOnly_ = false;
  const char* why_ = "";
};

struct Case {
  const char* name;
  bool stored;  // a file with values is there; else none is, nor can be made
};

class UnwritableSettingsTest : public MainWindowFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(UnwritableSettingsTest, TheMessageSaysWhichSettingsAreUsed) {
  const QString stored = Path("stored out");
  if (GetParam().stored) {
    ASSERT_TRUE(QDir().mkpath(stored));
    PutIni(QByteArray("[OutPath]\nOutPath=") + stored.toUtf8() + "\n[Skin]\nSetSkin=7\n");
  }
  const QByteArray before = IniContent();
  const ReadOnlyFolder readOnly(ProgramFolder());
  if (!readOnly.ReadOnly()) GTEST_SKIP() << "cannot bind the program folder read-only: " << readOnly.Why();

  MainWindow& window = Create();
  const WindowProbe probe(window);
  EXPECT_EQ(probe.OutputFolderEdit()->text(), GetParam().stored ? stored : DefaultOut());
  EXPECT_EQ(skins_.SkinIndex(), GetParam().stored ? 7 : 0);
  // A change: used now, not kept.
  const QString chosen = Path("chosen");
  ASSERT_TRUE(QDir().mkpath(chosen));
  desktop_.folderAnswers = {chosen};
  probe.OutputFolderBrowseButton()->click();
  EXPECT_EQ(window.Tabs().Outputs().Folder(), chosen);

  // The snapshot menu's choices hold as well: the type, which the settings
  // button reads again, and the folder, which "打开快照目录" opens.
  SnapshotMenu& menu = *probe.Preview().Controller().Snapshots();
  menu.pngItem->trigger();
  probe.Press(WindowControl::SnapshotSettingsButton);
  EXPECT_EQ(menu.CheckedType(), "PNG");
  const QString shots = Path("shots");
  ASSERT_TRUE(QDir().mkpath(shots));
  desktop_.folderAnswers = {shots};
  menu.chooseFolderItem->trigger();
  desktop_.calls.clear();
  menu.openFolderItem->trigger();
  EXPECT_EQ(desktop_.calls, QStringList{"OpenFolder " + shots});
  // The next snapshot is of that type, in that folder.
  JobRow row;
  row.caption = QString::fromStdString(test::ColourBandsClip());
  probe.Jobs().Rows().Append(row);
  probe.Jobs().Rows().SetSelectedRow(0);
  probe.Press(WindowControl::SnapshotButton);
  EXPECT_EQ(QDir(shots).entryList(QDir::Files), QStringList{"bands-va_1.png"});
  EXPECT_EQ(IniContent(), before);

  ASSERT_EQ(desktop_.boxes.size(), 1u) << desktop_.boxes.back().text.toStdString();
  const QString uses = GetParam().stored ? "本次运行使用其中保存的设置" : "本次运行使用默认设置";
  EXPECT_EQ(desktop_.boxes[0].text,
            "无法写入设置文件“" + IniPath() + "”。" + uses + "；设置的更改在本次运行中有效，但不会被保存。");
}

INSTANTIATE_TEST_SUITE_P(Files, UnwritableSettingsTest,
                         ::testing::Values(Case{"Stored", true}, Case{"None", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu
