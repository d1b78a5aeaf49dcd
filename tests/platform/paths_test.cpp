/*
 * Checks the path helpers: joining a folder and a name, splitting a path at its last slash, which
 * folder values count as usable, the default and program folders, creating folders, and turning
 * raw file-name bytes into text and back. Most tests are tables of cases fed straight to one
 * helper. The program folder is global state: the test that redirects it resets it before it ends,
 * so later tests see the real folder again.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <string>

namespace orbanu {
namespace {

// Exactly one slash joins the parts. For example, "/a/" + "b" gives "/a/b" with no doubled slash.
// An empty folder leaves the name as it is, and a backslash is kept as plain text rather than read
// as a separator.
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

// Only '/' splits. "/a/c:\d.avi" gives the name "c:\d.avi" and the folder "/a". A path with no
// slash has an empty folder, and a trailing slash gives an empty name.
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

// Only an absolute value is usable; relative, drive-letter, tilde and empty values are all
// refused.
TEST(PathsTest, OnlyAbsoluteFolderValuesCount) {
  EXPECT_TRUE(IsUsableFolderValue("/home/u/out"));
  for (const QString& value : {QString("out"), QString("C:\\Orbanu视频软件\\输出"), QString("~/x"), QString()}) {
    EXPECT_FALSE(IsUsableFolderValue(value)) << value.toStdString();
  }
}

// The two defaults are compared as exact strings, so no trailing slash may be added.
TEST(PathsTest, DefaultFoldersLieUnderHome) {
  EXPECT_EQ(DefaultOutputFolder(), QDir::homePath() + QStringLiteral("/Orbanu视频软件/输出"));
  EXPECT_EQ(DefaultSnapshotFolder(), QDir::homePath() + QStringLiteral("/Orbanu视频软件/快照"));
}

// Redirecting changes the folder that ProgramFile joins onto, and the trailing slash given here is
// not doubled. Resetting brings back the folder found at start.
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
  // A second call on a folder that already exists still reports success.
  EXPECT_TRUE(EnsureFolder(deep));
  // A file in the way: the folder cannot be made.
  QFile file(dir.filePath("f"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_FALSE(EnsureFolder(dir.filePath("f/sub")));
}

// PathText must be reversible for any byte string, invalid UTF-8 included, so a name read from
// disk goes back to the file system unchanged.
TEST(PathsTest, NamesKeepTheirBytesUtf8OrNot) {
  const std::string cases[] = {
      "/tmp/plain.mkv", "/tmp/中文 名.mp4", "/tmp/b\xff\xfe.mkv", "/tmp/\xc3(\xe2\x82.avi",
      "/tmp/\xed\xa0\x80 surrogate, \xc0\xaf overlong, \xf4\x90\x80\x80 too high", "/tmp/😀 \x80",
  };
  for (const std::string& bytes : cases) {
    const QString text = PathText(bytes);
    EXPECT_EQ(PathBytes(text), bytes) << bytes;
    // substr(5) drops the "/tmp/" prefix, so the name part alone must also keep its exact bytes.
    EXPECT_EQ(PathBytes(FileNamePart(text)), bytes.substr(5)) << bytes;
    // UTF-8 names read as UTF-8 both ways.
    if (QString::fromUtf8(bytes).toUtf8().toStdString() == bytes) {
      EXPECT_EQ(text, QString::fromUtf8(bytes)) << bytes;
    }
  }
}

// A name that is not valid UTF-8 must still create a folder named with exactly those bytes;
// std::filesystem checks it without going through Qt's decoding.
TEST(PathsTest, EnsureFolderMakesTheFolderOfTheBytes) {
  QTemporaryDir dir;
  const std::string bytes = dir.filePath("out").toStdString() + "\xff\xfe";
  EXPECT_TRUE(EnsureFolder(PathText(bytes)));
  EXPECT_TRUE(IsFolder(PathText(bytes)));
  EXPECT_TRUE(std::filesystem::is_directory(bytes));
  // That one folder and no other (Qt would name it otherwise).
  const auto entries = std::distance(std::filesystem::directory_iterator(dir.path().toStdString()), {});
  EXPECT_EQ(entries, 1);
  std::filesystem::remove_all(bytes);  // a name Qt cannot remove
}

}  // namespace
}  // namespace orbanu
