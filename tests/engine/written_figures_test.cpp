// The length a finished task reports is what its output holds, not what the
// input's times say: RealAudio 14.4 whose every packet carries the time 0
// (written to a file and to a pipe), and FLAC whose frames in the middle
// were removed or zeroed (the decoder passes over them, its times leap).
// Neither read ended early, and the log says no end of the input that is
// not one: a stretch passed over is said once, where it lies.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "logged_engine.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/patched_media.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

// 6% of the file from 45% on: some 600 ms of ten seconds.
void RemoveAStretch(std::string& flac) { flac.erase(flac.size() * 45 / 100, flac.size() * 6 / 100); }
void ZeroAStretch(std::string& flac) {
  flac.replace(flac.size() * 45 / 100, flac.size() * 6 / 100, std::string(flac.size() * 6 / 100, '\0'));
}

struct Case {
  const char* name;
  const char* ext;
  const char* args;  // the ffmpeg tool's
  void (*damage)(std::string& bytes);  // null: the file as written
  double stated;  // seconds the input states; 0: none
  int leaps;      // stretches its sound's times leap over
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class WrittenFigures : public ::testing::TestWithParam<Case> {};

TEST_P(WrittenFigures, AreWhatTheOutputHolds) {
  const Case& c = GetParam();
  const std::string made = MakeClipFromArgs(std::string("written-") + c.name + c.ext, c.args);
  ASSERT_FALSE(made.empty());
  const std::string folder = MakeFolder(std::string("written-figures-") + c.name);
  std::string bytes = ReadFile(made);
  if (c.damage) c.damage(bytes);
  const std::string input = folder + "/in" + c.ext;
  WriteFile(input, bytes);

  LoggedEngine e;
  const std::string output = folder + "/out.mp3";
  ASSERT_TRUE(e.Convert(input, output, QuickOptions())) << e.engine.LastErrMsg();
  ASSERT_TRUE(e.end.Finished) << e.end.ExceptionMsg;
  EXPECT_FALSE(e.end.EndedEarly);
  // The samples of the output, each counted once (MP3 states its
  // encoder's delay and padding, so a decoder gives back what was fed).
  const double held = DecodedSoundSeconds(output);
  ASSERT_GT(held, 0);
  EXPECT_NEAR(e.end.ConvertedDuration / 1e6, held, 0.03) << ::testing::PrintToString(e.lines);
  if (c.stated > 0) {
    EXPECT_NEAR(e.end.StatedDuration / 1e6, c.stated, 0.01);
    EXPECT_LT(held, c.stated - 0.3);
  }
  EXPECT_EQ(e.LinesWith({"The input ends at"}), 0) << ::testing::PrintToString(e.lines);
  EXPECT_EQ(e.LinesWith({"Media skipped: the input ends at"}), 0) << ::testing::PrintToString(e.lines);
  EXPECT_EQ(e.LinesWith({"Media skipped: the sound leaps from"}), c.leaps) << ::testing::PrintToString(e.lines);
}

constexpr const char* kRealAudio = "-f lavfi -i sine=d=3.24:r=8000 -ac 1 -c:a real_144";
constexpr const char* kRealAudioPiped = "-f lavfi -i sine=d=3.24:r=8000 -ac 1 -c:a real_144 -f rm - | cat >";
constexpr const char* kFlac = "-f lavfi -i sine=d=10:r=44100 -c:a flac";

const Case kCases[] = {
    {"realaudio_to_a_file", ".ra", kRealAudio, nullptr, 0, 0},
    {"realaudio_to_a_pipe", ".ra", kRealAudioPiped, nullptr, 0, 0},
    {"flac_frames_removed", ".flac", kFlac, RemoveAStretch, 10, 1},
    {"flac_frames_zeroed", ".flac", kFlac, ZeroAStretch, 10, 1},
};

INSTANTIATE_TEST_SUITE_P(Inputs, WrittenFigures, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
