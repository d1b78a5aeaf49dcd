// Whether a finished task's input ended before the length it states: files
// cut at a point of their media, whole ones, and whole ones whose timestamps
// start an hour in. A cut AVI, WAV or ASF states its length in its header
// (the stream headers' counts, the data chunk's size, the play duration),
// though the demuxer finds less; the progress is a share of that length. A
// cut Ogg, MPEG transport or program stream states none: its length would
// be measured at the cut, so neither its progress nor its end shows a share.
// Only the file's own structures show a cut: a last packet, page, frame or
// tag cut short, sizes past the file's end, or a count of samples past
// those the file holds; a file cut between two of them, only a size,
// length or duration its header states past what it holds (a RealMedia
// data chunk's size, an MP3's Xing or VBRI byte count, a Matroska cluster in a segment of unknown size or
// the duration its Info states, a fragmented MP4's movie extends header,
// FLV's file size); one that states none (a transport or program stream,
// ADTS, AC-3) shows nothing and reads finished, unless its last frame's own
// header states more than is left. The whole files of every type the add dialogs offer are checked
// in add_dialog_types_test.cpp.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "container_edits.h"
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
// AIFF's and AU's sizes, RF64's 64-bit sizes, WavPack's total samples,
// Wave64's and CAF's data sizes.
constexpr const char* kFlac = "-c:a flac";
constexpr const char* kPcmBigEndian = "-c:a pcm_s16be";
constexpr const char* kAifc = "-c:a pcm_s16le";  // little-endian samples need AIFC
constexpr const char* kRf64 = "-c:a pcm_s16le -rf64 always";
constexpr const char* kWavPack = "-c:a wavpack";
constexpr const char* kWma = "-c:a wmav2";
// RealVideo 1 takes sizes of whole macroblocks only.
constexpr const char* kRealVideoAc3 = "-vf scale=160:128 -c:v rv10 -c:a ac3";
constexpr const char* kAdts = "-c:a aac";
constexpr const char* kAc3 = "-c:a ac3";
constexpr const char* kDts = "-ac 2 -c:a dca -strict -2";
constexpr const char* kFragments = "-movflags +frag_keyframe+empty_moov+default_base_moof";
// Muxer options that write the file to a pipe.
constexpr const char* kPipedFlv = "-f flv - | cat >";
// Clusters of a tenth of a second: a cut at one loses no more.
constexpr const char* kShortClusters = "-cluster_time_limit 100";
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
  // What the file states of its length: a header's figure, its last
  // timestamp (Ogg, MPEG transport and program streams read whole), a
  // guess from the bit rate (ADTS, AC-3: the progress shows it, the end
  // holds the media to nothing), or nothing (such a stream cut short: its
  // last timestamp is the cut's).
  enum Stated { kHeader, kLastTimestamp, kGuessed, kNothing } stated = kHeader;
  const char* muxer = "";  // the ffmpeg tool's muxer options
  // Of the whole file: into what another writer leaves.
  bool (*edit)(std::string& bytes) = nullptr;
  // Where the cut goes instead: the start of the next fragment or pack at
  // or after the packet's, or of the cluster that holds it.
  int64_t (*structureFrom)(const std::string& bytes, int64_t pos) = nullptr;
  // Whether the cut file shows that it was cut: a file cut between two of
  // its structures that states no whole size or length does not.
  bool showsTheCut = true;
};

int64_t PackFrom(const std::string& mpg, int64_t pos) {
  const size_t at = mpg.find(std::string("\0\0\1\xBA", 4), static_cast<size_t>(pos));
  return at == std::string::npos ? -1 : static_cast<int64_t>(at);
}

// What a writer to a pipe that knew the length leaves.
bool StateFortySecondsInFlv(std::string& flv) { return StateFlvDuration(flv, kSeconds); }

// What a writer of fragments that states their duration leaves.
bool StateFortySeconds(std::string& mp4) { return StateFragmentsDuration(mp4, 40023); }

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

bool HasVideo(const CutCase& c) { return std::string(c.codecs).find("-c:v") != std::string::npos; }

std::string MakeInput(const CutCase& c) {
  const std::string seconds = std::to_string(static_cast<int>(kSeconds));
  std::string args;
  if (HasVideo(c)) args += "-f lavfi -i testsrc2=size=160x120:rate=25:duration=" + seconds + " ";
  args += "-f lavfi -i sine=sample_rate=44100:duration=" + seconds + " " + c.codecs;
  if (c.offsetSeconds > 0) args += " -output_ts_offset " + std::to_string(c.offsetSeconds);
  if (std::string(c.ext) == ".mp4" && !*c.muxer) args += " -movflags +faststart";
  args += std::string(" ") + c.muxer;
  // The name says all that makes the clip: its codecs and muxer options too.
  const std::string codecs = std::to_string(std::hash<std::string>{}(std::string(c.codecs) + c.muxer) % 1000000);
  const std::string made = MakeClipFromArgs("early-" + std::to_string(c.offsetSeconds) + "-" + codecs + c.ext, args);
  if (made.empty() || !c.edit) return made;
  std::string bytes = ReadFile(made);
  if (!c.edit(bytes)) {
    ADD_FAILURE() << "cannot edit " << made;
    return {};
  }
  const std::string path = MediaDir() + "/edited-" + c.name + c.ext;
  WriteFile(path, bytes);
  return path;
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
  std::string bytes = ReadFile(whole);
  int64_t pos = PositionAt(whole, c.percent / 100.0);
  if (pos > 0 && c.structureFrom) pos = c.structureFrom(bytes, pos);
  if (pos <= 0) {
    ADD_FAILURE() << "no packet at " << c.percent << "% of " << whole;
    return {};
  }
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
  } else if (c.stated == CutCase::kLastTimestamp) {
    EXPECT_NEAR(stated, converted, 0.2);
  } else {
    EXPECT_EQ(end->StatedDuration, -1);
  }
  // No progress is a share of a length the file does not state.
  for (const Notice& n : h.notices) {
    if (n.kind == Notice::kProgress && c.stated == CutCase::kNothing) {
      EXPECT_EQ(n.progress.TotalDuration, -1);
    }
  }
  EXPECT_EQ(end->EndedEarly, c.percent < 100 && c.showsTheCut) << converted << " s of " << stated << " s";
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
    {"w64_10", ".w64", 0, 10, kPcm},
    {"w64_half", ".w64", 0, 50, kPcm},
    {"w64_90", ".w64", 0, 90, kPcm},
    {"caf_10", ".caf", 0, 10, kPcmBigEndian},
    {"caf_half", ".caf", 0, 50, kPcmBigEndian},
    {"caf_90", ".caf", 0, 90, kPcmBigEndian},
    {"wma_half", ".wma", 0, 50, kWma, kIntoThePacket},
    {"wma_whole", ".wma", 0, 100, kWma},
    // Cut where nothing is cut short: only a stated size or length shows it.
    {"rm_half", ".rm", 0, 50, kRealVideoAc3},
    {"rm_whole", ".rm", 0, 100, kRealVideoAc3},
    {"mkv_unknown_size_half", ".mkv", 0, 50, kX264Aac, 0, CutCase::kHeader, "", LeaveSegmentSizeUnknown},
    {"mkv_unknown_size_half_at_a_cluster", ".mkv", 0, 50, kX264Aac, 0, CutCase::kHeader, kShortClusters,
     LeaveSegmentSizeUnknown, ClusterHolding},
    {"fmp4_half_at_a_fragment", ".mp4", 0, 50, kX264Aac, 0, CutCase::kHeader, kFragments, StateFortySeconds,
     FragmentFrom},
    {"flv_half_at_a_tag", ".flv", 0, 50, kFlv},
    {"flv_piped_half_at_a_tag", ".flv", 0, 50, kFlv, 0, CutCase::kHeader, kPipedFlv, StateFortySecondsInFlv},
    {"mp3_vbri_half_at_a_frame", ".mp3", 0, 50, kMp3, 0, CutCase::kHeader, "", WriteVbriInsteadOfXing},
    {"ts_half_at_a_packet", ".ts", 0, 50, kX264Aac, 0, CutCase::kLastTimestamp, "", nullptr, nullptr, false},
    {"mpg_half_at_a_pack", ".mpg", 0, 50, kMpeg2Mp2, 0, CutCase::kLastTimestamp, "", nullptr, PackFrom, false},
    {"adts_half_at_a_frame", ".aac", 0, 50, kAdts, 0, CutCase::kGuessed, "", nullptr, nullptr, false},
    // Cut inside a frame: its header states more than is left.
    {"adts_half", ".aac", 0, 50, kAdts, kIntoThePacket, CutCase::kGuessed},
    {"ac3_half", ".ac3", 0, 50, kAc3, kIntoThePacket, CutCase::kGuessed},
    {"dts_half", ".dts", 0, 50, kDts, kIntoThePacket, CutCase::kGuessed},
    {"dts_half_at_a_frame", ".dts", 0, 50, kDts, 0, CutCase::kGuessed, "", nullptr, nullptr, false},
    {"ac3_half_at_a_frame", ".ac3", 0, 50, kAc3, 0, CutCase::kGuessed, "", nullptr, nullptr, false},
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

// One line written out, not built from the time texts: a WAV of 40 s cut
// in half holds 882688 samples (20.015601 s) up to the packet at the cut,
// and each time shows rounded to the nearest hundredth of a second.
TEST(EndedEarlyLineWritten, AWavCutInHalf) {
  const CutCase c = {"wav_half", ".wav", 0, 50, kPcm};
  const std::string folder = MakeFolder("early-line-written");
  const std::string input = InputOf(c, folder);
  ASSERT_FALSE(input.empty());
  LoggedEngine logged;
  ASSERT_TRUE(logged.Convert(input, folder + "/out.avi", QuickOptions()));
  EXPECT_EQ(logged.LinesWith({"The input ends at 00:00:20.02, 19984 ms before its stated duration of 00:00:40.00."}),
            1);
}

}  // namespace
}  // namespace orbanu::test
