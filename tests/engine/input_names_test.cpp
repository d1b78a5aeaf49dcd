// Input names are local paths, whatever they look like: no name selects an
// FFmpeg protocol, and no name can make an add wait in the kernel. Each case
// runs in a child process with an alarm, so a hang fails the case instead of
// the suite (the alarm is far beyond what the case takes on a busy machine).

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "output_probe.h"
#include "media/notice_queue.h"
#include "engine/ff_engine.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

namespace fs = std::filesystem;

struct NameCase {
  const char* label;
  const char* name;     // relative to the case's folder
  bool accepted;
  const char* reason;   // in the refusal
};

// Cases print as their label.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

// The folder of every case: a clip under names with ":" and "://", and a
// FIFO that no one writes to.
std::string CaseFolder() {
  const std::string folder = MakeFolder("input-names");
  fs::create_directories(folder + "/x:");
  for (const char* name : {"colon:clip.mkv", "x:/clip.mkv"})
    if (!fs::exists(folder + "/" + name)) fs::copy_file(ShortClip(), folder + "/" + name);
  if (!fs::exists(folder + "/fifo.mp4")) ::mkfifo((folder + "/fifo.mp4").c_str(), 0600);
  return folder;
}

class InputNames : public ::testing::TestWithParam<NameCase> {};

// Both the probe and AddTask: they open inputs the same way.
TEST_P(InputNames, AreLocalPathsAndNeverHang) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const NameCase& c = GetParam();
  const std::string folder = CaseFolder();
  std::string name = c.name;
  if (name.find("$FIFO") != std::string::npos) name.replace(name.find("$FIFO"), 5, folder + "/fifo.mp4");
  EXPECT_EXIT(
      {
        ::alarm(300);
        if (::chdir(folder.c_str()) != 0) std::_Exit(3);
        // Standard input is a pipe that no one writes to.
        int fds[2];
        if (::pipe(fds) != 0 || ::dup2(fds[0], 0) < 0) std::_Exit(3);
        NoticeQueue queue;
        TFFmpegEngine engine(queue);
        TInputOptions options;
        const bool probed = engine.AVProbe().LoadFile(name);
        const bool added = engine.AddTask(name, options) == 0;
        const std::string reason = engine.LastErrMsg() + "|" + engine.AVProbe().LastErrMsg();
        const bool ok = probed == c.accepted && added == c.accepted &&
                        (c.accepted || reason.find(c.reason) != std::string::npos);
        if (!ok) std::fprintf(stderr, "%s: %s\n", c.label, reason.c_str());
        std::_Exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputNames,
    ::testing::Values(NameCase{"colon", "colon:clip.mkv", true, ""},
                      NameCase{"url_like", "x://clip.mkv", true, ""},
                      NameCase{"file_prefix", "file:fifo.mp4", false, "not found"},
                      NameCase{"file_prefix_absolute", "file:$FIFO", false, "not found"},
                      NameCase{"pipe", "pipe:0", false, "not found"},
                      NameCase{"fifo", "fifo.mp4", false, "Not a regular file"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

// Files that an input names (playlists, lists of files to join) are opened
// the same way as the input: a FIFO behind a list is refused, not waited
// for, and so are lists naming each other in a loop, and segments of which
// nothing decodes; regular segments still convert. A refusal gives its own
// reason, never the add's time limit.
struct NestedCase {
  const char* label;
  const char* name;      // the list, in the case's folder
  const char* contents;  // of the list
  bool accepted;         // by the probe and AddTask, then converted
  const char* reason;    // in the refusal
  int pictures = 0;      // in the conversion
  ErrorKind kind = ErrorKind::Other;  // of the refusal, when not Other
};

// Cases print as their label.
void PrintTo(const NestedCase& c, std::ostream* os) { *os << c.label; }

constexpr const char* kHlsFifo =
    "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\nfifo.ts\n#EXT-X-ENDLIST\n";
constexpr const char* kHlsSegments =
    "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\nseg0.ts\n#EXTINF:1.0,\nseg1.ts\n#EXT-X-ENDLIST\n";

// An MP4 of H.264 pictures whose index comes first and whose media data is
// overwritten: its header states the pictures, none of them decodes.
std::string Undecodable() {
  const std::string made = MakeClipFromArgs(
      "index-first.mp4", "-f lavfi -i testsrc=size=160x120:rate=25 -t 1 -c:v libx264 -movflags +faststart");
  std::string data = ReadFile(made);
  unsigned noise = 12345;
  for (size_t i = data.find("mdat") + 4; i < data.size(); ++i) {
    noise = noise * 1103515245 + 12345;
    data[i] = static_cast<char>(noise >> 16);
  }
  return data;
}

constexpr const char* kLoopB = "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1000\nloop-a.m3u8\n"
                               "#EXT-X-STREAM-INF:BANDWIDTH=2000\nloop-a.m3u8\n";

// Two TS segments of a second each, one after the other, a segment of
// which nothing decodes, a Matroska clip, a list naming "loop-a.m3u8" and
// FIFOs that no one writes to.
std::string NestedFolder() {
  const std::string folder = MakeFolder("nested-names");
  for (int i = 0; i < 2; ++i) {
    const std::string name = folder + "/seg" + std::to_string(i) + ".ts";
    ClipSpec ts;
    ts.name = "nested-segment" + std::to_string(i);
    ts.ext = ".ts";
    ts.videoArgs = "-c:v mpeg2video";
    ts.audioArgs = "-c:a mp2";
    // The second starts a picture after the first one's last picture.
    if (i == 1) ts.muxerArgs = "-output_ts_offset 1.04";
    if (!fs::exists(name)) fs::copy_file(MakeClip(ts), name);
  }
  if (!fs::exists(folder + "/noise.mp4")) WriteFile(folder + "/noise.mp4", Undecodable());
  if (!fs::exists(folder + "/clip.mkv")) fs::copy_file(ShortClip(), folder + "/clip.mkv");
  WriteFile(folder + "/loop-b.m3u8", kLoopB);
  for (const char* name : {"fifo.ts", "fifo.mkv", "fifo.m3u8"})
    if (!fs::exists(folder + "/" + name)) ::mkfifo((folder + "/" + name).c_str(), 0600);
  return folder;
}

class NestedNames : public ::testing::TestWithParam<NestedCase> {};

TEST_P(NestedNames, AreRegularLocalFilesOrRefused) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const NestedCase& c = GetParam();
  const std::string folder = NestedFolder();
  WriteFile(folder + "/" + c.name, c.contents);
  EXPECT_EXIT(
      {
        ::alarm(300);
        if (::chdir(folder.c_str()) != 0) std::_Exit(3);
        EngineHarness h;
        TInputOptions options;
        InitInputOptions(options);
        const bool probed = h.engine.AVProbe().LoadFile(c.name);
        const bool added = h.engine.AddTask(c.name, options) == 0;
        const std::string reason = h.engine.LastErrMsg() + "|" + h.engine.AVProbe().LastErrMsg();
        if (probed != c.accepted || added != c.accepted ||
            (!c.accepted && reason.find(c.reason) == std::string::npos)) {
          std::fprintf(stderr, "%s: %s\n", c.label, reason.c_str());
          std::_Exit(1);
        }
        if (!c.accepted) {
          if (c.kind != ErrorKind::Other &&
              (h.engine.AVProbe().LastErrKind() != c.kind || h.engine.LastErrKind() != c.kind)) {
            std::fprintf(stderr, "%s: refused as another kind\n", c.label);
            std::_Exit(7);
          }
          std::_Exit(0);
        }
        TOutputOptions out = QuickOptions();
        const std::string output = std::string("out-") + c.label + ".avi";
        if (!h.engine.SetOutputFile(0, output, out)) std::_Exit(4);
        h.engine.Start(1);
        if (!h.WaitAllDone() || !h.EndOf(0)->end.Finished) std::_Exit(5);
        const DecodedFile decoded = DecodeOutput(output);
        const DecodedStream* video = decoded.Find("video");
        if (!video || video->frames != c.pictures) {
          std::fprintf(stderr, "%s: %d pictures\n", c.label, video ? video->frames : -1);
          std::_Exit(6);
        }
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NestedNames,
    ::testing::Values(
        NestedCase{"hls_fifo", "fifo-list.m3u8", kHlsFifo, false, "Not a regular file"},
        NestedCase{"hls_fifo_named_mp4", "fifo-list.mp4", kHlsFifo, false, "Not a regular file"},
        NestedCase{"hls_variant_fifo", "variants.m3u8", "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1000\nfifo.m3u8\n",
                   false, "Not a regular file"},
        NestedCase{"concat_fifo", "fifo-join.ffconcat", "ffconcat version 1.0\nfile fifo.mkv\n", false, "concat"},
        NestedCase{"concat_fifo_named_mp4", "fifo-join.mp4", "ffconcat version 1.0\nfile fifo.mkv\n", false,
                   "concat"},
        NestedCase{"concat_clips", "join.ffconcat", "ffconcat version 1.0\nfile clip.mkv\nfile clip.mkv\n", false,
                   "concat"},
        NestedCase{"hls_names_itself", "self.m3u8",
                   "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1000\nself.m3u8\n"
                   "#EXT-X-STREAM-INF:BANDWIDTH=2000\nself.m3u8\n",
                   false, "in a loop", 0, ErrorKind::ListLoop},
        NestedCase{"hls_lists_name_each_other", "loop-a.m3u8",
                   "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1000\nloop-b.m3u8\n"
                   "#EXT-X-STREAM-INF:BANDWIDTH=2000\nloop-b.m3u8\n",
                   false, "in a loop", 0, ErrorKind::ListLoop},
        NestedCase{"hls_undecodable_segments", "noise.m3u8",
                   "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\nnoise.mp4\n#EXTINF:1.0,\nnoise.mp4\n"
                   "#EXT-X-ENDLIST\n",
                   false, "could be decoded", 0, ErrorKind::Damaged},
        NestedCase{"hls_segments", "local.m3u8", kHlsSegments, true, "", 50},
        NestedCase{"hls_segments_named_mp4", "local-list.mp4", kHlsSegments, true, "", 50},
        NestedCase{"hls_segment_then_fifo", "then-fifo.m3u8",
                   "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\nseg0.ts\n#EXTINF:1.0,\nfifo.ts\n"
                   "#EXTINF:1.0,\nseg1.ts\n#EXT-X-ENDLIST\n",
                   true, "", 50},
        NestedCase{"hls_without_end", "live.m3u8",
                   "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\nseg0.ts\n#EXTINF:1.0,\nseg1.ts\n", true, "",
                   50}),
    [](const ::testing::TestParamInfo<NestedCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orbanu::test
