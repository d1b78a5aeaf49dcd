// Two programs writing one settings file at once: they take turns, and
// neither loses the other's keys.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

#include "platform/ini/ini_file.h"

namespace orbanu {
namespace {

constexpr int kKeys = 151;

QString KeyOf(int writer, int i) { return QString("w%1_%2").arg(writer).arg(i); }

// Every second key goes to the shared section, the others to the writer's
// own: both appends at the end and insertions before other sections.
QString SectionOf(int writer, int i) { return i % 2 == 0 ? QString("Shared") : QString("Writer%1").arg(writer); }

// Starts a process that waits until the pipe `start` is closed and then
// writes its keys; it ends with the number of writes that failed.
pid_t StartWriter(const QString& path, int writer, const int start[2]) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::close(start[1]);
  char go;
  while (::read(start[0], &go, 1) > 0) {
  }
  IniFile ini(path);
  int failed = 0;
  for (int i = 0; i < kKeys; ++i) {
    if (!ini.WriteString(SectionOf(writer, i), KeyOf(writer, i), QString::number(i))) ++failed;
  }
  std::_Exit(failed);
}

TEST(IniFileWriters, TwoWritersAtOnceKeepEachOthersKeys) {
  const QByteArray starts[] = {"<missing>", "[Shared]\n; the user's own line\n[Mine]\nx=1\n"};
  for (const QByteArray& before : starts) {
    SCOPED_TRACE(before.toStdString());
    QTemporaryDir dir;
    const QString path = dir.filePath("option.ini");
    if (before != "<missing>") {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(before);
    }
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    const pid_t writers[] = {StartWriter(path, 0, start), StartWriter(path, 1, start)};
    ::close(start[0]);
    ::close(start[1]);  // both begin
    for (const pid_t writer : writers) {
      ASSERT_GT(writer, 0);
      int status = 0;
      ASSERT_EQ(::waitpid(writer, &status, 0), writer);
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 0) << "writes that failed";
    }
    const IniFile ini(path);
    int lost = 0;
    for (int writer = 0; writer < 2; ++writer) {
      for (int i = 0; i < kKeys; ++i) {
        if (ini.ReadString(SectionOf(writer, i), KeyOf(writer, i), "Error") != QString::number(i)) ++lost;
      }
    }
    EXPECT_EQ(lost, 0);
    if (before != "<missing>") {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const QByteArray after = file.readAll();
      EXPECT_TRUE(after.contains("; the user's own line\n"));
      EXPECT_TRUE(after.contains("[Mine]\nx=1\n"));
    }
  }
}

}  // namespace
}  // namespace orbanu
