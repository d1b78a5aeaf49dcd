// Files that state no length of their whole, whose last frame or packet
// states its own size: AMR of the storage format (each frame's first byte
// names its mode), NUT (its frame code table and packet pointers), and
// AVI, RealMedia and ASF written to a pipe, whose writer left their sizes
// open. Cut inside the last frame, the file shows the cut: ended early.
// Cut between two frames, nothing shows it: finished, as a whole file.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "engine_harness.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/patched_media.h"
#include "support/test_media.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu::test {
namespace {

constexpr double kSeconds = 4;

enum class Cut { kNone, kAtAFrame, kInsideAFrame };

struct Case {
  const char* name;
  std::string (*make)();  // the whole file
  Cut cut;
  bool endsEarly;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Four seconds of pictures and sound from the ffmpeg tool, through a pipe
// as `format` where that is named.
std::string FourSeconds(const std::string& name, const std::string& codecs, const std::string& piped = {}) {
  std::string args = "-f lavfi -i testsrc2=size=160x128:rate=25:duration=4 -f lavfi -i sine=duration=4 " + codecs;
  if (!piped.empty()) args += " -f " + piped + " pipe:1 | cat >";
  return MakeClipFromArgs("last-frame-" + name, args);
}

std::string Nut() { return FourSeconds("file.nut", "-c:v mpeg4 -c:a libmp3lame"); }
std::string NutPiped() { return FourSeconds("piped.nut", "-c:v mpeg4 -c:a libmp3lame", "nut"); }
std::string AviPiped() { return FourSeconds("piped.avi", "-c:v mpeg4 -c:a libmp3lame", "avi"); }
std::string AsfPiped() { return FourSeconds("piped.asf", "-c:v wmv2 -c:a wmav2", "asf"); }
std::string RealMediaPiped() { return FourSeconds("piped.rm", "-c:v rv10 -c:a ac3", "rm"); }

// AMR-NB as the engine's own encoder (opencore) writes it.
std::string AmrNarrowOurs() {
  const std::string path = MediaDir() + "/last-frame-ours.amr";
  const std::string wav =
      MakeClipFromArgs("last-frame-8000.wav", "-f lavfi -i sine=sample_rate=8000:duration=4 -c:a pcm_s16le");
  if (wav.empty()) return {};
  TOutputOptions options = QuickOptions();
  options.DisableVideo = true;
  options.AudioCodec = "libopencore_amrnb";
  options.AudioSampleRate = 8000;
  options.AudioChannels = 1;
  EngineHarness h;
  return h.ConvertFinished(wav, path, options) ? path : std::string();
}

// AMR-WB, which no encoder here writes: its storage format header and
// frames of the largest speech mode (61 bytes with their first), 50 a
// second, of bytes that decode as any others do.
std::string AmrWideBytes() {
  constexpr int kFrames = static_cast<int>(kSeconds * 50);
  constexpr char kLargestMode = 8 << 3 | 4;  // and its quality bit
  std::string amr = "#!AMR-WB\n";
  uint32_t noise = 12345;
  for (int i = 0; i < kFrames; ++i) {
    amr += kLargestMode;
    for (int k = 0; k < 60; ++k) {
      noise = noise * 1103515245 + 12345;
      amr += static_cast<char>(noise >> 24);
    }
  }
  const std::string path = MediaDir() + "/last-frame-wide.amr";
  WriteFile(path, amr);
  return path;
}

// Where the packet of the first frame at or after half the media starts,
// as the demuxer `format` gives it: its own header's position for AMR and
// ASF, its data's for AVI (after an 8-byte header) and NUT (after a header
// of its own length).
struct Half {
  int64_t pos = -1;
  std::string format;
};

Half HalfOf(const std::string& path) {
  AVFormatContext* in = nullptr;
  if (avformat_open_input(&in, path.c_str(), nullptr, nullptr) < 0) return {};
  avformat_find_stream_info(in, nullptr);
  Half half;
  half.format = in->iformat->name;
  AVPacket* packet = av_packet_alloc();
  while (half.pos < 0 && av_read_frame(in, packet) >= 0) {
    const AVRational tb = in->streams[packet->stream_index]->time_base;
    if (packet->pts != AV_NOPTS_VALUE && packet->pts * av_q2d(tb) >= kSeconds / 2 && packet->pos > 0)
      half.pos = packet->pos;
    av_packet_unref(packet);
  }
  av_packet_free(&packet);
  avformat_close_input(&in);
  return half;
}

// A NUT frame's start after `pos`: the next syncpoint's startcode.
int64_t NutSyncpointFrom(const std::string& nut, int64_t pos) {
  const size_t at = nut.find(std::string("NK\xE4\xAD\xEE\xCA\x45\x69", 8), static_cast<size_t>(pos));
  return at == std::string::npos ? -1 : static_cast<int64_t>(at);
}

std::string InputOf(const Case& c, const std::string& folder) {
  const std::string whole = c.make();
  if (whole.empty() || c.cut == Cut::kNone) return whole;
  std::string bytes = ReadFile(whole);
  const Half half = HalfOf(whole);
  int64_t pos = half.pos;
  if (pos > 0 && c.cut == Cut::kAtAFrame && half.format == "nut") pos = NutSyncpointFrom(bytes, pos);
  if (pos > 0 && c.cut == Cut::kAtAFrame && half.format == "avi") pos -= 8;
  // A few bytes into the frame: inside its data, or its header.
  if (pos > 0 && c.cut == Cut::kInsideAFrame) pos += 10;
  if (pos <= 0 || pos >= static_cast<int64_t>(bytes.size())) {
    ADD_FAILURE() << "no frame at half of " << whole;
    return {};
  }
  bytes.resize(static_cast<size_t>(pos));
  const std::string input = folder + "/cut" + whole.substr(whole.rfind('.'));
  WriteFile(input, bytes);
  return input;
}

class LastFrameCut : public ::testing::TestWithParam<Case> {};

TEST_P(LastFrameCut, EndsEarlyWhereItsOwnHeaderRunsPastTheFile) {
  const Case& c = GetParam();
  const std::string folder = MakeFolder(std::string("last-frame-") + c.name);
  const std::string input = InputOf(c, folder);
  ASSERT_FALSE(input.empty());

  TOutputOptions options = QuickOptions();
  options.DisableVideo = true;
  EngineHarness h;
  const std::string output = folder + "/out.mp3";
  const TTerminateInfo* end = h.ConvertFinished(input, output, options);
  ASSERT_NE(end, nullptr);
  const double converted = end->ConvertedDuration / 1e6;
  EXPECT_EQ(end->EndedEarly, c.endsEarly) << converted << " s converted";
  // A NUT cut between two frames is cut at its next syncpoint, up to half
  // a second further.
  EXPECT_NEAR(converted, c.cut == Cut::kNone ? kSeconds : kSeconds / 2, c.cut == Cut::kAtAFrame ? 0.5 : 0.2);
  EXPECT_NEAR(DecodedSoundSeconds(output), converted, 0.1);
}

const Case kCases[] = {
    {"amr_nb_ours_whole", AmrNarrowOurs, Cut::kNone, false},
    {"amr_nb_ours_at_a_frame", AmrNarrowOurs, Cut::kAtAFrame, false},
    {"amr_nb_ours_inside_a_frame", AmrNarrowOurs, Cut::kInsideAFrame, true},
    {"amr_wb_whole", AmrWideBytes, Cut::kNone, false},
    {"amr_wb_inside_a_frame", AmrWideBytes, Cut::kInsideAFrame, true},
    {"nut_whole", Nut, Cut::kNone, false},
    {"nut_at_a_frame", Nut, Cut::kAtAFrame, false},
    {"nut_inside_a_frame", Nut, Cut::kInsideAFrame, true},
    {"nut_piped_whole", NutPiped, Cut::kNone, false},
    {"nut_piped_inside_a_frame", NutPiped, Cut::kInsideAFrame, true},
    {"avi_piped_whole", AviPiped, Cut::kNone, false},
    {"avi_piped_at_a_frame", AviPiped, Cut::kAtAFrame, false},
    {"avi_piped_inside_a_frame", AviPiped, Cut::kInsideAFrame, true},
    {"asf_piped_whole", AsfPiped, Cut::kNone, false},
    {"asf_piped_at_a_packet", AsfPiped, Cut::kAtAFrame, false},
    {"asf_piped_inside_a_packet", AsfPiped, Cut::kInsideAFrame, true},
    {"rm_piped_whole", RealMediaPiped, Cut::kNone, false},
    {"rm_piped_inside_a_packet", RealMediaPiped, Cut::kInsideAFrame, true},
};

INSTANTIATE_TEST_SUITE_P(Containers, LastFrameCut, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
