// The skin's marks are files that a style sheet can name; a program that
// ends, or is killed, leaves none of them behind once the next one starts.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "platform/skins/skin_images.h"
#include "support/qt_app.h"

namespace orbanu {
namespace {

// Every picture file under `root`.
QStringList Pictures(const QString& root) {
  QStringList found;
  for (QDirIterator it(root, {"*.png"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
    found << it.next();
  return found;
}

// Draws both marks, checks that they are files of the asked size, then
// dies by `signal` or, with 0, ends normally.
[[noreturn]] void DrawAndEnd(int signal) {
  TestApp();
  const QString arrow = SkinImages::DownArrow(Qt::red);
  const QString check = SkinImages::CheckMark(Qt::blue);
  if (QImage(arrow).size() != QSize(9, 6) || QImage(check).size() != QSize(11, 11)) std::_Exit(1);
  if (signal) std::raise(signal);
  std::exit(0);
}

TEST(SkinImages, NoProgramLeavesItsPicturesBehind) {
  // The programs below are this test started afresh up to their statement:
  // they find the test's own runtime and temporary folder in the
  // environment that they inherit.
  const char* given = std::getenv("ORBANU_SKIN_TEST_ROOT");
  const QString root =
      given ? QString::fromLocal8Bit(given) : QDir::tempPath() + "/orbanu-skin-test-" + QString::number(::getpid());
  if (!given) {
    QDir(root).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root));
    ASSERT_EQ(::chmod(root.toLocal8Bit().constData(), 0700), 0);
    setenv("ORBANU_SKIN_TEST_ROOT", root.toLocal8Bit().constData(), 1);
    setenv("XDG_RUNTIME_DIR", root.toLocal8Bit().constData(), 1);
    setenv("TMPDIR", root.toLocal8Bit().constData(), 1);
  }
  GTEST_FLAG_SET(death_test_style, "threadsafe");

  EXPECT_EXIT(DrawAndEnd(SIGKILL), ::testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Pictures(root).size(), 2) << "the killed program's pictures";
  EXPECT_EXIT(DrawAndEnd(0), ::testing::ExitedWithCode(0), "");
  const QStringList left = Pictures(root);
  EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
  for (const char* name : {"ORBANU_SKIN_TEST_ROOT", "XDG_RUNTIME_DIR", "TMPDIR"}) unsetenv(name);
  QDir(root).removeRecursively();
}

}  // namespace
}  // namespace orbanu
