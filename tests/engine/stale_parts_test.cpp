// A task removes the hidden temporary files of its own output name that
// nobody writes, whatever process made them, and never one that another
// process writes (it holds a lock on it), even when the PID in its name means
// nothing here: an instance in another PID namespace or on another machine.

#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "engine/temp_output.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t pid = ::fork();
  if (pid == 0) std::_Exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

// A temporary file of `output` made and locked by a writer whose PID (in its
// name) has ended since: the writer's child holds the lock on until
// `release` is closed.
struct HeldPart {
  std::string path;
  int release = -1;
};

HeldPart HoldFromEndedProcess(const std::string& output) {
  int names[2], release[2];
  if (::pipe(names) != 0 || ::pipe(release) != 0) return {};
  const pid_t writer = ::fork();
  if (writer == 0) {
    TempOutput temp(output);
    temp.Create();
    if (::fork() == 0) {  // shares the locked open of the file
      ::close(names[1]);
      ::close(release[1]);
      char c;
      while (::read(release[0], &c, 1) > 0) {
      }
      std::_Exit(0);
    }
    (void)!::write(names[1], temp.Path().data(), temp.Path().size());
    std::_Exit(0);  // leaves the file to its holder
  }
  ::close(names[1]);
  ::close(release[0]);
  ::waitpid(writer, nullptr, 0);
  HeldPart held{{}, release[1]};
  char buf[4096];
  const ssize_t n = ::read(names[0], buf, sizeof buf);
  if (n > 0) held.path.assign(buf, static_cast<size_t>(n));
  ::close(names[0]);
  return held;
}

TEST(StaleParts, TaskRemovesThoseOfItsOutputThatNobodyWrites) {
  const std::string folder = MakeFolder("stale-parts");
  const std::string output = folder + "/out.avi";
  const std::string ended = std::to_string(EndedProcess());
  const std::string unlocked[] = {
      folder + "/.out.avi." + ended + "-0.part",                     // its process ended
      folder + "/.out.avi." + std::to_string(::getppid()) + "-0.part",  // a live PID, yet unlocked
      folder + "/.out.avi." + std::to_string(::getpid()) + "-7.part",   // this process's own name
  };
  const std::string kept[] = {
      folder + "/.other.avi." + ended + "-0.part",  // another output's
      folder + "/.out.avi.notes.part",             // not a temporary name
  };
  for (const std::string& path : unlocked) WriteFile(path, "left by a killed process");
  for (const std::string& path : kept) WriteFile(path, "keep");
  const HeldPart held = HoldFromEndedProcess(output);
  ASSERT_FALSE(held.path.empty());
  ASSERT_TRUE(fs::exists(held.path));

  EngineHarness h;
  ASSERT_EQ(h.Add(ShortClip(), output, QuickOptions()), 0);
  h.engine.Start(1);
  ASSERT_TRUE(h.WaitAllDone());
  ASSERT_TRUE(h.EndOf(0)->end.Finished) << h.EndOf(0)->end.ExceptionMsg;
  for (const std::string& path : unlocked) EXPECT_FALSE(fs::exists(path)) << path;
  for (const std::string& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
  EXPECT_TRUE(fs::exists(held.path)) << "removed while its writer held it";

  // Once its writer has gone, the file is stale like the others.
  ::close(held.release);
  bool removed = false;
  for (int i = 0; i < 500 && !removed; ++i) {
    removed = !TempOutput::RemoveStale(output).empty();
    if (!removed) std::this_thread::sleep_for(10ms);
  }
  EXPECT_TRUE(removed);
  EXPECT_FALSE(fs::exists(held.path));
}

// A second instance in its own PID namespace cleans the output folder while
// the first converts: the first's file is left alone and becomes the output.
TEST(StaleParts, ACleanupInAnotherPidNamespaceLeavesARunningTaskAlone) {
  const std::string folder = MakeFolder("stale-parts-namespace");
  const std::string output = folder + "/out.mp4";
  constexpr int kNoNamespace = 77;
  // Forked before the engine starts any thread.
  const pid_t cleaner = ::fork();
  ASSERT_GE(cleaner, 0);
  if (cleaner == 0) {
    ::alarm(60);
    if (::unshare(CLONE_NEWPID) != 0) std::_Exit(kNoNamespace);
    const pid_t inner = ::fork();  // the first process of the new namespace
    if (inner == 0) {
      // Waits until the task has written into its temporary file.
      for (int i = 0; i < 3000; ++i) {
        for (const auto& e : fs::directory_iterator(folder)) {
          std::error_code ec;
          if (e.path().extension() == ".part" && fs::file_size(e.path(), ec) > 0)
            std::_Exit(static_cast<int>(TempOutput::RemoveStale(output).size()));
        }
        std::this_thread::sleep_for(10ms);
      }
      std::_Exit(100);
    }
    int status = 0;
    ::waitpid(inner, &status, 0);
    std::_Exit(WIFEXITED(status) ? WEXITSTATUS(status) : 101);
  }

  EngineHarness h;
  ASSERT_EQ(h.Add(SlowClip(), output, SlowOptions()), 0);
  h.engine.Start(1);
  ASSERT_TRUE(h.WaitAllDone());
  int status = 0;
  ASSERT_EQ(::waitpid(cleaner, &status, 0), cleaner);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  if (WEXITSTATUS(status) == kNoNamespace) GTEST_SKIP() << "no PID namespace can be made here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "files the cleanup removed (100: it saw none written)";
  EXPECT_TRUE(h.EndOf(0)->end.Finished) << h.EndOf(0)->end.ExceptionMsg;
  EXPECT_TRUE(fs::exists(output));
  EXPECT_EQ(LeftoverParts(folder), 0);
}

}  // namespace
}  // namespace orbanu::test
