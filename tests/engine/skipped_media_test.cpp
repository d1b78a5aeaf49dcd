// Media that the reader passes by as damaged inside a whole file is said in
// the log, per stretch, with where it lies and how long it is, though the
// row may finish: an Ogg Vorbis two of whose pages' checksums are broken
// (the reader skips those pages, the sound leaps over them), a WebM zeroed
// inside a cluster (the reader goes on at the next) and one zeroed inside
// its only cluster (it finds nothing after, short of the duration the file
// states).

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "logged_engine.h"
#include "file_end/ogg_pages.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/patched_media.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

constexpr double kRate = 44100;

struct Case {
  const char* name;
  const char* ext;
  const char* args;  // the ffmpeg tool's
  // Damages the whole file; gives the input times at which each stretch
  // skipped starts, or none when the damage cannot be made.
  std::vector<double> (*damage)(std::string& bytes);
  const char* line;  // that says each stretch
  double seconds;    // of sound in the whole file
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The checksums of a third and of two thirds of the pages broken: the
// stretch from the page before each.
std::vector<double> BreakTwoChecksums(std::string& ogg) {
  const std::vector<size_t> pages = OggPageStarts(ogg);
  if (pages.size() < 6) return {};
  std::vector<double> starts;
  for (const size_t k : {pages.size() / 3, 2 * pages.size() / 3}) {
    uint64_t granule = 0;
    for (int i = 7; i >= 0; --i) granule = granule << 8 | static_cast<unsigned char>(ogg[pages[k - 1] + 6 + i]);
    starts.push_back(static_cast<double>(granule) / kRate);
    ogg[pages[k] + 22] = static_cast<char>(ogg[pages[k] + 22] ^ 0xFF);
  }
  return starts;
}

// 6.7 KB zeroed at a third of the file, inside its one cluster: the
// stretch from the last block whole before them.
std::vector<double> ZeroAThird(std::string& webm) {
  const size_t at = webm.size() / 3;
  if (webm.size() < 3 * 6700) return {};
  webm.replace(at, 6700, std::string(6700, '\0'));
  return {-1};  // where, the reader decides
}

class SkippedMedia : public ::testing::TestWithParam<Case> {};

TEST_P(SkippedMedia, IsLoggedWithWhereAndHowLong) {
  const Case& c = GetParam();
  const std::string whole = MakeClipFromArgs(std::string("skipped-") + c.name + c.ext, c.args);
  ASSERT_FALSE(whole.empty());
  std::string bytes = ReadFile(whole);
  const std::vector<double> starts = c.damage(bytes);
  ASSERT_FALSE(starts.empty());
  const std::string folder = MakeFolder(std::string("skipped-") + c.name);
  WriteFile(folder + "/damaged" + c.ext, bytes);

  LoggedEngine e;
  ASSERT_TRUE(e.Convert(folder + "/damaged" + c.ext, folder + "/out.mp3", QuickOptions())) << e.engine.LastErrMsg();
  ASSERT_TRUE(e.end.Finished) << e.end.ExceptionMsg;
  EXPECT_FALSE(e.end.EndedEarly);
  ASSERT_EQ(e.LinesWith({c.line}), static_cast<int>(starts.size())) << ::testing::PrintToString(e.lines);
  // Each line: where the stretch starts (h:m:s) and its length in ms.
  double skipped = 0;
  size_t n = 0;
  for (const std::string& line : e.lines) {
    if (line.find(c.line) == std::string::npos) continue;
    int h = 0, m = 0;
    double s = 0;
    ASSERT_EQ(std::sscanf(line.c_str() + line.find(c.line) + std::string(c.line).size(), "%d:%d:%lf", &h, &m, &s), 3)
        << line;
    // "... (N ms not read)." or "..., N ms before ...".
    const size_t ms = line.find(" (") != std::string::npos ? line.find(" (") + 2 : line.find(", ") + 2;
    skipped += std::stod(line.substr(ms)) / 1000;
    if (starts[n] >= 0) {
      EXPECT_NEAR(h * 3600 + m * 60 + s, starts[n], 0.05) << line;
    }
    ++n;
  }
  // The stretches said are what the output lacks.
  EXPECT_NEAR(DecodedSoundSeconds(folder + "/out.mp3") + skipped, c.seconds, 0.15);
}

const Case kCases[] = {
    {"ogg_two_checksums_broken", ".ogg", "-f lavfi -i sine=duration=8 -c:a libvorbis", BreakTwoChecksums,
     "Media skipped: the sound leaps from ", 8},
    // Clusters of 5 s: the reader finds the next one.
    {"webm_zeroed_inside_a_cluster", ".webm", "-f lavfi -i sine=duration=8 -c:a libopus", ZeroAThird,
     "Media skipped: the sound leaps from ", 8},
    // One cluster: nothing follows what is zeroed.
    {"webm_zeroed_inside_its_one_cluster", ".webm",
     "-f lavfi -i testsrc=size=320x240:rate=25:duration=2 -f lavfi -i sine=duration=2 -c:v libvpx -b:v 500k "
     "-c:a libopus",
     ZeroAThird, "Media skipped: the input ends at ", 2},
};

INSTANTIATE_TEST_SUITE_P(Damage, SkippedMedia, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
