// Every failure the engine can name reaches the boxes as its own Chinese
// reason; "未知错误" is left for a cause nobody named, and then carries the
// engine's line. Each case makes the failure through the engine and turns
// what the engine hands on into the text the add report or the run's box
// shows.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <QString>

#include "engine/engine_harness.h"
#include "engine/run_fixtures.h"
#include "platform/reason_texts.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

namespace fs = std::filesystem;

// What the engine handed on: its kind and its line.
struct Failure {
  ErrorKind kind = ErrorKind::Other;
  std::string line;
};

Failure AtTheAdd(const std::string& input) {
  EngineHarness h;
  TInputOptions in;
  InitInputOptions(in);
  if (h.engine.AddTask(input, in) >= 0) return {ErrorKind::Other, "taken"};
  return {h.engine.LastErrKind(), h.engine.LastErrMsg()};
}

Failure AtTheOutput(const std::string& input, const TOutputOptions& options, uint64_t memory = 0,
                    const std::string& name = "out.avi") {
  EngineHarness h;
  if (memory) h.engine.SetMemoryForTasks(memory);
  TInputOptions in;
  InitInputOptions(in);
  if (h.engine.AddTask(input, in) < 0) return {h.engine.LastErrKind(), "not added: " + h.engine.LastErrMsg()};
  TOutputOptions o = options;
  if (h.engine.SetOutputFile(0, MakeFolder("reasons-out") + "/" + name, o)) return {ErrorKind::Other, "set"};
  return {h.engine.LastErrKind(), h.engine.LastErrMsg()};
}

Failure AtTheEnd(const std::string& input, const TInputOptions& in, const TOutputOptions& options) {
  EngineHarness h;
  TInputOptions inputOptions = in;
  if (h.engine.AddTask(input, inputOptions) < 0) return {h.engine.LastErrKind(), "not added"};
  TOutputOptions o = options;
  if (!h.engine.SetOutputFile(0, MakeFolder("reasons-end") + "/out.avi", o)) return {h.engine.LastErrKind(), "not set"};
  h.engine.Start(1);
  if (!h.WaitAllDone()) return {ErrorKind::Other, "no end"};
  return {h.EndOf(0)->end.ExceptionKind, h.EndOf(0)->end.ExceptionMsg};
}

std::string Truncated(const std::string& clip, uintmax_t bytes) {
  const std::string path = MakeFolder("reasons-cut") + "/" + fs::path(clip).filename().string();
  fs::copy_file(clip, path, fs::copy_options::overwrite_existing);
  fs::resize_file(path, bytes);
  return path;
}

// A second of pictures and sound that the ffmpeg tool writes as DASH: the
// manifest "x.mpd" beside its segments, in the folder returned.
std::string DashFolder() {
  const std::string folder = MakeFolder("reasons-dash");
  const std::string cmd = "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc=size=64x48:rate=25:d=1 "
                          "-f lavfi -i sine=d=1 -c:v libx264 -c:a aac -f dash '" + folder + "/x.mpd'";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  return folder;
}

// An HLS list in `folder` of `entries` entries, each naming the segment of
// a picture and a sound stream beside it, or of `soundStreams` sound
// streams alone.
std::string ListOfEntries(const std::string& folder, const std::string& name, int entries, int soundStreams = 0) {
  ClipSpec segment{.name = "reasons-segment", .ext = ".ts", .seconds = 0.2, .width = 64, .height = 48,
                   .videoArgs = "-c:v mpeg2video", .audioArgs = "-c:a mp2"};
  if (soundStreams > 0) {
    segment.name += "-" + std::to_string(soundStreams);
    segment.video = false;
    segment.audioStreams = soundStreams;
  }
  const std::string file = segment.name + ".ts";
  if (!fs::exists(folder + "/" + file)) fs::copy_file(MakeClip(segment), folder + "/" + file);
  std::string list = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n";
  for (int i = 0; i < entries; ++i) list += "#EXTINF:0.2,\n" + file + "\n";
  WriteFile(folder + "/" + name, list + "#EXT-X-ENDLIST\n");
  return folder + "/" + name;
}

// An HLS list of `variants` variants named `names` in turn.
std::string Variants(const std::string& path, int variants, const std::vector<std::string>& names) {
  std::string list = "#EXTM3U\n";
  for (int i = 0; i < variants; ++i)
    list += "#EXT-X-STREAM-INF:BANDWIDTH=" + std::to_string(1000 + i) + "\n" + names[i % names.size()] + "\n";
  WriteFile(path, list);
  return path;
}

struct ReasonCase {
  const char* label;
  std::function<Failure()> fail;
  QString box;  // the reason the box shows
};

void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.label; }

class EngineReasons : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(EngineReasons, ReachTheBoxInTheirOwnWords) {
  const Failure f = GetParam().fail();
  EXPECT_EQ(ReasonText(f.kind, f.line), GetParam().box) << f.line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EngineReasons,
    ::testing::Values(
        ReasonCase{"picture_too_large",
                   [] {
                     TOutputOptions o = QuickOptions();
                     o.VideoCodec = "mpeg4";
                     return AtTheOutput(MakeClipFromArgs("reasons-wide.mkv",
                                                         "-f lavfi -i color=c=blue:s=8200x16:r=25:d=0.08 -c:v ffv1"),
                                        o);
                   },
                   QStringLiteral("图像太大，所选格式的编码器无法编码")},
        ReasonCase{"frame_size_no_picture_has",
                   [] {
                     TOutputOptions o = QuickOptions();
                     o.FrameSize = PictureSize{100000, 100000};
                     return AtTheOutput(ShortClip(), o);
                   },
                   QStringLiteral("图像太大，所选格式的编码器无法编码")},
        ReasonCase{"more_memory_than_allowed",
                   [] { return AtTheOutput(ShortClip(), QuickOptions(), 1024); },
                   QStringLiteral("内存不足")},
        ReasonCase{"start_past_the_end",
                   [] {
                     TInputOptions in;
                     InitInputOptions(in);
                     in.TimeStart = 5'000'000;  // the clip has 1 s
                     return AtTheEnd(ShortClip(), in, QuickOptions());
                   },
                   QStringLiteral("开始时间超出了文件的长度")},
        ReasonCase{"mkv_header_cut_short",
                   [] { return AtTheAdd(Truncated(MakeFromClip(ShortClip(), "-c copy", ".mkv"), 120)); },
                   QStringLiteral("文件已损坏或不完整")},
        // Each variant gives 40 streams: 26 of them pass the 1000 that a
        // demuxer may make (few variants, each opened and read, keep the
        // add well within its time limit).
        ReasonCase{"hls_variants_past_the_streams_limit",
                   [] {
                     const std::string folder = MakeFolder("reasons-variants");
                     ListOfEntries(folder, "v.m3u8", 1, 40);
                     return AtTheAdd(Variants(folder + "/master.m3u8", 26, {"v.m3u8"}));
                   },
                   QStringLiteral("文件中的流太多，无法读取")},
        ReasonCase{"one_mpeg_audio_frame",
                   [] {
                     return AtTheAdd(MakeClipFromArgs("reasons-one-frame.mp2",
                                                      "-f lavfi -i sine=sample_rate=44100 -frames:a 1 -c:a mp2"));
                   },
                   QStringLiteral("文件太短，不到两个相连的音频帧，无法读取")},
        // Its 208 bytes hold a byte that a transport stream's guess takes for a sync.
        ReasonCase{"one_mp3_frame_at_64_kbps",
                   [] {
                     return AtTheAdd(MakeClipFromArgs("reasons-one-frame-64k.mp3",
                                                      "-f lavfi -i sine -frames:a 1 -c:a libmp3lame -b:a 64k "
                                                      "-write_xing 0 -id3v2_version 0"));
                   },
                   QStringLiteral("文件太短，不到两个相连的音频帧，无法读取")},
        ReasonCase{"dash_manifest",
                   [] { return AtTheAdd(DashFolder() + "/x.mpd"); },
                   QStringLiteral("不支持 DASH 播放列表（.mpd）")},
        ReasonCase{"initialisation_segment_alone",
                   [] { return AtTheAdd(DashFolder() + "/init-stream0.m4s"); },
                   QStringLiteral("文件中只有文件头，没有视频或音频数据")},
        ReasonCase{"list_of_too_many_entries",
                   [] { return AtTheAdd(ListOfEntries(MakeFolder("reasons-long-list"), "long.m3u8", 100001)); },
                   QStringLiteral("播放列表的条目太多（最多 100000 个），无法读取")},
        ReasonCase{"lists_of_too_many_entries_in_all",
                   [] {
                     const std::string folder = MakeFolder("reasons-long-lists");
                     ListOfEntries(folder, "a.m3u8", 60000);
                     ListOfEntries(folder, "b.m3u8", 60000);
                     return AtTheAdd(Variants(folder + "/master.m3u8", 2, {"a.m3u8", "b.m3u8"}));
                   },
                   QStringLiteral("播放列表的条目太多（最多 100000 个），无法读取")},
        // The rename at the end would fail: "File name too long".
        ReasonCase{"output_name_past_the_file_system_limit",
                   [] { return AtTheOutput(ShortClip(), QuickOptions(), 0, std::string(252, 'n') + ".mp4"); },
                   QStringLiteral("文件名太长")},
        // The rename at the end would fail: "Is a directory".
        ReasonCase{"output_name_held_by_a_folder",
                   [] {
                     fs::create_directories(MakeFolder("reasons-out") + "/folder.avi");
                     return AtTheOutput(ShortClip(), QuickOptions(), 0, "folder.avi");
                   },
                   QStringLiteral("输出文件夹中已有与输出文件同名的文件夹")},
        ReasonCase{"only_stream_of_an_unknown_codec",
                   [] {
                     const std::string plain = MakeClipFromArgs(
                         "reasons-plain.mkv", "-f lavfi -i testsrc=size=64x48:rate=25:d=1 -c:v mpeg4");
                     return AtTheAdd(WithUnknownMkvCodec(plain, "V_MPEG4/ISO/ASP", "reasons-unknown-codec.mkv"));
                   },
                   QStringLiteral("文件中的视频或音频编码格式不受支持，无法解码")},
        ReasonCase{"nobody_named_the_cause",
                   [] { return Failure{ErrorKind::Other, "Something odd happened."}; },
                   QStringLiteral("未知错误（Something odd happened.）")}),
    [](const ::testing::TestParamInfo<ReasonCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orbanu::test
