// Whether a finished task's input ended before the length it states: files
// cut at a point of their media, whole ones, and whole ones whose timestamps
// start an hour in. A cut AVI, WAV or ASF states its length in its header
// (the stream headers' counts, the data chunk's size, the play duration),
// though the demuxer finds less; the progress is a share of that length. A
// cut Ogg, MPEG transport or program stream states none: its length would
// be measured at the cut, so neither its progress nor its end shows a share.
// Only the file's own structures show a cut: a last packet, page, frame or
// tag cut short, sizes past the file's end, or a count of samples past
// those the file holds. The whole files of every type the add dialogs offer
// are checked in add_dialog_types_test.cpp.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine_harness.h"
#include "logged_engine.h"
#include "media/time_text.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu::test {
namespace {

constexpr double kSeconds = 40;
constexpr double kRate = 25;

constexpr const char* kX264Aac = "-c:v libx264 -preset ultrafast -g 25 -c:a aac";
constexpr const char* kMpeg4Mp3 = "-c:v mpeg4 -c:a libmp3lame";
constexpr const char* kPcm = "-c:a pcm_s16le";
constexpr const char* kMp3 = "-c:a libmp3lame";
// Pages of a tenth of a second: a cut at a page loses no more.
constexpr const char* kTheoraVorbis = "-c:v libtheora -c:a libvorbis -page_duration 100000";
constexpr const char* kFlv = "-c:v flv1 -c:a libmp3lame";
constexpr const char* kMpeg2Mp2 = "-c:v mpeg2video -c:a mp2";
constexpr const char* kWmv = "-c:v wmv2 -c:a wmav2";
// Sound files whose headers count their whole length: FLAC's total samples,
// AIFF's and AU's sizes, RF64's 64-bit sizes, WavPack's total samples.
constexpr const char* kFlac = "-c:a flac";
constexpr const char* kPcmBigEndian = "-c:a pcm_s16be";
constexpr const char* kAifc = "-c:a pcm_s16le";  // little-endian samples need AIFC
constexpr const char* kRf64 = "-c:a pcm_s16le -rf64 always";
constexpr const char* kWavPack = "-c:a wavpack";
constexpr const char* kWma = "-c:a wmav2";
// Into the packet after the cut: a broken download ends anywhere, and
// these containers show a cut only by a last packet cut short.
constexpr int kIntoThePacket = 100;

struct CutCase {
  const char* name;
  const char* ext;
  int offsetSeconds;  // the input's first timestamp
  int percent;        // of the media kept; 100: the whole file
  const char* codecs = kX264Aac;  // the ffmpeg tool's; none for video: sound alone
  int intoThePacket = 0;  // bytes kept of the packet at the cut
  // What the file states of its length: a header's figure, or nothing (a
  // cut Ogg, MPEG transport or program stream).
  enum Stated { kHeader, kNothing } stated = kHeader;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

bool HasVideo(const CutCase& c) { return std::string(c.codecs).find("-c:v") != std::string::npos; }

std::string MakeInput(const CutCase& c) {
  const std::string seconds = std::to_string(static_cast<int>(kSeconds));
  std::string args;
  if (HasVideo(c)) args += "-f lavfi -i testsrc2=size=160x120:rate=25:duration=" + seconds + " ";
  args += "-f lavfi -i sine=sample_rate=44100:duration=" + seconds + " " + c.codecs;
  if (c.offsetSeconds > 0) args += " -output_ts_offset " + std::to_string(c.offsetSeconds);
  if (std::string(c.ext) == ".mp4") args += " -movflags +faststart";
  // The name says all that makes the clip: its codecs too.
  const std::string codecs = std::to_string(std::hash<std::string>{}(c.codecs) % 1000000);
  return MakeClipFromArgs("early-" + std::to_string(c.offsetSeconds) + "-" + codecs + c.ext, args);
}

// Byte position of the first packet at or after `share` of the media: the
// file cut there holds its whole header and that much of its media.
int64_t PositionAt(const std::string& path, double share) {
  AVFormatContext* in = nullptr;
  if (avformat_open_input(&in, path.c_str(), nullptr, nullptr) < 0) return -1;
  avformat_find_stream_info(in, nullptr);
  const double start = in->start_time != AV_NOPTS_VALUE ? in->start_time / 1e6 : 0;
  AVPacket* packet = av_packet_alloc();
  int64_t pos = -1;
  while (pos < 0 && av_read_frame(in, packet) >= 0) {
    const AVRational tb = in->streams[packet->stream_index]->time_base;
    if (packet->pts != AV_NOPTS_VALUE && packet->pts * av_q2d(tb) - start >= share * kSeconds && packet->pos > 0)
      pos = packet->pos;
    av_packet_unref(packet);
  }
  av_packet_free(&packet);
  avformat_close_input(&in);
  return pos;
}

// The input of case `c` in `folder`: the whole file, or a copy cut at its
// share of the media; empty with a failure when there is no such point.
std::string InputOf(const CutCase& c, const std::string& folder) {
  const std::string whole = MakeInput(c);
  if (whole.empty() || c.percent == 100) return whole;
  const int64_t pos = PositionAt(whole, c.percent / 100.0);
  if (pos <= 0) {
    ADD_FAILURE() << "no packet at " << c.percent << "% of " << whole;
    return {};
  }
  std::string bytes = ReadFile(whole);
  bytes.resize(static_cast<size_t>(pos + c.intoThePacket));
  const std::string input = folder + "/cut" + c.ext;
  WriteFile(input, bytes);
  return input;
}

class EndedEarly : public ::testing::TestWithParam<CutCase> {};

TEST_P(EndedEarly, IsJudgedByTheMediaConvertedAgainstTheLengthFromTheFirstTimestamp) {
  const CutCase& c = GetParam();
  const std::string folder = MakeFolder(std::string("early-") + c.name);
  const std::string input = InputOf(c, folder);
  ASSERT_FALSE(input.empty());

  EngineHarness h;
  const std::string output = folder + "/out.avi";
  const TTerminateInfo* end = h.ConvertFinished(input, output, QuickOptions());
  ASSERT_NE(end, nullptr);

  const double converted = end->ConvertedDuration / 1e6;
  const double stated = end->StatedDuration / 1e6;
  EXPECT_NEAR(converted, kSeconds * c.percent / 100, 0.2);
  const TProgressInfo* last = LastProgress(h);
  ASSERT_NE(last, nullptr);
  if (c.stated == CutCase::kHeader) {
    EXPECT_NEAR(stated, kSeconds, 0.1);
    EXPECT_NEAR(last->TotalDuration / 1e6, kSeconds, 0.1);
  } else {
    EXPECT_EQ(end->StatedDuration, -1);
  }
  // No progress is a share of a length the file does not state.
  for (const Notice& n : h.notices) {
    if (n.kind == Notice::kProgress && c.stated == CutCase::kNothing) {
      EXPECT_EQ(n.progress.TotalDuration, -1);
    }
  }
  EXPECT_EQ(end->EndedEarly, c.percent < 100) << converted << " s of " << stated << " s";
  // The output holds what was converted.
  if (HasVideo(c)) {
    const DecodedFile out = DecodeOutput(output);
    const DecodedStream* video = out.Find("video");
    ASSERT_NE(video, nullptr);
    EXPECT_NEAR(video->frames, converted * kRate, 3);
  } else {
    EXPECT_NEAR(DecodedSoundSeconds(output), converted, 0.1);
  }
}

const CutCase kCases[] = {
    {"mkv_half", ".mkv", 0, 50},
    {"mkv_91", ".mkv", 0, 91},
    {"mkv_99", ".mkv", 0, 99},
    {"mkv_whole", ".mkv", 0, 100},
    {"mp4_half", ".mp4", 0, 50},
    {"mp4_91", ".mp4", 0, 91},
    {"mp4_99", ".mp4", 0, 99},
    {"mp4_whole", ".mp4", 0, 100},
    {"mkv_from_3600_whole", ".mkv", 3600, 100},
    {"mkv_from_3600_half", ".mkv", 3600, 50},
    {"mp4_from_3600_whole", ".mp4", 3600, 100},
    {"mp4_from_3600_91", ".mp4", 3600, 91},
    {"avi_5", ".avi", 0, 5, kMpeg4Mp3},
    {"avi_half", ".avi", 0, 50, kMpeg4Mp3},
    {"avi_91", ".avi", 0, 91, kMpeg4Mp3},
    {"avi_99", ".avi", 0, 99, kMpeg4Mp3},
    {"avi_whole", ".avi", 0, 100, kMpeg4Mp3},
    {"wav_half", ".wav", 0, 50, kPcm},
    {"wav_whole", ".wav", 0, 100, kPcm},
    {"mp3_half", ".mp3", 0, 50, kMp3, kIntoThePacket},
    {"mp3_whole", ".mp3", 0, 100, kMp3},
    {"ogg_half", ".ogg", 0, 50, kTheoraVorbis, kIntoThePacket, CutCase::kNothing},
    {"ogg_10", ".ogg", 0, 10, kTheoraVorbis, kIntoThePacket, CutCase::kNothing},
    {"ogg_whole", ".ogg", 0, 100, kTheoraVorbis},
    {"flv_half", ".flv", 0, 50, kFlv, kIntoThePacket},
    {"flv_whole", ".flv", 0, 100, kFlv},
    {"ts_half", ".ts", 0, 50, kX264Aac, kIntoThePacket, CutCase::kNothing},
    {"ts_whole", ".ts", 0, 100, kX264Aac},
    {"mpg_half", ".mpg", 0, 50, kMpeg2Mp2, kIntoThePacket, CutCase::kNothing},
    {"mpg_whole", ".mpg", 0, 100, kMpeg2Mp2},
    {"wmv_half", ".wmv", 0, 50, kWmv, kIntoThePacket},
    {"wmv_whole", ".wmv", 0, 100, kWmv},
    {"flac_half", ".flac", 0, 50, kFlac, kIntoThePacket},
    {"flac_half_at_a_frame", ".flac", 0, 50, kFlac},
    {"aiff_half", ".aiff", 0, 50, kPcmBigEndian},
    {"aifc_half", ".aifc", 0, 50, kAifc},
    {"au_half", ".au", 0, 50, kPcmBigEndian},
    {"rf64_half", ".wav", 0, 50, kRf64},
    {"wavpack_half", ".wv", 0, 50, kWavPack, kIntoThePacket},
    {"wma_half", ".wma", 0, 50, kWma, kIntoThePacket},
    {"wma_whole", ".wma", 0, 100, kWma},
};

INSTANTIATE_TEST_SUITE_P(Cuts, EndedEarly, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The log says how far short of its stated length a cut file ended, or
// that it was cut where it states none.
class EndedEarlyLine : public ::testing::TestWithParam<CutCase> {};

TEST_P(EndedEarlyLine, SaysHowFarShortOfTheStatedLength) {
  const CutCase& c = GetParam();
  const std::string folder = MakeFolder(std::string("early-line-") + c.name);
  const std::string input = InputOf(c, folder);
  ASSERT_FALSE(input.empty());
  LoggedEngine logged;
  ASSERT_TRUE(logged.Convert(input, folder + "/out.avi", QuickOptions()));
  ASSERT_TRUE(logged.end.EndedEarly);
  const std::string ends = "The input ends at " + DurationText(logged.end.ConvertedDuration);
  if (c.stated == CutCase::kNothing) {
    EXPECT_EQ(logged.LinesWith({ends.c_str(), ": its file is cut short."}), 1);
    EXPECT_EQ(logged.LinesWith({"stated duration"}), 0);
    return;
  }
  const int64_t gap = logged.end.StatedDuration - logged.end.ConvertedDuration;
  const std::string line = ends + ", " + std::to_string((gap + 500) / 1000) + " ms before its stated duration of " +
                           DurationText(logged.end.StatedDuration) + ".";
  EXPECT_EQ(logged.LinesWith({line.c_str()}), 1) << line;
}

const CutCase kLineCases[] = {
    {"mkv_half", ".mkv", 0, 50},
    {"wav_half", ".wav", 0, 50, kPcm},
    {"ogg_half", ".ogg", 0, 50, kTheoraVorbis, kIntoThePacket, CutCase::kNothing},
    {"mpg_half", ".mpg", 0, 50, kMpeg2Mp2, kIntoThePacket, CutCase::kNothing},
};

INSTANTIATE_TEST_SUITE_P(Cuts, EndedEarlyLine, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
