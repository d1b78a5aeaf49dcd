#include "platform/paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace orbanu {
namespace {

TEST(PathsTest, JoinsWithOneSlash) {
  const struct {
    QString folder, name, joined;
  } cases[] = {
      {"/a", "b", "/a/b"},
      {"/a/", "b", "/a/b"},
      {"/a", "/b", "/a/b"},
      {"/", "option.ini", "/option.ini"},
      {"", "b", "b"},
      {"C:\\x", "y", "C:\\x/y"},
  };
  for (const auto& c : cases) EXPECT_EQ(JoinPath(c.folder, c.name), c.joined) << c.folder.toStdString();
}

TEST(PathsTest, FileNamePartFollowsTheLastSlashOnly) {
  const struct {
    QString path, name, folder;
  } cases[] = {
      {"/a/b.mp4", "b.mp4", "/a"},
      {"/a/c:\\d.avi", "c:\\d.avi", "/a"},
      {"plain.wav", "plain.wav", ""},
      {"/a/", "", "/a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileNamePart(c.path), c.name) << c.path.toStdString();
    EXPECT_EQ(FolderPart(c.path), c.folder) << c.path.toStdString();
  }
}

TEST(PathsTest, OnlyAbsoluteFolderValuesCount) {
  EXPECT_TRUE(IsUsableFolderValue("/home/u/out"));
  for (const QString& value : {QString("out"), QString("C:\\Orbanu视频软件\\输出"), QString("~/x"), QString()}) {
    EXPECT_FALSE(IsUsableFolderValue(value)) << value.toStdString();
  }
}

TEST(PathsTest, DefaultFoldersLieUnderHome) {
  EXPECT_EQ(DefaultOutputFolder(), QDir::homePath() + QStringLiteral("/Orbanu视频软件/输出"));
  EXPECT_EQ(DefaultSnapshotFolder(), QDir::homePath() + QStringLiteral("/Orbanu视频软件/快照"));
}

TEST(PathsTest, ProgramFolderCanBeRedirected) {
  const QString own = ProgramFolder();
  EXPECT_TRUE(QFileInfo(own).isDir());
  SetProgramFolder("/tmp/somewhere/");
  EXPECT_EQ(ProgramFile("option.ini"), "/tmp/somewhere/option.ini");
  ResetProgramFolder();
  EXPECT_EQ(ProgramFolder(), own);
}

TEST(PathsTest, EnsureFolderCreatesParents) {
  QTemporaryDir dir;
  const QString deep = dir.filePath("a/b/c");
  EXPECT_TRUE(EnsureFolder(deep));
  EXPECT_TRUE(QFileInfo(deep).isDir());
  EXPECT_TRUE(EnsureFolder(deep));
  // A file in the way: the folder cannot be made.
  QFile file(dir.filePath("f"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_FALSE(EnsureFolder(dir.filePath("f/sub")));
}

}  // namespace
}  // namespace orbanu
