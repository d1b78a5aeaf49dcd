// The memory the process may take follows the control groups it is in, as
// /proc/self/cgroup and /proc/self/mountinfo place them: its own group's
// limit and every limit above it, in either version, whatever the limit of
// the tree's top group says. The trees are folders the tests build.

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/memory_limit.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

namespace fs = std::filesystem;

// Sizes in the cases are whole MiB, so a case such as 1536 * kMiB reads as 1.5 GiB.
constexpr uint64_t kMiB = 1024ull * 1024;
// Files holding this value count as no limit: in v1_own_group the top and middle groups hold it,
// and only the group's own 1536 MiB comes out.
const std::string kUnlimitedV1 = "9223372036854771712";

// Mounts the version 1 hierarchy with the memory controller at /sys/fs/cgroup/memory; its fourth
// field, here /, is the group the mount shows as its root.
const std::string kV1Mount = "35 31 0:32 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n";
// The version 2 tree mounted whole at /sys/fs/cgroup, told apart from version 1 by the cgroup2
// type after the dash.
const std::string kV2Mount = "41 22 0:38 / /sys/fs/cgroup rw,relatime shared:9 - cgroup2 cgroup2 rw\n";

// One built tree: both proc files as given, and each entry of files written below sys/fs/cgroup of
// a folder that stands for the file system root.
struct TreeCase {
  const char* label;
  std::string cgroup;     // /proc/self/cgroup
  std::string mountinfo;  // /proc/self/mountinfo
  std::map<std::string, std::string> files;  // under /sys/fs/cgroup
  // 0 is expected when no group on the way up sets a limit, or when the process's group cannot be
  // found under the mount.
  uint64_t limit;         // 0: none
};

void PrintTo(const TreeCase& c, std::ostream* os) { *os << c.label; }

// Creates missing folders first and ends every file with a newline.
void Put(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text << "\n";
}

class ControlGroupTrees : public ::testing::TestWithParam<TreeCase> {};

TEST_P(ControlGroupTrees, TheLowestLimitOnTheWayUpCounts) {
  const TreeCase& c = GetParam();
  const fs::path root = MakeFolder(std::string("cgroup-tree-") + c.label);
  // Clears what an earlier run of this case left, so stale files never change the tree being read.
  fs::remove_all(root);
  Put(root / "proc/self/cgroup", c.cgroup);
  Put(root / "proc/self/mountinfo", c.mountinfo);
  // Paths with .. leave sys/fs/cgroup: v1_memory_elsewhere reaches mnt/my groups this way, since
  // its memory hierarchy is mounted there.
  for (const auto& [path, text] : c.files) Put(root / "sys/fs/cgroup" / path, text);
  // The limit is read only from files under root, so each case sees just its own tree.
  EXPECT_EQ(ControlGroupMemoryLimit(root.string()), c.limit);
}

// In v1_mounted_at_its_own_group the mount's root is the process's own group /docker/abc, so its
// limit sits at the mount point itself; in group_outside_the_mount /other is not below that root,
// so 0 is expected although a file exists; hybrid_lowest_of_both takes 1024 MiB over 3072 MiB; the
// \040 in mountinfo is an escaped space.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControlGroupTrees,
    ::testing::Values(
        TreeCase{"v1_own_group",
                 "9:name=systemd:/\n4:memory:/jobs/converter\n3:cpu:/\n",
                 kV1Mount,
                 {{"memory/memory.limit_in_bytes", kUnlimitedV1},
                  {"memory/jobs/memory.limit_in_bytes", kUnlimitedV1},
                  {"memory/jobs/converter/memory.limit_in_bytes", std::to_string(1536 * kMiB)}},
                 1536 * kMiB},
        TreeCase{"v1_parent_lower",
                 "4:memory:/jobs/converter\n",
                 kV1Mount,
                 {{"memory/memory.limit_in_bytes", kUnlimitedV1},
                  {"memory/jobs/memory.limit_in_bytes", std::to_string(512 * kMiB)},
                  {"memory/jobs/converter/memory.limit_in_bytes", std::to_string(1536 * kMiB)}},
                 512 * kMiB},
        TreeCase{"v1_controllers_shared",
                 "5:cpu,memory:/box\n",
                 "33 31 0:30 / /sys/fs/cgroup/cpu,memory rw - cgroup cgroup rw,cpu,memory\n",
                 {{"cpu,memory/box/memory.limit_in_bytes", std::to_string(700 * kMiB)}},
                 700 * kMiB},
        TreeCase{"v1_mounted_at_its_own_group",
                 "4:memory:/docker/abc\n",
                 "35 31 0:32 /docker/abc /sys/fs/cgroup/memory ro - cgroup cgroup rw,memory\n",
                 {{"memory/memory.limit_in_bytes", std::to_string(2048 * kMiB)}},
                 2048 * kMiB},
        TreeCase{"v1_memory_elsewhere",
                 "4:memory:/box\n",
                 "35 31 0:32 / /mnt/my\\040groups rw - cgroup cgroup rw,memory\n" + kV2Mount,
                 {{"../../../mnt/my groups/box/memory.limit_in_bytes", std::to_string(300 * kMiB)},
                  {"memory.max", "max"}},
                 300 * kMiB},
        TreeCase{"v2_own_group",
                 "0::/user.slice/converter.scope\n",
                 kV2Mount,
                 {{"user.slice/memory.max", "max"},
                  {"user.slice/converter.scope/memory.max", std::to_string(1536 * kMiB)}},
                 1536 * kMiB},
        TreeCase{"v2_parent_lower",
                 "0::/user.slice/converter.scope\n",
                 kV2Mount,
                 {{"user.slice/memory.max", std::to_string(1024 * kMiB)},
                  {"user.slice/converter.scope/memory.max", "max"}},
                 1024 * kMiB},
        TreeCase{"hybrid_lowest_of_both",
                 "4:memory:/a\n0::/b\n",
                 kV1Mount + "41 31 0:38 / /sys/fs/cgroup/unified rw - cgroup2 cgroup2 rw\n",
                 {{"memory/a/memory.limit_in_bytes", std::to_string(3072 * kMiB)},
                  {"unified/b/memory.max", std::to_string(1024 * kMiB)}},
                 1024 * kMiB},
        TreeCase{"v2_no_limit",
                 "0::/user.slice\n",
                 kV2Mount,
                 {{"user.slice/memory.max", "max"}},
                 0},
        TreeCase{"group_outside_the_mount",
                 "4:memory:/other\n",
                 "35 31 0:32 /docker/abc /sys/fs/cgroup/memory ro - cgroup cgroup rw,memory\n",
                 {{"memory/other/memory.limit_in_bytes", std::to_string(100 * kMiB)}},
                 0}),
    [](const ::testing::TestParamInfo<TreeCase>& info) { return std::string(info.param.label); });

// The process's own limit is never above the machine's memory.
TEST(MemoryForProcess, NeverAboveTheMachine) {
  // Physical pages times the page size gives the machine's memory in bytes.
  const uint64_t machine = static_cast<uint64_t>(sysconf(_SC_PHYS_PAGES)) * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
  // Unlike the tree cases, a positive value is expected here even where no group sets a limit.
  EXPECT_GT(MemoryForProcess(), 0u);
  EXPECT_LE(MemoryForProcess(), machine);
}

}  // namespace
}  // namespace orbanu::test
