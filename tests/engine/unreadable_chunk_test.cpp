// An input one of whose chunks the reader cannot read (its table points past
// the file's end) converts what follows it: FFmpeg's MP4 reader fails once
// there and delivers the rest when asked again, so all the sound and the
// pictures from the next key picture on are kept, more than the ffmpeg tool
// keeps. FFmpeg's AVI reader, sent out of the file by its index, never
// gets back: the task keeps what it read and ends early, never finished.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "logged_engine.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

constexpr double kSeconds = 20;
constexpr double kRate = 25;

struct Case {
  const char* name;
  const char* ext;
  const char* codecs;  // of the clip
  std::string (*patch)(const std::string&, uint32_t, const std::string&);
  uint32_t entry;   // the chunk or index entry sent past the end
  bool readsOn;     // the reader delivers what follows
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string MakeInput(const Case& c) {
  const std::string seconds = std::to_string(static_cast<int>(kSeconds));
  const std::string clip = MakeClipFromArgs(std::string("unreadable-") + c.name + "-whole" + c.ext,
                                            "-f lavfi -i testsrc=size=160x120:rate=25:duration=" + seconds +
                                                " -f lavfi -i sine=sample_rate=44100:duration=" + seconds + " " +
                                                c.codecs);
  if (clip.empty()) return {};
  return c.patch(clip, c.entry, std::string("unreadable-") + c.name + c.ext);
}

class UnreadableChunk : public ::testing::TestWithParam<Case> {};

TEST_P(UnreadableChunk, WhatFollowsIsConvertedOrTheTaskEndsEarly) {
  const Case& c = GetParam();
  const std::string in = MakeInput(c);
  ASSERT_FALSE(in.empty());
  const std::string theirs = MakeFromClip(in, "-c:v mpeg4 -c:a libmp3lame", ".avi");
  ASSERT_FALSE(theirs.empty());
  const std::string ours = MakeFolder(std::string("unreadable-") + c.name) + "/out.avi";
  LoggedEngine e;
  ASSERT_TRUE(e.Convert(in, ours, QuickOptions())) << e.engine.LastErrMsg();
  ASSERT_TRUE(e.end.Finished) << e.end.ExceptionMsg;
  const double converted = e.end.ConvertedDuration / 1e6;
  const double stated = e.end.StatedDuration / 1e6;
  EXPECT_NEAR(stated, kSeconds, 0.2);

  const DecodedFile mine = DecodeOutput(ours);
  const DecodedFile tool = DecodeOutput(theirs);
  ASSERT_NE(mine.Find("video"), nullptr);
  ASSERT_NE(tool.Find("video"), nullptr);
  const double mySound = DecodedSoundSeconds(ours);
  EXPECT_GE(mine.Find("video")->frames, tool.Find("video")->frames);
  EXPECT_GE(mySound, DecodedSoundSeconds(theirs) - 0.1);
  if (c.readsOn) {
    // A key picture a second: at most the second after the lost chunk goes.
    EXPECT_GE(mine.Find("video")->frames, (kSeconds - 1) * kRate);
    EXPECT_NEAR(mySound, kSeconds, 0.1);
    EXPECT_FALSE(e.end.EndedEarly) << converted << " s of " << stated << " s";
    EXPECT_EQ(e.LinesWith({"Unreadable data skipped", "read on"}), 1);
  } else {
    EXPECT_LT(mySound, kSeconds / 2);
    EXPECT_TRUE(e.end.EndedEarly) << converted << " s of " << stated << " s";
    EXPECT_EQ(e.LinesWith({"The input ends at", "before its stated duration"}), 1);
  }
}

const Case kCases[] = {
    {"mp4_stco", ".mp4", "-c:v libx264 -preset ultrafast -g 25 -c:a aac -movflags +faststart", WithMp4ChunkPastTheEnd,
     9, true},
    {"avi_idx1", ".avi", "-c:v mpeg4 -c:a libmp3lame", WithAviIndexEntryPastTheEnd, 10, false},
};

INSTANTIATE_TEST_SUITE_P(Inputs, UnreadableChunk, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
