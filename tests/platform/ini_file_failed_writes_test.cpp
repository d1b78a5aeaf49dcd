// Writes of the settings file that cannot complete: the file keeps every
// byte, the write says so, and nothing is left beside the file.

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <string>

#include "platform/ini/ini_file.h"

namespace orbanu {
namespace {

const QByteArray kMissing = "<missing>";

QByteArray ContentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : kMissing;
}

// The file holds `expected` byte for byte; else where it first differs.
::testing::AssertionResult Holds(const QString& path, const QByteArray& expected) {
  const QByteArray actual = ContentOf(path);
  if (actual == expected) return ::testing::AssertionSuccess();
  qsizetype at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  return ::testing::AssertionFailure() << actual.size() << " bytes instead of " << expected.size()
                                       << ", first difference at " << at << ": \""
                                       << actual.mid(at, 40).toStdString() << "\" instead of \""
                                       << expected.mid(at, 40).toStdString() << "\"";
}

void PutFile(const QString& path, const QByteArray& content) {
  QFile::remove(path);
  if (content == kMissing) return;
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(content), content.size());
}

// No file of this process may grow past `bytes`: a write that would fails
// there as on a full disk, after writing what fits.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, saved_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, oldSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t oldSignal_ = SIG_DFL;
};

// A folder in which this thread can make no file, while the files in it
// stay writable. Root passes every permission check: without
// CAP_DAC_OVERRIDE it gets the owner's bits like anyone else.
class ClosedFolder {
 public:
  explicit ClosedFolder(const QString& folder) : folder_(QFile::encodeName(folder).toStdString()) {
    if (::chmod(folder_.c_str(), 0500) != 0) return;
    if (::geteuid() != 0) {
      closed_ = true;
      return;
    }
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    closed_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    lowered_ = closed_;
  }
  ~ClosedFolder() {
    if (lowered_) ::syscall(SYS_capset, &header_, saved_);
    ::chmod(folder_.c_str(), 0700);
  }
  ClosedFolder(const ClosedFolder&) = delete;
  ClosedFolder& operator=(const ClosedFolder&) = delete;

  bool Closed() const { return closed_; }

 private:
  std::string folder_;
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool closed_ = false;
  bool lowered_ = false;
};

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A settings file as users have it: the program's sections, a comment and
// a section of the user's own.
const QByteArray kUsersFile =
    "[Options]\nThread_Count=2\n; kept by hand\n[OutPath]\nOutPath=/home/u/out\n[Mine]\nx=1\n";

struct FailedWriteCase {
  const char* name;
  QByteArray before;
  const char* section;
  const char* key;
  const char* value;
  bool folderClosed;  // the folder takes no new file, the file is writable
};

TEST(IniFileFailedWrites, AWriteThatDoesNotFitChangesNoByte) {
  const FailedWriteCase cases[] = {
      {"a longer value", kUsersFile, "Options", "Thread_Count", "2222222222222222", false},
      {"a key into an earlier section", kUsersFile, "OutPath", "Extra", "1", false},
      {"a new section", kUsersFile, "Skin", "SetSkin", "0", false},
      {"a key into the last section", kUsersFile, "Mine", "y", "22222222", false},
      {"a new file", kMissing, "Skin", "SetSkin", "0", false},
      {"closed folder: a longer value", kUsersFile, "Options", "Thread_Count", "2222222222222222", true},
      {"closed folder: a key into an earlier section", kUsersFile, "OutPath", "Extra", "1", true},
      {"closed folder: a new section", kUsersFile, "Skin", "SetSkin", "0", true},
  };
  for (const FailedWriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath("option.ini");
    PutFile(path, c.before);
    IniFile ini(path);
    ASSERT_EQ(ini.ReadString("Options", "Thread_Count", "Error"), c.before == kMissing ? "Error" : "2");
    {
      std::optional<ClosedFolder> closed;
      if (c.folderClosed && !closed.emplace(dir.path()).Closed()) {
        ADD_FAILURE() << "the folder cannot be closed here";
        continue;
      }
      const FileSizeLimit limit(c.before == kMissing ? 4 : c.before.size() + 4);
      EXPECT_FALSE(ini.WriteString(c.section, c.key, c.value));
    }
    EXPECT_TRUE(Holds(path, c.before));
    EXPECT_EQ(Entries(dir.path()), c.before == kMissing ? QStringList{} : QStringList{"option.ini"});
    // With room again, the same object writes and reads as if nothing had failed.
    ASSERT_TRUE(ini.WriteString(c.section, c.key, c.value));
    EXPECT_EQ(ini.ReadString(c.section, c.key, "Error"), c.value);
    EXPECT_EQ(IniFile(path).ReadString("Mine", "x", "Error").toStdString(), c.before == kMissing ? "Error" : "1");
  }
}

// A file system of a few pages, mounted for the test (root only).
class SmallFileSystem {
 public:
  explicit SmallFileSystem(const QString& folder) : folder_(QFile::encodeName(folder).toStdString()) {
    mounted_ = ::geteuid() == 0 && ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k,mode=0700") == 0;
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool Mounted() const { return mounted_; }

 private:
  std::string folder_;
  bool mounted_ = false;
};

// Writes to `path` until the file system has no room left.
void FillUp(const QString& path) {
  QFile filler(path);
  ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  const QByteArray page(4096, 'f');
  while (filler.write(page) == page.size()) {
  }
}

struct FullDiskCase {
  const char* name;
  const char* section;
  const char* key;
  const char* value;
  bool folderClosed;
  bool written;  // the change needs no room that the file does not have
};

TEST(IniFileFailedWrites, AFullDiskLeavesTheFileByteForByte) {
  // The file fills its last page, so that any growth needs a new one.
  const long page = ::sysconf(_SC_PAGESIZE);
  QByteArray before = "[Options]\nThread_Count=2\n; kept by hand\n[OutPath]\nOutPath=/home/u/out\n"
                      "[SnapShot]\nSnapShotPath=/home/u/snap\n[Mine]\nnote=";
  before += QByteArray(page - before.size() - 1, 'n') + "\n";
  const FullDiskCase cases[] = {
      {"a missing key", "Skin", "SetSkin", "0", false, false},
      {"a longer value", "Options", "Thread_Count", "22", false, false},
      {"a value of the same length", "Options", "Thread_Count", "3", false, false},
      {"closed folder: a missing key", "Skin", "SetSkin", "0", true, false},
      {"closed folder: a longer value", "Options", "Thread_Count", "22", true, false},
      {"closed folder: a value of the same length", "Options", "Thread_Count", "3", true, true},
  };
  for (const FullDiskCase& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString folder = dir.filePath("small");
    ASSERT_TRUE(QDir().mkpath(folder));
    SmallFileSystem fs(folder);
    if (!fs.Mounted()) GTEST_SKIP() << "needs root and a tmpfs mount";
    const QString path = folder + "/option.ini";
    PutFile(path, before);
    ASSERT_NO_FATAL_FAILURE(FillUp(folder + "/filler"));
    IniFile ini(path);
    {
      std::optional<ClosedFolder> closed;
      if (c.folderClosed) {
        ASSERT_TRUE(closed.emplace(folder).Closed());
      }
      EXPECT_EQ(ini.WriteString(c.section, c.key, c.value), c.written);
    }
    QByteArray expected = before;
    if (c.written) expected.replace("Thread_Count=2", QByteArray("Thread_Count=") + c.value);
    EXPECT_TRUE(Holds(path, expected));
    EXPECT_EQ(Entries(folder), (QStringList{"filler", "option.ini"}));
  }
}

}  // namespace
}  // namespace orbanu
