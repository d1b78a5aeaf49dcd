// A task removes the hidden temporary files of its own output name that a
// killed process left behind, and nothing that a live process may still be
// writing or that belongs to another output.

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

namespace fs = std::filesystem;

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t pid = ::fork();
  if (pid == 0) std::_Exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

TEST(StaleParts, TaskRemovesThoseOfItsOutputWhoseProcessEnded) {
  const std::string folder = MakeFolder("stale-parts");
  const std::string ended = std::to_string(EndedProcess());
  const std::string live = std::to_string(::getppid());
  const std::string own = std::to_string(::getpid());
  const std::string stale = folder + "/.out.avi." + ended + "-0.part";
  const std::string kept[] = {
      folder + "/.out.avi." + live + "-0.part",   // its process runs
      folder + "/.out.avi." + own + "-7.part",    // this process's own
      folder + "/.other.avi." + ended + "-0.part",  // another output's
      folder + "/.out.avi.notes.part",             // not a temporary name
  };
  WriteFile(stale, "left by a killed process");
  for (const std::string& path : kept) WriteFile(path, "keep");

  EngineHarness h;
  ASSERT_EQ(h.Add(ShortClip(), folder + "/out.avi", QuickOptions()), 0);
  h.engine.Start(1);
  ASSERT_TRUE(h.WaitAllDone());
  ASSERT_TRUE(h.EndOf(0)->end.Finished) << h.EndOf(0)->end.ExceptionMsg;
  EXPECT_FALSE(fs::exists(stale));
  for (const std::string& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
}

}  // namespace
}  // namespace orbanu::test
