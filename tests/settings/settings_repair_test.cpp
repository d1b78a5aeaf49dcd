// The reading convention of the settings file, key by key: what a reader
// gives for a missing, "Error", empty, unknown or valid value, and what it
// leaves in the file.

#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <functional>
#include <thread>

#include "settings/options_section.h"
#include "settings/output_folder.h"
#include "settings/skin_setting.h"
#include "settings/snapshot_settings.h"
#include "platform/ini/ini_file.h"
#include "settings_fixture.h"
#include "support/file_opens.h"

namespace orbanu {
namespace {

using Reader = std::function<QString(SettingsFile&)>;

// Each call builds a fresh OptionsSection, reads all five values and picks one by pointer to
// member, so every reader in the tables returns a QString; for example &OptionsValues::threadCount
// on "Thread_Count=4" gives "4".
QString Options(SettingsFile& s, int OptionsValues::*field) {
  return QString::number(OptionsSection(s).Read().*field);
}

// Every reader goes through the program's own reading code, so a read may also write a repaired
// value back, which the loop then checks in the file.
const Reader kThreadCount = [](SettingsFile& s) { return Options(s, &OptionsValues::threadCount); };
const Reader kAfterDone = [](SettingsFile& s) { return Options(s, &OptionsValues::afterDone); };
const Reader kPriority = [](SettingsFile& s) { return Options(s, &OptionsValues::threadPriority); };
const Reader kOverwrite = [](SettingsFile& s) { return Options(s, &OptionsValues::overwriteFile); };
// showPreview is a bool, so it is turned into "1" or "0" here instead of going through Options.
const Reader kPreview = [](SettingsFile& s) {
  return OptionsSection(s).Read().showPreview ? QStringLiteral("1") : QStringLiteral("0");
};
// ReadSkinIndex gives no value when it does not accept the stored text; "<keep>" stands for that
// case, meaning the current skin stays.
const Reader kSkin = [](SettingsFile& s) {
  const auto index = ReadSkinIndex(s);
  return index ? QString::number(*index) : QStringLiteral("<keep>");
};
const Reader kPicture = [](SettingsFile& s) { return ReadSnapshotPicture(s); };

// Serves both as the stored marker for "write no key line" and as the default handed to
// IniFile::ReadString, so a key still missing after a read would show up as "<absent>".
constexpr const char* kAbsent = "<absent>";

// One row per key and stored text: `result` is what the reader gives and `inFile` is what a
// separate IniFile then finds, which shows whether the read rewrote the value.
struct RepairCase {
  const char* name;
  const char* section;
  const char* key;
  const char* stored;  // kAbsent: no such line
  Reader read;
  QString result;
  QString inFile;      // what the file holds afterwards
};

class SettingsRepairTest : public SettingsFixture {};

TEST_F(SettingsRepairTest, MissingErrorEmptyAndUnknownValuesAreRepaired) {
  // Only canonical, in-range values are taken. "25" is above the accepted range and "04" is not in
  // plain form, so both become 0 and are written back. Picture names must match case exactly
  // ("png" gives BMP). An unusable skin is neither used nor overwritten.
  const RepairCase cases[] = {
      {"threads absent", "Options", "Thread_Count", kAbsent, kThreadCount, "0", "0"},
      {"threads Error", "Options", "Thread_Count", "Error", kThreadCount, "0", "0"},
      {"threads empty", "Options", "Thread_Count", "", kThreadCount, "0", "0"},
      {"threads 0 kept", "Options", "Thread_Count", "0", kThreadCount, "0", "0"},
      {"threads 4", "Options", "Thread_Count", "4", kThreadCount, "4", "4"},
      {"threads 19", "Options", "Thread_Count", "19", kThreadCount, "19", "19"},
      {"threads 25", "Options", "Thread_Count", "25", kThreadCount, "0", "0"},
      {"threads abc", "Options", "Thread_Count", "abc", kThreadCount, "0", "0"},
      {"threads 04", "Options", "Thread_Count", "04", kThreadCount, "0", "0"},
      {"after absent", "Options", "After_Done", kAbsent, kAfterDone, "0", "0"},
      {"after 2", "Options", "After_Done", "2", kAfterDone, "2", "2"},
      {"after 4", "Options", "After_Done", "4", kAfterDone, "0", "0"},
      {"priority absent", "Options", "Thread_Priority", kAbsent, kPriority, "3", "3"},
      {"priority 0", "Options", "Thread_Priority", "0", kPriority, "0", "0"},
      {"priority -1", "Options", "Thread_Priority", "-1", kPriority, "3", "3"},
      {"overwrite Error", "Options", "Overwrite_File", "Error", kOverwrite, "1", "1"},
      {"overwrite 0", "Options", "Overwrite_File", "0", kOverwrite, "0", "0"},
      {"overwrite 2", "Options", "Overwrite_File", "2", kOverwrite, "1", "1"},
      {"preview empty", "Options", "Show_Preview", "", kPreview, "0", "0"},
      {"preview 1", "Options", "Show_Preview", "1", kPreview, "1", "1"},
      {"preview yes", "Options", "Show_Preview", "yes", kPreview, "0", "0"},
      {"value trimmed", "Options", "Show_Preview", "  1  ", kPreview, "1", "1"},
      {"skin absent", "Skin", "SetSkin", kAbsent, kSkin, "0", "0"},
      {"skin Error", "Skin", "SetSkin", "Error", kSkin, "0", "0"},
      {"skin 10", "Skin", "SetSkin", "10", kSkin, "10", "10"},
      {"skin 11 stays in the file", "Skin", "SetSkin", "11", kSkin, "<keep>", "11"},
      {"skin -1 stays in the file", "Skin", "SetSkin", "-1", kSkin, "<keep>", "-1"},
      {"skin not a number", "Skin", "SetSkin", "abc", kSkin, "<keep>", "abc"},
      {"picture absent", "SnapShot", "Picture", kAbsent, kPicture, "BMP", "BMP"},
      {"picture PNG", "SnapShot", "Picture", "PNG", kPicture, "PNG", "PNG"},
      {"picture png", "SnapShot", "Picture", "png", kPicture, "BMP", "BMP"},
      {"picture TIFF", "SnapShot", "Picture", "TIFF", kPicture, "BMP", "BMP"},
  };
  // Each case rewrites the whole file with a single section, so no value from an earlier case can
  // leak into the next one.
  for (const RepairCase& c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray content = QByteArray("[") + c.section + "]\n";
    if (QByteArray(c.stored) != kAbsent) content += QByteArray(c.key) + "=" + c.stored + "\n";
    PutIni(content);
    EXPECT_EQ(c.read(*settings_), c.result);
    // A fresh IniFile reads the disk directly, apart from whatever SettingsFile holds, so this
    // checks what was really written.
    EXPECT_EQ(IniFile(IniPath()).ReadString(c.section, c.key, kAbsent), c.inFile);
  }
  // No repair in any case may trigger a reported write failure.
  EXPECT_TRUE(writeFailures_.isEmpty());
}

TEST_F(SettingsRepairTest, APresentValueIsNeverRewritten) {
  // Odd spacing and case survive a read that finds every value present.
  const QByteArray content =
      "[options]\nthread_count = 4\nAfter_Done=1\nThread_Priority=2\nOverwrite_File=0\n"
      "Show_Preview=1\n[skin]\nSETSKIN=5\n";
  // The section and key names differ in case from the readers' names, and one line has spaces
  // around "=". The reads must still match them.
  PutIni(content);
  const OptionsValues values = OptionsSection(*settings_).Read();
  EXPECT_EQ(values, (OptionsValues{4, 1, 2, 0, true}));
  EXPECT_EQ(ReadSkinIndex(*settings_), 5);
  // Compared byte for byte: a read that finds every value never writes, so spacing and case
  // survive.
  EXPECT_EQ(IniContent(), content);
}

// A large settings file is read once for all the values a start-up reads,
// and again when another writer changes it.
TEST_F(SettingsRepairTest, TheFileIsReadOncePerChange) {
  const QByteArray values =
      "[options]\nthread_count=4\nAfter_Done=1\nThread_Priority=2\nOverwrite_File=0\nShow_Preview=1\n"
      "[skin]\nSetSkin=5\n";
  // 1 << 20 bytes of padding (1,048,576 'x') make the file large.
  PutIni(values + "[padding]\n" + QByteArray(1 << 20, 'x') + "\n");
  // Written a while ago, as a file found at start-up is.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // FileOpens counts opens of the settings path. The assertion makes sure it really is watching,
  // so a count of 1 proves something.
  FileOpens opens(IniPath().toStdString());
  ASSERT_TRUE(opens.Watching());
  // Each pass reads all five options and the skin from two different readers, six reads in all,
  // thirty over the five passes.
  for (int pass = 0; pass < 5; ++pass) {
    EXPECT_EQ(OptionsSection(*settings_).Read(), (OptionsValues{4, 1, 2, 0, true}));
    EXPECT_EQ(ReadSkinIndex(*settings_), 5);
  }
  // A single open for all thirty reads shows that every reader shares one parsed copy of the file.
  EXPECT_EQ(opens.Count(), 1);

  QByteArray changed = IniContent();
  changed.replace("SetSkin=5", "SetSkin=7");
  // Another writer changes the file on disk, and the next read must see the new value rather than
  // the held copy.
  PutIni(changed);
  EXPECT_EQ(ReadSkinIndex(*settings_), 7);
}

struct FolderCase {
  const char* name;
  // The "@" marker lets a row name an absolute path inside this test's folder, because that path
  // is only known at run time.
  const char* stored;  // kAbsent, or a value; "@" stands for the test folder
  bool usesStored;
};

TEST_F(SettingsRepairTest, FolderValuesAreCreatedAndOnlyMissingOnesWrittenBack) {
  const FolderCase cases[] = {
      {"absent", kAbsent, false},
      {"empty", "", false},
      {"Error", "Error", false},
      {"relative counts as missing", "relative/out", false},
      {"windows path counts as missing", "C:\\Orbanu视频软件\\输出", false},
      {"existing folder", "@/kept", true},
      {"folder not there yet", "@/new/deep/out", true},
  };
  // Each key names its reader and the folder under home that the reader falls back to when the
  // stored value cannot be used.
  struct Key {
    const char* section;
    const char* key;
    std::function<QString(SettingsFile&)> read;
    QString fallback;
  };
  const Key keys[] = {
      {"OutPath", "OutPath", ReadOutputFolder, QDir::homePath() + QStringLiteral("/Orbanu视频软件/输出")},
      {"SnapShot", "Dir", ReadSnapshotFolder, QDir::homePath() + QStringLiteral("/Orbanu视频软件/快照")},
  };
  ASSERT_TRUE(EnsureFolder(Path("kept")));
  for (const Key& key : keys) {
    for (const FolderCase& c : cases) {
      SCOPED_TRACE(std::string(key.section) + ": " + c.name);
      // Only ever the test's own home folder.
      ASSERT_TRUE(QDir::homePath().startsWith(dir_.path()));
      // Home is emptied before every case, so the fallback folder must be made again by the read,
      // which the isDir check then confirms.
      QDir(QDir::homePath()).removeRecursively();
      const QString stored = QString::fromUtf8(c.stored).replace("@", dir_.path());
      QByteArray content = QByteArray("[") + key.section + "]\n";
      // Only a stored value is written into the file. With "@" replaced, "@/kept" becomes an
      // absolute path under dir_.
      if (QByteArray(c.stored) != kAbsent) content += QByteArray(key.key) + "=" + stored.toUtf8() + "\n";
      PutIni(content);

      const QString folder = key.read(*settings_);
      EXPECT_EQ(folder, c.usesStored ? stored : key.fallback);
      EXPECT_TRUE(QFileInfo(folder).isDir());
      if (c.usesStored) {
        // Even when the read had to create the stored folder ("@/new/deep/out"), the file stays
        // byte for byte as written.
        EXPECT_EQ(IniContent(), content);
      } else {
        // For an unusable value, the fallback path is what gets written back under the same key.
        EXPECT_EQ(IniFile(IniPath()).ReadString(key.section, key.key, kAbsent), key.fallback);
      }
    }
  }
}

}  // namespace
}  // namespace orbanu
