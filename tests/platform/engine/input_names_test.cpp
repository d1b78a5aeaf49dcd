// Input names are local paths, whatever they look like: no name selects an
// FFmpeg protocol, and no name can make an add wait in the kernel. Each case
// runs in a child process with an alarm, so a hang fails the case instead of
// the suite.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/engine/notice_queue.h"
#include "platform/engine/ff_engine.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

namespace fs = std::filesystem;

struct NameCase {
  const char* label;
  const char* name;     // relative to the case's folder
  bool accepted;
  const char* reason;   // in the refusal
};

// The folder of every case: a clip under names with ":" and "://", and a
// FIFO that no one writes to.
std::string CaseFolder() {
  const std::string folder = MakeFolder("input-names");
  fs::create_directories(folder + "/x:");
  for (const char* name : {"colon:clip.mkv", "x:/clip.mkv"})
    if (!fs::exists(folder + "/" + name)) fs::copy_file(ShortClip(), folder + "/" + name);
  if (!fs::exists(folder + "/fifo.mp4")) ::mkfifo((folder + "/fifo.mp4").c_str(), 0600);
  return folder;
}

class InputNames : public ::testing::TestWithParam<NameCase> {};

// Both the probe and AddTask: they open inputs the same way.
TEST_P(InputNames, AreLocalPathsAndNeverHang) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const NameCase& c = GetParam();
  const std::string folder = CaseFolder();
  std::string name = c.name;
  if (name.find("$FIFO") != std::string::npos) name.replace(name.find("$FIFO"), 5, folder + "/fifo.mp4");
  EXPECT_EXIT(
      {
        ::alarm(20);
        if (::chdir(folder.c_str()) != 0) std::_Exit(3);
        // Standard input is a pipe that no one writes to.
        int fds[2];
        if (::pipe(fds) != 0 || ::dup2(fds[0], 0) < 0) std::_Exit(3);
        NoticeQueue queue;
        TFFmpegEngine engine(queue);
        TInputOptions options;
        const bool probed = engine.AVProbe().LoadFile(name);
        const bool added = engine.AddTask(name, options) == 0;
        const std::string reason = engine.LastErrMsg() + "|" + engine.AVProbe().LastErrMsg();
        const bool ok = probed == c.accepted && added == c.accepted &&
                        (c.accepted || reason.find(c.reason) != std::string::npos);
        if (!ok) std::fprintf(stderr, "%s: %s\n", c.label, reason.c_str());
        std::_Exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputNames,
    ::testing::Values(NameCase{"colon", "colon:clip.mkv", true, ""},
                      NameCase{"url_like", "x://clip.mkv", true, ""},
                      NameCase{"file_prefix", "file:fifo.mp4", false, "not found"},
                      NameCase{"file_prefix_absolute", "file:$FIFO", false, "not found"},
                      NameCase{"pipe", "pipe:0", false, "not found"},
                      NameCase{"fifo", "fifo.mp4", false, "Not a regular file"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orbanu::test
