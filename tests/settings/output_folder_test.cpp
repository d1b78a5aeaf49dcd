// Start-up's settings (first start, unwritable file), "浏览" and "打开".

#include <QDir>
#include <QCoreApplication>
#include <QFileInfo>

#include <optional>

#include "options_dialog/options_dialog.h"
#include "settings/output_folder.h"
#include "settings/skin_setting.h"
#include "settings/snapshot_settings.h"
#include "platform/desktop/folder_dialog.h"
#include "platform/ini/ini_file.h"
#include "settings_fixture.h"
#include "support/fake_engine.h"

namespace orbanu {
namespace {

class OutputFolderTest : public SettingsFixture {
 protected:
  // What start-up does with the settings file, in its order.
  void StartUp() {
    folder_ = ReadOutputFolder(*settings_);
    skin_ = ReadSkinIndex(*settings_);
    options_ = std::make_unique<OptionsDialog>(*settings_, engine_);
  }

  testing::FakeEngine engine_;
  QString folder_;
  std::optional<int> skin_;
  std::unique_ptr<OptionsDialog> options_;
};

TEST_F(OutputFolderTest, FirstStartWritesEveryKeyInOrder) {
  StartUp();
  const QString out = QDir::homePath() + QStringLiteral("/Orbanu视频软件/输出");
  EXPECT_EQ(QString::fromUtf8(IniContent()),
            QStringLiteral("[OutPath]\nOutPath=") + out +
                QStringLiteral("\n[Skin]\nSetSkin=0\n[Options]\nThread_Count=0\nAfter_Done=0\n"
                               "Thread_Priority=3\nOverwrite_File=1\nShow_Preview=0\n"));
  EXPECT_EQ(folder_, out);
  EXPECT_TRUE(QFileInfo(out).isDir());
  EXPECT_EQ(skin_, 0);
  EXPECT_FALSE(engine_.preview);
  EXPECT_TRUE(writeFailures_.isEmpty());
}

TEST_F(OutputFolderTest, UnwritableSettingsFileGivesDefaultsAndOneMessage) {
  // A folder where the file should be cannot be read nor written, even by root.
  ASSERT_TRUE(QDir().mkpath(IniPath()));
  StartUp();
  EXPECT_EQ(folder_, DefaultOutputFolder());
  EXPECT_TRUE(QFileInfo(folder_).isDir());
  EXPECT_EQ(skin_, 0);
  EXPECT_EQ(options_->ThreadCount(), 1);
  // The controls show the defaults: the thread-count box on its first item.
  EXPECT_EQ(options_->Values(), (OptionsValues{1, 0, 3, 1, false}));
  EXPECT_EQ(writeFailures_, QStringList{IniPath()});
  // Later writes fail as quietly.
  options_->Confirm();
  StoreSkinIndex(*settings_, 3);
  EXPECT_EQ(writeFailures_, QStringList{IniPath()});
}

TEST_F(OutputFolderTest, NonNumericSkinKeepsTheCurrentSkin) {
  PutIni("[OutPath]\nOutPath=" + Path("out").toUtf8() + "\n[Skin]\nSetSkin=blue\n");
  StartUp();
  EXPECT_EQ(skin_, std::nullopt);
  EXPECT_EQ(IniFile(IniPath()).ReadString("Skin", "SetSkin", "Error"), "blue");
  EXPECT_TRUE(writeFailures_.isEmpty());
}

TEST_F(OutputFolderTest, BrowseConfirmedStoresTheFolder) {
  PutIni("[OutPath]\nOutPath=/old\n");
  ASSERT_TRUE(EnsureFolder(Path("chosen")));
  FolderDialog dialog(desktop_, QStringLiteral("选择输出目录"));
  desktop_.folderAnswers.push_back(Path("chosen"));
  EXPECT_EQ(BrowseOutputFolder(dialog, *settings_, nullptr), Path("chosen"));
  EXPECT_EQ(IniContent(), "[OutPath]\nOutPath=" + Path("chosen").toUtf8() + "\n");
  EXPECT_EQ(desktop_.calls, QStringList{QStringLiteral("SelectFolder 选择输出目录 | ")});
}

TEST_F(OutputFolderTest, BrowseCancelledOrGoneChangesNothing) {
  const QByteArray before = "[OutPath]\nOutPath=/old\n";
  PutIni(before);
  FolderDialog dialog(desktop_, QStringLiteral("选择输出目录"));
  desktop_.folderAnswers = {std::nullopt, Path("not-there")};
  EXPECT_EQ(BrowseOutputFolder(dialog, *settings_, nullptr), std::nullopt);
  EXPECT_EQ(BrowseOutputFolder(dialog, *settings_, nullptr), std::nullopt);
  EXPECT_EQ(IniContent(), before);
}

TEST_F(OutputFolderTest, TheSharedDialogOpensOnTheFolderLastConfirmed) {
  // The snapshot folder's command confirms first, then "浏览" opens there; a
  // cancel does not move it.
  FolderDialog dialog(desktop_, QStringLiteral("选择输出目录"));
  ASSERT_TRUE(EnsureFolder(Path("snaps")));
  desktop_.folderAnswers = {Path("snaps"), std::nullopt, std::nullopt};
  const auto snaps = dialog.Execute(nullptr);
  ASSERT_TRUE(snaps);
  StoreSnapshotFolder(*settings_, *snaps);
  BrowseOutputFolder(dialog, *settings_, nullptr);
  BrowseOutputFolder(dialog, *settings_, nullptr);
  const QString atSnaps = QStringLiteral("SelectFolder 选择输出目录 | ") + Path("snaps");
  EXPECT_EQ(desktop_.calls,
            (QStringList{QStringLiteral("SelectFolder 选择输出目录 | "), atSnaps, atSnaps}));
}

// A folder gone since it was chosen is made again and opened, as a run makes
// it; one that cannot be made is told with why, later, as the opener tells
// its failures. No opening goes without a word.
TEST_F(OutputFolderTest, OpenMakesAMissingFolderAgainOrSaysWhy) {
  ASSERT_TRUE(EnsureFolder(Path("out")));
  QFile file(Path("file.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const struct {
    QString folder;
    bool opened;
    QString why;  // told when not opened
  } cases[] = {
      {Path("out"), true, {}},
      {Path("deleted/again"), true, {}},
      {Path("file.txt"), false, "文件夹已不存在，且无法重建（路径中有一项不是文件夹）"},
      {Path("file.txt/sub"), false, "文件夹已不存在，且无法重建（路径中有一项不是文件夹）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder.toStdString());
    desktop_.calls.clear();
    QObject receiver;
    std::optional<QString> told;
    OpenOutputFolder(desktop_, c.folder, {&receiver, [&](const QString& why) { told = why; }});
    EXPECT_FALSE(told) << "told later";
    QCoreApplication::processEvents();
    EXPECT_EQ(desktop_.calls, c.opened ? QStringList{"OpenFolder " + c.folder} : QStringList{});
    EXPECT_EQ(QFileInfo(c.folder).isDir(), c.opened);
    EXPECT_EQ(told.value_or("<nothing>"), c.opened ? "<nothing>" : c.why);
  }
}

TEST_F(OutputFolderTest, StoreWritesOnlyAnExistingFolder) {
  StoreOutputFolder(*settings_, Path("missing"));
  EXPECT_EQ(IniContent(), "<missing>");
  ASSERT_TRUE(EnsureFolder(Path("out")));
  StoreOutputFolder(*settings_, Path("out"));
  EXPECT_EQ(IniContent(), "[OutPath]\nOutPath=" + Path("out").toUtf8() + "\n");
}

}  // namespace
}  // namespace orbanu
