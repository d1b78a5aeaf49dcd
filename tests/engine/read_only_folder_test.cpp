// An output folder that turns read-only during a run: the finished file can
// neither take its name nor be removed, and the task's error says that it
// remains and where. One read-only from the start: nothing is made, and the
// error says no more than that.

#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Fails with a message on standard error; the exit code names the step.
int Fail(int code, const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  return code;
}

// Runs in a child process: as root, under a user that folder permissions
// bind (root writes into read-only folders).
int RunReadOnlyFolder(const std::string& clip) {
  char pattern[] = "/tmp/orbanu-read-only-XXXXXX";
  if (!::mkdtemp(pattern)) return Fail(2, "mkdtemp");
  const std::string folder = pattern;
  const std::string input = folder + "/in.mkv";
  const std::string output = folder + "/out.mp4";
  fs::copy_file(clip, input);
  if (::geteuid() == 0) {
    constexpr uid_t kNobody = 65534;
    if (::chown(folder.c_str(), kNobody, kNobody) != 0 || ::chown(input.c_str(), kNobody, kNobody) != 0 ||
        ::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
      return Fail(3, "cannot become another user");
  }
  EngineHarness h;
  if (h.Add(input, output, SlowOptions()) != 0) return Fail(4, h.engine.LastErrMsg());
  h.engine.Start(1);
  // Held midway, when the temporary file exists.
  if (!h.DrainUntil([&] { return h.ProgressCount(0) > 0; }, 60s)) return Fail(5, "no progress");
  if (h.EndOf(0)) return Fail(6, "the clip converted too fast to hold it");
  h.engine.Pause();
  if (!h.DrainUntil([&] { return h.engine.TasksHeldByPause() == 1; }, 60s)) return Fail(7, "not held");
  ::chmod(folder.c_str(), 0555);
  h.engine.Resume();
  if (!h.WaitAllDone()) return Fail(8, "the run does not end");
  ::chmod(folder.c_str(), 0755);

  std::vector<std::string> parts;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".part") parts.push_back(e.path().string());
  const TTerminateInfo& end = h.EndOf(0)->end;
  int code = 0;
  if (end.Finished || !end.Exception) code = Fail(9, "finished");
  else if (parts.size() != 1) code = Fail(10, "temporary files: " + std::to_string(parts.size()));
  else if (end.ExceptionMsg.find(parts[0] + " remains") == std::string::npos) code = Fail(11, end.ExceptionMsg);
  else if (fs::exists(output)) code = Fail(12, "the output exists");
  fs::remove_all(folder);
  return code;
}

TEST(ReadOnlyFolder, TemporaryFileThatRemainsIsReportedWithItsPath) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string clip = SlowClip();
  EXPECT_EXIT(
      {
        ::alarm(120);
        std::_Exit(RunReadOnlyFolder(clip));
      },
      ::testing::ExitedWithCode(0), "");
}

// A file system mounted read-only refuses even the removal of a file that
// is not there.
TEST(ReadOnlyFolder, NothingIsSaidToRemainWhenNothingWasMade) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a file system needs root";
  const std::string folder = MakeFolder("read-only-mount");
  if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_RDONLY, "size=1m") != 0) GTEST_SKIP() << "cannot mount";
  struct Unmount {
    std::string path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{folder};
  EngineHarness h;
  ASSERT_EQ(h.Add(ShortClip(), folder + "/out.avi", QuickOptions()), 0) << h.engine.LastErrMsg();
  h.engine.Start(1);
  ASSERT_TRUE(h.WaitAllDone());
  const TTerminateInfo& end = h.EndOf(0)->end;
  EXPECT_FALSE(end.Finished);
  EXPECT_EQ(end.ExceptionKind, ErrorKind::ReadOnly) << end.ExceptionMsg;
  EXPECT_EQ(end.ExceptionMsg.find("remains"), std::string::npos) << end.ExceptionMsg;
}

}  // namespace
}  // namespace orbanu::test
