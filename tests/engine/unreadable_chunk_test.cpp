// An input one of whose chunks the reader cannot read (its table points past
// the file's end) converts what follows it: FFmpeg's MP4 reader fails once
// there and delivers the rest when asked again, so all the sound and the
// pictures from the next key picture on are kept, more than the ffmpeg tool
// keeps. FFmpeg's AVI reader, sent out of the file by its index, never
// gets back: the task keeps what it read and ends early, never finished.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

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
  const char* codecs;  // of the clip, for the ffmpeg tool
  std::string (*patch)(const std::string&, uint32_t, const std::string&);
  uint32_t entry;   // the chunk or index entry sent past the end
  bool readsOn;     // the reader delivers what follows
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

void AviOfMpeg4(TOutputOptions& o) {
  o.VideoCodec = "mpeg4";
  o.AudioCodec = "libmp3lame";
}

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
  const std::string folder = MakeFolder(std::string("unreadable-") + c.name);
  SideBySide out;
  ASSERT_TRUE(ConvertSideBySide(in, folder, ".avi", "-c:v mpeg4 -c:a libmp3lame", AviOfMpeg4, out));

  const DecodedFile mine = DecodeOutput(out.ours);
  const DecodedFile theirs = DecodeOutput(out.theirs);
  ASSERT_NE(mine.Find("video"), nullptr);
  ASSERT_NE(theirs.Find("video"), nullptr);
  const double mySound = DecodedSoundSeconds(out.ours);
  const double theirSound = DecodedSoundSeconds(out.theirs);
  EXPECT_GE(mine.Find("video")->frames, theirs.Find("video")->frames);
  EXPECT_GE(mySound, theirSound - 0.1);
  EXPECT_NEAR(out.end.StatedDuration / 1e6, kSeconds, 0.2);
  if (c.readsOn) {
    // A key picture a second: at most the second after the lost chunk goes.
    EXPECT_GE(mine.Find("video")->frames, (kSeconds - 1) * kRate);
    EXPECT_NEAR(mySound, kSeconds, 0.1);
    EXPECT_FALSE(out.end.EndedEarly) << out.end.ConvertedDuration << " of " << out.end.StatedDuration;
  } else {
    EXPECT_LT(mySound, kSeconds / 2);
    EXPECT_TRUE(out.end.EndedEarly) << out.end.ConvertedDuration << " of " << out.end.StatedDuration;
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
