// Output names up to the file system's 255 bytes convert: the temporary file
// beside the output fits in 255 bytes too, stays unique, and is still known
// as this output's own when a killed process left it behind.

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "output_probe.h"
#include "engine/temp_output.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

namespace fs = std::filesystem;

constexpr size_t kNameMax = 255;

struct LongName {
  const char* label;
  const char* unit;  // repeated to fill the stem
  size_t bytes;      // of the whole name, ".avi" included
};

// Cases print as their label.
void PrintTo(const LongName& c, std::ostream* os) { *os << c.label; }

// "x" then `unit` as often as it fits in `bytes` less ".avi".
std::string NameOf(const LongName& c) {
  const size_t unit = std::strlen(c.unit);
  const size_t stemBytes = c.bytes - 4;
  std::string stem(stemBytes % unit, 'x');
  while (stem.size() < stemBytes) stem += c.unit;
  return stem + ".avi";
}

class LongOutputNames : public ::testing::TestWithParam<LongName> {};

TEST_P(LongOutputNames, ConvertToTheExactName) {
  const std::string name = NameOf(GetParam());
  ASSERT_EQ(name.size(), GetParam().bytes);
  const std::string folder = MakeFolder(std::string("long-") + GetParam().label);
  const std::string output = folder + "/" + name;

  const std::string temp = TempOutput::TempNameFor(output);
  EXPECT_LE(fs::path(temp).filename().string().size(), kNameMax);
  EXPECT_EQ(fs::path(temp).parent_path(), fs::path(folder));
  EXPECT_NE(temp, TempOutput::TempNameFor(output));

  EngineHarness h;
  ASSERT_EQ(h.Add(ShortClip(), output, QuickOptions()), 0);
  h.engine.Start(1);
  ASSERT_TRUE(h.WaitAllDone());
  ASSERT_TRUE(h.EndOf(0)->end.Finished) << h.EndOf(0)->end.ExceptionMsg;
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{name});
  const DecodedFile decoded = DecodeOutput(output);
  const DecodedStream* video = decoded.Find("video");
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->frames, 25);
}

// A temporary file of a long name that a process left when it ended is
// removed by the next task of that output, and only by it.
TEST_P(LongOutputNames, StaleTemporaryFilesAreRecognised) {
  const std::string name = NameOf(GetParam());
  const std::string folder = MakeFolder(std::string("long-stale-") + GetParam().label);
  const std::string output = folder + "/" + name;
  // Another output whose name differs only past the part a short name keeps.
  const size_t unit = std::strlen(GetParam().unit);
  const std::string other = name.substr(0, name.size() - 4 - unit) + std::string(unit, 'y') + ".avi";
  const std::string otherOutput = folder + "/" + other;

  // Temporary files named by a process that then ends.
  const pid_t pid = ::fork();
  if (pid == 0) {
    for (const std::string& path : {output, otherOutput}) WriteFile(TempOutput::TempNameFor(path), "left");
    std::_Exit(0);
  }
  ASSERT_GT(pid, 0);
  ::waitpid(pid, nullptr, 0);
  ASSERT_EQ(LeftoverParts(folder), 2);

  const std::vector<std::string> removed = TempOutput::RemoveStale(output);
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_LE(fs::path(removed[0]).filename().string().size(), kNameMax);
  EXPECT_EQ(LeftoverParts(folder), 1);
  EXPECT_EQ(TempOutput::RemoveStale(otherOutput).size(), 1u);
  EXPECT_EQ(LeftoverParts(folder), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LongOutputNames,
                         ::testing::Values(LongName{"ascii_240", "a", 240}, LongName{"ascii_250", "b", 250},
                                           LongName{"ascii_255", "c", 255},
                                           LongName{"two_byte_254", "\xc3\xa9", 254},
                                           LongName{"three_byte_255", "\xe8\xa7\x86", 255},
                                           LongName{"four_byte_253", "\xf0\x9f\x8e\xac", 253}),
                         [](const ::testing::TestParamInfo<LongName>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orbanu::test
