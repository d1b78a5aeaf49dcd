/*
 * Checks IniFile's reading and writing against settings files that each test puts down byte for
 * byte in its own temporary folder. Reads match section and key names without regard to case, trim
 * values, take off one pair of like quotes and let the first match win, while a missing file, a
 * folder or a pipe gives the fallback. Writes change a key in place or add it at the end of its
 * section or of the file, keep every other byte, line ending and comment, and refuse text that
 * would not read back. Other tests show that one IniFile object sees every outside change, opens a
 * large unchanged file once, and agrees with a fresh reader after its own writes.
 */
#include "platform/ini/ini_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "support/file_opens.h"

namespace orbanu {
namespace {

// Each test gets its own temporary folder, and Put and Content always work on option.ini inside
// it.
class IniFileTest : public ::testing::Test {
 protected:
  QString PathOf(const QString& name) const { return dir_.filePath(name); }

  // Opening with WriteOnly empties an existing file, so after Put the file holds exactly
  // `content`.
  void Put(const QByteArray& content) {
    QFile file(PathOf("option.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  // "<missing>" matches the marker WriteCase uses for "no file", so a row can expect the file's
  // absence.
  QByteArray Content() const {
    QFile file(PathOf("option.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  QTemporaryDir dir_;
};

struct ReadCase {
  const char* name;
  QByteArray content;
  const char* section;
  const char* key;
  QString expected;
};

// With "Error" as the fallback, the rows expecting Error are lookups that must find nothing.
// Trimming comes before quote removal: `k=" /x/a " ` trims to `" /x/a "`, and taking off the pair
// gives ` /x/a `, inner spaces kept.
TEST_F(IniFileTest, ReadsWithTheProfileStringRules) {
  const ReadCase cases[] = {
      {"exact", "[Skin]\nSetSkin=3\n", "Skin", "SetSkin", "3"},
      {"section case", "[skin]\nSetSkin=3\n", "SKIN", "SetSkin", "3"},
      {"key case", "[Skin]\nsetskin=3\n", "Skin", "SETSKIN", "3"},
      {"value trimmed", "[Skin]\nSetSkin =   3 \t\n", "Skin", "SetSkin", "3"},
      {"header blanks", "  [ Skin ]  \n  SetSkin=3\n", "Skin", "SetSkin", "3"},
      {"crlf", "[Skin]\r\nSetSkin=3\r\n", "Skin", "SetSkin", "3"},
      {"bom", "\xEF\xBB\xBF[Skin]\nSetSkin=3\n", "Skin", "SetSkin", "3"},
      {"utf8 value", "[OutPath]\nOutPath=/home/u/Orbanu视频软件/输出\n", "OutPath", "OutPath",
       QStringLiteral("/home/u/Orbanu视频软件/输出")},
      {"equals in value", "[A]\nk=a=b\n", "A", "k", "a=b"},
      {"empty value", "[A]\nk=\n", "A", "k", ""},
      {"first of two", "[A]\nk=1\nk=2\n", "A", "k", "1"},
      {"key of other section", "[A]\nk=1\n[B]\nx=2\n", "B", "k", "Error"},
      {"key before any section", "k=1\n[A]\n", "A", "k", "Error"},
      {"missing section", "[A]\nk=1\n", "Z", "k", "Error"},
      {"line without equals", "[A]\nk\n", "A", "k", "Error"},
      {"no final newline", "[A]\nk=1", "A", "k", "1"},
      {"garbage around", "\xff\xfe\x01\n[A]\n\x80\x81\nk=1\n", "A", "k", "1"},
      {"double quotes taken off", "[A]\nk=\" /x/a \" \n", "A", "k", " /x/a "},
      {"single quotes taken off", "[A]\nk='/x/a '\n", "A", "k", "/x/a "},
      {"unlike quotes kept", "[A]\nk=\"/x/a'\n", "A", "k", "\"/x/a'"},
      {"one quote kept", "[A]\nk=\"\n", "A", "k", "\""},
      {"inner quotes kept", "[A]\nk=/x/\"a\"\n", "A", "k", "/x/\"a\""},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Put(c.content);
    // A fresh IniFile for each row, so nothing parsed in one row carries over to the next.
    EXPECT_EQ(IniFile(PathOf("option.ini")).ReadString(c.section, c.key, "Error"), c.expected);
  }
}

TEST_F(IniFileTest, MissingOrUnreadableFileGivesTheFallback) {
  EXPECT_EQ(IniFile(PathOf("option.ini")).ReadString("A", "k", "Error"), "Error");
  // A folder named like the file must read as missing, not as an error.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.ini"));
  EXPECT_EQ(IniFile(PathOf("folder.ini")).ReadString("A", "k", "Error"), "Error");
}

struct WriteCase {
  const char* name;
  QByteArray before;  // "<missing>": no file
  const char* section;
  const char* key;
  QString value;
  QByteArray after;
};

// A new key goes after the last key line of its section, ahead of the blank line that ends it:
// "[A]\nk=1\n\n[B]" gains n=5 before the blank line. New lines take the file's own ending. A
// missing final newline stays missing on an in-place change, but an added line brings one before
// and after it: "[A]\nk=1" becomes "[A]\nk=1\nn=2\n". In "existing key in place", "a"/"K" finds
// [A]'s k, and [B]'s k=9 is left alone.
TEST_F(IniFileTest, WritesInPlaceOrAtTheEndAndKeepsOtherLines) {
  const WriteCase cases[] = {
      {"creates the file", "<missing>", "OutPath", "OutPath", "/o", "[OutPath]\nOutPath=/o\n"},
      {"new section at the end", "[A]\nk=1\n\n[B]\nx=2\n", "C", "y", "3",
       "[A]\nk=1\n\n[B]\nx=2\n[C]\ny=3\n"},
      {"new key at the end of its section", "[A]\nk=1\n\n[B]\nx=2\n", "A", "n", "5",
       "[A]\nk=1\nn=5\n\n[B]\nx=2\n"},
      {"existing key in place", "[A]\nk=1\nm=2\n[B]\nk=9\n", "a", "K", "7",
       "[A]\nk=7\nm=2\n[B]\nk=9\n"},
      {"comments and strays kept", "; note\n[A]\n; about k\nk=1\nstray\n", "A", "k", "2",
       "; note\n[A]\n; about k\nk=2\nstray\n"},
      {"crlf file stays crlf", "[A]\r\nk=1\r\n", "A", "n", "2", "[A]\r\nk=1\r\nn=2\r\n"},
      {"empty section gets its key", "[A]\n[B]\nx=1\n", "A", "k", "1", "[A]\nk=1\n[B]\nx=1\n"},
      {"file without final newline", "[A]\nk=1", "A", "k", "2", "[A]\nk=2"},
      {"crlf file without final newline", "[A]\r\nk=1", "A", "k", "2", "[A]\r\nk=2"},
      {"key after a last line without newline", "[A]\nk=1", "A", "n", "2", "[A]\nk=1\nn=2\n"},
      {"crlf key after a last line without newline", "[A]\r\nk=1", "A", "n", "2",
       "[A]\r\nk=1\r\nn=2\r\n"},
      {"crlf section after a last line without newline", "[A]\r\nk=1", "B", "x", "1",
       "[A]\r\nk=1\r\n[B]\r\nx=1\r\n"},
      {"unicode value", "[A]\n", "A", "k", QStringLiteral("快照"), "[A]\nk=快照\n"},
      {"other bytes kept", "\xff\xfe\n[A]\nk=1\n", "A", "k", "2", "\xff\xfe\n[A]\nk=2\n"},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing the file first lets the "<missing>" rows start with no file at all.
    QFile::remove(PathOf("option.ini"));
    if (c.before != "<missing>") Put(c.before);
    EXPECT_TRUE(IniFile(PathOf("option.ini")).WriteString(c.section, c.key, c.value));
    EXPECT_EQ(Content(), c.after);
  }
}

// The same object must see a change made by Put behind its back, and then one made by a second
// IniFile.
TEST_F(IniFileTest, EveryReadSeesTheFileAsItIsNow) {
  IniFile ini(PathOf("option.ini"));
  ASSERT_TRUE(ini.WriteString("A", "k", "1"));
  Put("[A]\nk=changed elsewhere\n");
  EXPECT_EQ(ini.ReadString("A", "k", "Error"), "changed elsewhere");
  ASSERT_TRUE(IniFile(PathOf("option.ini")).WriteString("A", "k", "2"));
  EXPECT_EQ(ini.ReadString("A", "k", "Error"), "2");
}

// A file as a program finds it at start-up: written a while ago. A file
// changed within the clock's last tick is read again, as it may change
// again with the same times.
void LetTheClockMoveOn() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }

// 200 sections of 20 keys each. The reads take every 7th section and every 3rd key, 29 by 7
// lookups, with lower-case section and upper-case key names, so matching that ignores case must
// also work on what was read once. For example, s=7, k=3 asks "s7"/"K3" and expects 703.
TEST_F(IniFileTest, ALargeFileIsReadOnceForManyValues) {
  QByteArray content;
  for (int s = 0; s < 200; ++s) {
    content += "[S" + QByteArray::number(s) + "]\n";
    for (int k = 0; k < 20; ++k)
      content += "k" + QByteArray::number(k) + "=" + QByteArray::number(s * 100 + k) + "\n";
  }
  Put(content);
  // Without this pause the file would still be inside the clock's last tick, and each read would
  // open it again.
  LetTheClockMoveOn();
  // The watch begins after Put, so only the reader's own opens can be counted.
  FileOpens opens(PathOf("option.ini").toStdString());
  ASSERT_TRUE(opens.Watching());
  IniFile ini(PathOf("option.ini"));
  for (int s = 0; s < 200; s += 7)
    for (int k = 0; k < 20; k += 3)
      ASSERT_EQ(ini.ReadString(QString("s%1").arg(s), QString("K%1").arg(k), "Error"), QString::number(s * 100 + k));
  EXPECT_EQ(ini.ReadString("S5", "none", "Error"), "Error");
  EXPECT_EQ(ini.ReadString("none", "k1", "Error"), "Error");
  EXPECT_EQ(opens.Count(), 1);
}

struct ChangeCase {
  const char* name;
  // Changes the file behind the reader's back; the file held "[A]\nk=1\n".
  std::function<void(const std::string& path)> change;
  QString expected;
};

// Sets the file's modification time back to `before`, as a writer that
// keeps the times would.
void KeepTimes(const std::string& path, const struct stat& before) {
  // utimensat takes the access time first and then the modification time; flags 0 follows a
  // symlink.
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

void Overwrite(const std::string& path, const QByteArray& content) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(content);
}

// Each row changes the file in a way that a check of size and time alone could miss or mistake:
// same size with the times put back, same size by rename to a new file, growth, emptying, removal,
// and a folder in its place.
TEST_F(IniFileTest, EveryChangeByAnotherWriterIsSeen) {
  const ChangeCase cases[] = {
      {"same size in place, same times",
       [](const std::string& path) {
         struct stat before{};
         ASSERT_EQ(stat(path.c_str(), &before), 0);
         Overwrite(path, "[A]\nk=2\n");
         KeepTimes(path, before);
       },
       "2"},
      {"same size replaced, same times",
       [](const std::string& path) {
         struct stat before{};
         ASSERT_EQ(stat(path.c_str(), &before), 0);
         Overwrite(path + ".new", "[A]\nk=3\n");
         KeepTimes(path + ".new", before);
         // rename replaces the file in one step, so the reader finds a different file with the old
         // size and times.
         ASSERT_EQ(rename((path + ".new").c_str(), path.c_str()), 0);
       },
       "3"},
      {"grown", [](const std::string& path) { Overwrite(path, "[A]\nk=longer\n"); }, "longer"},
      {"emptied", [](const std::string& path) { Overwrite(path, ""); }, "Error"},
      {"removed", [](const std::string& path) { ASSERT_EQ(unlink(path.c_str()), 0); }, "Error"},
      {"a folder in its place",
       [](const std::string& path) {
         ASSERT_EQ(unlink(path.c_str()), 0);
         ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
       },
       "Error"},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // removeRecursively clears a folder left by the previous row, and QFile::remove clears a plain
    // file.
    QDir(PathOf("option.ini")).removeRecursively();
    QFile::remove(PathOf("option.ini"));
    Put("[A]\nk=1\n");
    // The pause makes the first read one that may be kept, so the read after the change has to
    // notice the change.
    LetTheClockMoveOn();
    IniFile ini(PathOf("option.ini"));
    ASSERT_EQ(ini.ReadString("A", "k", "Error"), "1");
    c.change(PathOf("option.ini").toStdString());
    EXPECT_EQ(ini.ReadString("A", "k", "Error"), c.expected);
  }
}

TEST_F(IniFileTest, FailedWritesAreReportedAndChangeNothing) {
  // A folder standing where the file should be, and a missing folder: no
  // write can succeed there, not even for root.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("option.ini"));
  EXPECT_FALSE(IniFile(PathOf("option.ini")).WriteString("A", "k", "1"));
  EXPECT_FALSE(IniFile(PathOf("gone/option.ini")).WriteString("A", "k", "1"));
  // A write into a missing folder must fail without making the folder.
  EXPECT_FALSE(QFile::exists(PathOf("gone")));
}

TEST_F(IniFileTest, ALinkedFileIsWrittenThroughItsLink) {
  Put("[A]\nk=1\n");
  ASSERT_TRUE(QFile::link(PathOf("option.ini"), PathOf("link.ini")));
  EXPECT_TRUE(IniFile(PathOf("link.ini")).WriteString("A", "k", "2"));
  // The link stays a link, and the file it points to gets the change.
  EXPECT_TRUE(QFileInfo(PathOf("link.ini")).isSymLink());
  EXPECT_EQ(Content(), "[A]\nk=2\n");
}

TEST_F(IniFileTest, APipeInThePlaceOfTheFileIsNeitherReadNorWritten) {
  // Opening a pipe for reading would wait for a writer for ever.
  ASSERT_EQ(mkfifo(PathOf("option.ini").toLocal8Bit().constData(), 0600), 0);
  IniFile ini(PathOf("option.ini"));
  EXPECT_EQ(ini.ReadString("A", "k", "Error"), "Error");
  EXPECT_FALSE(ini.WriteString("A", "k", "1"));
  // The failed write must not put a regular file in the pipe's place.
  EXPECT_FALSE(QFileInfo(PathOf("option.ini")).isFile());
}

// A newline in a value would start a section of its own, an '=' in a key would split the line at
// another point, and a ']' in a section name would end the header early; each is refused and the
// file keeps every byte.
TEST_F(IniFileTest, RefusesWhatWouldNotReadBack) {
  Put("[A]\nk=1\n");
  IniFile ini(PathOf("option.ini"));
  EXPECT_FALSE(ini.WriteString("A", "k", "1\n[B]"));
  EXPECT_FALSE(ini.WriteString("A", "k=x", "1"));
  EXPECT_FALSE(ini.WriteString("A]", "k", "1"));
  EXPECT_EQ(Content(), "[A]\nk=1\n");
}

// A value that the reading would change (spaces at an end, its own pair of
// quotes) is written quoted, and reads back as it was, also to a fresh
// reader; any other value is written as it is.
TEST_F(IniFileTest, EveryValueReadsBackAsWritten) {
  // A value is quoted only when reading would change it. `"/x/a"` is written as `k=""/x/a""`, and
  // reading takes off the outer pair; `/x/a"` has no opening quote, so it reads back as it is and
  // is written bare.
  const struct {
    QString value;
    QByteArray line;
  } cases[] = {
      {"/x/Videos ", "k=\"/x/Videos \""},
      {" /x/Videos", "k=\" /x/Videos\""},
      {"/x/Videos\t", "k=\"/x/Videos\t\""},
      {"\"/x/a\"", "k=\"\"/x/a\"\""},
      {"'a'", "k=\"'a'\""},
      {"/x/a\"", "k=/x/a\""},
      {"/x/Videos", "k=/x/Videos"},
      {"", "k="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.toStdString());
    Put("[A]\nk=1\n");
    IniFile ini(PathOf("option.ini"));
    ASSERT_TRUE(ini.WriteString("A", "k", c.value));  // in place
    ASSERT_TRUE(ini.WriteString("A", "n", c.value));  // a new key
    EXPECT_EQ(ini.ReadString("A", "k", "Error"), c.value);
    EXPECT_EQ(ini.ReadString("A", "n", "Error"), c.value);
    EXPECT_EQ(IniFile(PathOf("option.ini")).ReadString("A", "k", "Error"), c.value);
    EXPECT_EQ(IniFile(PathOf("option.ini")).ReadString("A", "n", "Error"), c.value);
    // The in-place k line comes first and the new n line is added after it; mid(1) drops the "k"
    // so the same text serves for "n".
    EXPECT_EQ(Content(), "[A]\n" + c.line + "\nn" + c.line.mid(1) + "\n");
  }
}

TEST_F(IniFileTest, AValueThatIsNotUtf8KeepsItsBytes) {
  // A folder's name as the file system has it, read and written back.
  Put("[OutPath]\nOutPath=/home/u/out\xff\xfe\n[A]\nk=1\n");
  IniFile ini(PathOf("option.ini"));
  const QString folder = ini.ReadString("OutPath", "OutPath", "Error");
  // The QString from ReadString must carry the \xff\xfe bytes so that WriteString puts them back
  // unchanged.
  ASSERT_TRUE(ini.WriteString("A", "k", folder));
  EXPECT_EQ(Content(), "[OutPath]\nOutPath=/home/u/out\xff\xfe\n[A]\nk=/home/u/out\xff\xfe\n");
}

// Writes on one reader, each followed by reads of every key the test knows:
// the writer, which keeps what it parsed, must find what a reader that
// parses the file anew finds.
TEST_F(IniFileTest, AWriterFindsWhatAFreshReaderFinds) {
  struct Step {
    const char* section;
    const char* key;
    const char* value;
  };
  struct Case {
    const char* name;
    QByteArray before;
    std::vector<Step> steps;
  };
  QByteArray junk;
  // 167 is odd, so any 256 consecutive i give each byte value exactly once: the 4096 bytes hold
  // every byte 16 times, '[', ']', '=', CR and LF among them.
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 167 + 13) & 0xFF);
  const Case cases[] = {
      {"new sections after junk", junk, {{"Option", "a", "1"}, {"Option", "b", "2"}, {"Skin", "s", "3"},
                                         {"option", "A", "4"}, {"Option", "c", "5"}, {"SKIN", "t", "6"}}},
      {"a key into an earlier section moves the later ones",
       "[A]\nk=1\n\n[B]\nx=2\n[A]\nk=dup\n",
       {{"A", "n", "1"}, {"B", "y", "2"}, {"A", "m", "3"}, {"b", "X", "4"}, {"A", "k", "5"}}},
      {"duplicate keys and sections", "[A]\nk=1\nK=2\n[a]\nk=3\n",
       {{"A", "k", "9"}, {"a", "K", "8"}, {"A", "z", "7"}}},
      {"empty file", "", {{"A", "k", "1"}, {"B", "k", "2"}, {"A", "j", "3"}}},
      {"crlf and padded names", "[ A ]\r\n k = 1 \r\n", {{"A", "k", "2"}, {"A", "n", " 3 "}, {"C", "k", "4"}}},
  };
  // Case variants of names are listed so that the writer's kept view is also compared on matching
  // that ignores case.
  const QStringList sections{"A", "a", "B", "C", "Option", "Skin"};
  const QStringList keys{"a", "b", "c", "k", "K", "j", "m", "n", "s", "t", "x", "X", "y", "z"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put(c.before);
    IniFile writer(PathOf("option.ini"));
    for (const Step& step : c.steps) {
      SCOPED_TRACE(std::string(step.section) + "/" + step.key);
      ASSERT_TRUE(writer.WriteString(step.section, step.key, step.value));
      const IniFile fresh(PathOf("option.ini"));
      for (const QString& section : sections) {
        for (const QString& key : keys) {
          // Every known section and key is compared after every single step, so a difference shows
          // at the write that caused it.
          ASSERT_EQ(writer.ReadString(section, key, "Error"), fresh.ReadString(section, key, "Error"))
              << section.toStdString() << "/" << key.toStdString();
        }
      }
    }
    if (c.before == junk) {
      // The junk must stay untouched at the start, with the new sections only added after it.
      EXPECT_TRUE(Content().startsWith(junk));
    }
  }
}

}  // namespace
}  // namespace orbanu
