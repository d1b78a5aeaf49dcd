// Only the file a task wrote is given the output name: its temporary file
// swapped while the task writes, for a link to another file or for another
// file, fails the task saying so; nothing takes the output name, a file
// that held it stays, and what the link leads to is untouched.

#include <gtest/gtest.h>

#include <filesystem>

#include "pausing_observer.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOwnBytes = "a file that was there before";
constexpr const char* kTargetBytes = "another user's file";

struct SwapCase {
  const char* name;
  bool link;          // else another file
  bool keepExisting;  // "自动重命名"
};

void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.name; }

class SwappedPart : public ::testing::TestWithParam<SwapCase> {};

TEST_P(SwappedPart, FailsTheTaskAndCommitsNothing) {
  const SwapCase& c = GetParam();
  const std::string folder = MakeFolder(std::string("swapped-part-") + c.name);
  const std::string target = MakeFolder(std::string("swapped-part-target-") + c.name) + "/target.avi";
  WriteFile(target, kTargetBytes);
  WriteFile(folder + "/out.avi", kOwnBytes);
  TranscodeJob job = Mpeg4Job(ShortClip(), folder + "/out.avi");
  job.output.KeepExisting = c.keepExisting;

  HeldAtFirstPicture run(job);
  const bool held = run.Held();
  const std::string part = OnlyPart(folder);
  ASSERT_FALSE(part.empty());
  fs::remove(part);
  if (c.link) fs::create_symlink(target, part);
  else WriteFile(part, kTargetBytes);
  const TranscodeResult& result = run.End(false);

  ASSERT_TRUE(held) << "the conversion went on while paused";
  EXPECT_FALSE(result.finished);
  EXPECT_EQ(result.errorKind, ErrorKind::OutputReplaced) << result.error;
  EXPECT_NE(result.error.find("replaced"), std::string::npos) << result.error;
  EXPECT_TRUE(ReadFile(folder + "/out.avi") == kOwnBytes) << "replaced";
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder + "/out_1.avi")));
  EXPECT_EQ(ReadFile(target), kTargetBytes);
  // Not the task's to remove either.
  EXPECT_EQ(fs::is_symlink(part), c.link);
  EXPECT_EQ(ReadFile(part), kTargetBytes);
}

INSTANTIATE_TEST_SUITE_P(Swaps, SwappedPart,
                         ::testing::Values(SwapCase{"link_replacing", true, false},
                                           SwapCase{"link_numbering", true, true},
                                           SwapCase{"file_replacing", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
