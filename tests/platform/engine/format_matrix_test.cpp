// Every distinct combination of the catalog's formats converts into a file
// that FFmpeg opens with the expected streams, codecs, sizes, rates and
// duration.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine_harness.h"
#include "output_probe.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

// One catalog format: the options to ask for, and the streams the converted file must hold. For
// example, row "607" gives no video codec for .mov and expects "h264", and row "1607" asks for
// libfaac yet expects "mp2".
struct Row {
  const char* key;  // a format key of the catalog with this combination
  const char* ext;
  const char* videoCodec;
  const char* audioCodec;
  const char* tag;
  // "vcd", "svcd" or "dvd"; any other text converts without a target.
  const char* target;
  // "PAL" or "NTSC"; "" leaves the norm to the engine, and row "autodvd" then expects 720×576 at
  // 25 fps.
  const char* norm;
  bool noVideo;
  // "W*H", or "" to keep the input's size.
  const char* frameSize;
  // Passed through unchanged; target rows use -1000 and several rows use -1.
  int videoBitrate;
  const char* frameRate;
  int audioBitrate;
  int sampleRate;
  int channels;
  // Only "16:9" and "4:3" appear, and only these are checked below.
  const char* aspect;
  // Expected after the engine's codec resolution; "" for no stream.
  const char* wantVideo;
  const char* wantAudio;
  int wantWidth;  // 0: the input's
  int wantHeight;
  double wantFps;  // 0: the input's
  int wantRate;
  int wantChannels;
};

// clang-format off
const Row kRows[] = {
  {"100", ".avi", "mpeg4", "libmp3lame", "XVID", "", "", false, "", 816000, "25", 128000, 44100, 2, "", "mpeg4", "mp3", 0, 0, 25, 44100, 2},
  {"101", ".avi", "libx264", "libmp3lame", "", "", "", false, "1280*720", 1600000, "25", 256000, 48000, 2, "", "h264", "mp3", 1280, 720, 25, 48000, 2},
  {"104", ".avi", "mpeg4", "libmp3lame", "DX50", "", "", false, "", 816000, "25", 128000, 44100, 2, "", "mpeg4", "mp3", 0, 0, 25, 44100, 2},
  {"106", ".avi", "libxvid", "libmp3lame", "", "", "", false, "", 816000, "25", 128000, 44100, 2, "", "mpeg4", "mp3", 0, 0, 25, 44100, 2},
  {"108", ".avi", "mpeg4", "libmp3lame", "", "", "", false, "", 816000, "25", 128000, 44100, 2, "", "mpeg4", "mp3", 0, 0, 25, 44100, 2},
  {"300", ".mp4", "mpeg4", "libmp3lame", "", "", "", false, "320*240", 528000, "25", 128000, 44100, 2, "", "mpeg4", "mp3", 320, 240, 25, 44100, 2},
  {"302", ".mp4", "libx264", "libmp3lame", "", "", "", false, "", 1200000, "25", 128000, 44100, 2, "", "h264", "mp3", 0, 0, 25, 44100, 2},
  {"303", ".mp4", "libx264", "libfaac", "", "", "", false, "320*240", 1200000, "25", 128000, 44100, 2, "", "h264", "aac", 320, 240, 25, 44100, 2},
  {"400", ".mpg", "mpeg1video", "", "", "", "", false, "", 528000, "25", 128000, 44100, 2, "", "mpeg1video", "mp2", 0, 0, 25, 44100, 2},
  {"402", ".mpg", "mpeg2video", "", "", "", "", false, "", 816000, "25", 128000, 44100, 2, "", "mpeg2video", "mp2", 0, 0, 25, 44100, 2},
  {"408", ".mpg", "", "", "", "dvd", "PAL", false, "", -1000, "", -1000, -1, -1, "", "mpeg2video", "ac3", 720, 576, 25, 48000, 2},
  {"409", ".mpg", "", "", "", "svcd", "PAL", false, "", -1000, "", -1000, -1, -1, "", "mpeg2video", "mp2", 480, 576, 25, 44100, 2},
  {"410", ".mpg", "", "", "", "vcd", "PAL", false, "", -1000, "", -1000, -1, -1, "", "mpeg1video", "mp2", 352, 288, 25, 44100, 2},
  {"500", ".flv", "", "libmp3lame", "", "", "", false, "", 1200000, "25", 128000, 22050, 2, "", "flv1", "mp3", 0, 0, 25, 22050, 2},
  {"502", ".swf", "", "libmp3lame", "", "", "", false, "", 528000, "25", 128000, 22050, 2, "", "flv1", "mp3", 0, 0, 25, 22050, 2},
  {"504", ".flv", "", "libmp3lame", "", "", "", true, "", -1, "", 128000, 22050, 2, "", "", "mp3", 0, 0, 0, 22050, 2},
  {"505", ".swf", "", "libmp3lame", "", "", "", true, "", -1, "", 128000, 22050, 2, "", "", "mp3", 0, 0, 0, 22050, 2},
  {"600", ".mp4", "mpeg4", "libfaac", "", "", "", false, "", 1200000, "30", 128000, 32000, 2, "", "mpeg4", "aac", 0, 0, 30, 32000, 2},
  {"602", ".mp4", "libxvid", "libfaac", "", "", "", false, "", 1000000, "30", 128000, 32000, 2, "", "mpeg4", "aac", 0, 0, 30, 32000, 2},
  {"607", ".mov", "", "libfaac", "", "", "", false, "", 768000, "25", 128000, 48000, 2, "", "h264", "aac", 0, 0, 25, 48000, 2},
  {"610", ".avi", "mpeg4", "libfaac", "DX50", "", "", false, "1280*720", 1200000, "29.97", 128000, 44100, 2, "", "mpeg4", "aac", 1280, 720, 29.97, 44100, 2},
  {"702", ".mp4", "mpeg4", "libfaac", "", "", "", false, "1280*720", 1200000, "29.97", 128000, 48000, 2, "16:9", "mpeg4", "aac", 1280, 720, 29.97, 48000, 2},
  {"713", ".avi", "msmpeg4", "libmp3lame", "", "", "", false, "1280*720", 1200000, "29.97", 128000, 48000, 2, "", "msmpeg4v3", "mp3", 1280, 720, 29.97, 48000, 2},
  {"714", ".wmv", "wmv2", "wmav2", "", "", "", false, "1280*720", 1600000, "29.97", 128000, 48000, 2, "", "wmv2", "wmav2", 1280, 720, 29.97, 48000, 2},
  {"1000", ".mkv", "mpeg4", "libmp3lame", "", "", "", false, "", 816000, "25", 128000, 44100, 2, "", "mpeg4", "mp3", 0, 0, 25, 44100, 2},
  {"1001", ".mkv", "libx264", "libmp3lame", "", "", "", false, "1280*720", 1600000, "25", 256000, 48000, 2, "", "h264", "mp3", 1280, 720, 25, 48000, 2},
  {"1002", ".mkv", "mpeg4", "libmp3lame", "XVID", "", "", false, "", 816000, "25", 128000, 44100, 2, "", "mpeg4", "mp3", 0, 0, 25, 44100, 2},
  {"1003", ".mkv", "libxvid", "libmp3lame", "", "", "", false, "", 816000, "25", 128000, 44100, 2, "", "mpeg4", "mp3", 0, 0, 25, 44100, 2},
  {"1004", ".mkv", "mpeg4", "libmp3lame", "DX50", "", "", false, "", 816000, "25", 128000, 44100, 2, "", "mpeg4", "mp3", 0, 0, 25, 44100, 2},
  {"1200", ".asf", "msmpeg4", "wmav2", "", "", "", false, "", 816000, "25", 128000, 44100, 2, "", "msmpeg4v3", "wmav2", 0, 0, 25, 44100, 2},
  {"1501", ".mpg", "", "", "", "dvd", "NTSC", false, "", -1000, "", -1000, -1, -1, "", "mpeg2video", "ac3", 720, 480, 29.97, 48000, 2},
  {"1502", ".vob", "", "", "", "dvd", "PAL", false, "", -1000, "", -1000, -1, -1, "", "mpeg2video", "ac3", 720, 576, 25, 48000, 2},
  {"1505", ".mpg", "", "", "", "svcd", "NTSC", false, "", -1000, "", -1000, -1, -1, "", "mpeg2video", "mp2", 480, 480, 29.97, 44100, 2},
  {"1507", ".mpg", "", "", "", "vcd", "NTSC", false, "", -1000, "", -1000, -1, -1, "", "mpeg1video", "mp2", 352, 240, 29.97, 44100, 2},
  {"autodvd", ".mpg", "", "", "", "dvd", "", false, "", -1000, "", -1000, -1, -1, "", "mpeg2video", "ac3", 720, 576, 25, 48000, 2},
  {"1607", ".vob", "", "libfaac", "", "", "", false, "1280*720", 1600000, "25", 128000, 48000, 2, "", "mpeg2video", "mp2", 1280, 720, 25, 48000, 2},
  {"1608", ".mpg", "mpeg2video", "libfaac", "", "", "", false, "1280*720", 1600000, "25", 128000, 48000, 2, "", "mpeg2video", "mp2", 1280, 720, 25, 48000, 2},
  {"1609", ".mkv", "mpeg4", "libfaac", "", "", "", false, "1280*720", 1600000, "25", 192000, 48000, 2, "", "mpeg4", "aac", 1280, 720, 25, 48000, 2},
  {"1809", ".3gp", "mpeg4", "libfaac", "", "", "", false, "176*144", 128000, "12", 12000, 8000, 1, "4:3", "mpeg4", "aac", 176, 144, 12, 8000, 1},
  {"1814", ".rm", "rv20", "", "", "", "", false, "320*240", -1, "", -1, -1, -1, "", "rv20", "ac3", 320, 240, 25, 44100, 2},
  {"2001", ".mpeg", "mpeg2video", "ac3", "", "", "", false, "1280*720", 1200000, "25", 192000, 48000, 2, "", "mpeg2video", "ac3", 1280, 720, 25, 48000, 2},
  {"2002", ".mpg", "mpeg2video", "ac3", "", "", "", false, "1280*720", 1200000, "25", 192000, 48000, 2, "", "mpeg2video", "ac3", 1280, 720, 25, 48000, 2},
  {"2006", ".avi", "wmv2", "libmp3lame", "", "", "", false, "1280*720", 1200000, "25", 128000, 48000, 2, "", "wmv2", "mp3", 1280, 720, 25, 48000, 2},
  {"2007", ".avi", "msmpeg4v2", "libmp3lame", "", "", "", false, "1280*720", 1200000, "25", 128000, 48000, 2, "", "msmpeg4v2", "mp3", 1280, 720, 25, 48000, 2},
  {"2009", ".mp4", "msmpeg4v1", "libmp3lame", "", "", "", false, "1280*720", 1200000, "25", 128000, 48000, 2, "", "h264", "mp3", 1280, 720, 25, 48000, 2},
  {"2600", ".mp3", "", "libmp3lame", "", "", "", true, "", -1, "", 128000, 48000, 2, "", "", "mp3", 0, 0, 0, 48000, 2},
  {"2700", ".wav", "", "", "", "", "", true, "", -1, "", 128000, 48000, 2, "", "", "pcm_s16le", 0, 0, 0, 48000, 2},
  {"2800", ".wma", "", "wmav2", "", "", "", true, "", -1, "", 128000, 48000, 2, "", "", "wmav2", 0, 0, 0, 48000, 2},
  {"3003", ".aac", "", "libfaac", "", "", "", true, "", -1, "", 128000, 48000, 2, "", "", "aac", 0, 0, 0, 48000, 2},
  {"3004", ".m4a", "", "", "", "", "", true, "", -1, "", 128000, 48000, 2, "", "", "aac", 0, 0, 0, 48000, 2},
  {"3005", ".ogg", "", "libvorbis", "", "", "", true, "", -1, "", 128000, 48000, 2, "", "", "vorbis", 0, 0, 0, 48000, 2},
  {"3006", ".ra", "", "", "", "", "", true, "", -1, "", 128000, 48000, 2, "", "", "ac3", 0, 0, 0, 48000, 2},
  {"3007", ".ac3", "", "ac3", "", "", "", true, "", -1, "", 128000, 48000, 2, "", "", "ac3", 0, 0, 0, 48000, 2},
  {"3008", ".aiff", "", "", "", "", "", true, "", -1, "", 128000, 48000, 2, "", "", "pcm_s16be", 0, 0, 0, 48000, 2},
  {"3009", ".mp2", "", "", "", "", "", true, "", -1, "", 128000, 44100, 2, "", "", "mp2", 0, 0, 0, 44100, 2},
  {"3010", ".flac", "", "flac", "", "", "", true, "", -1, "", 128000, 48000, 2, "", "", "flac", 0, 0, 0, 48000, 2},
  {"3012", ".amr", "", "libopencore_amrnb", "", "", "", true, "", -1, "", 7400, 8000, 1, "", "", "amr_nb", 0, 0, 0, 8000, 1},
  {"3209", ".3gp", "h263", "libfaac", "", "", "", false, "176*144", 128000, "12", 48000, 32000, 2, "", "h263", "aac", 176, 144, 12, 32000, 2},
};
// clang-format on

enum class Input { kAudioVideo, kAudioOnly, kVideoOnly, kTwoAudioStreams };

// One format row paired with one kind of input clip.
struct Case {
  const Row* row;
  Input input;
};

// Used both in the clip's file name and in the test name, so each name must stay distinct and
// usable in an identifier.
const char* InputName(Input input) {
  switch (input) {
    case Input::kAudioVideo: return "av";
    case Input::kAudioOnly: return "audio";
    case Input::kVideoOnly: return "video";
    case Input::kTwoAudioStreams: return "twoaudio";
  }
  return "";
}

// Every row runs with an audio-and-video input, and rows with noVideo also run with an audio-only
// one. For example, row "504" yields key504_flv_av and key504_flv_audio. The later loops add pairs
// without repeating a row-and-input pair, which keeps the test names unique.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Row& row : kRows) {
    cases.push_back({&row, Input::kAudioVideo});
    if (row.noVideo) cases.push_back({&row, Input::kAudioOnly});
  }
  // Audio-only inputs with video formats, and video-only inputs.
  // Inputs with several audio streams convert one of them.
  for (const Row& row : kRows)
    if (std::string(row.key) == "302" || std::string(row.key) == "2600") cases.push_back({&row, Input::kTwoAudioStreams});
  // These four rows (MP4 with x264, PAL DVD, FLV and WMV) also run with inputs missing one stream
  // kind.
  for (const char* key : {"303", "408", "500", "714"}) {
    for (const Row& row : kRows) {
      if (std::string(row.key) == key) {
        cases.push_back({&row, Input::kAudioOnly});
        cases.push_back({&row, Input::kVideoOnly});
      }
    }
  }
  return cases;
}

// Same mapping as the catalog options helper: any text other than the three targets means none.
TTargetType TargetOf(const std::string& t) {
  return t == "vcd" ? TTargetType::ttVCD : t == "svcd" ? TTargetType::ttSVCD : t == "dvd" ? TTargetType::ttDVD : TTargetType::ttIgnore;
}

// The options as the main window fills them from a job row.
TOutputOptions OptionsOf(const Row& r) {
  TOutputOptions o;
  InitOutputOptions(o);
  o.VideoCodec = r.videoCodec;
  // An x264 row also gets the preset name the main window sets for that codec.
  if (o.VideoCodec == "libx264") o.VideoPreset = "libx264-default";
  o.AudioCodec = r.audioCodec;
  o.VideoTag = r.tag;
  o.FileExt = r.ext;
  o.FrameSize = r.frameSize;
  o.VideoBitrate = r.videoBitrate;
  o.FrameRate = r.frameRate;
  o.AudioBitrate = r.audioBitrate;
  o.AudioSampleRate = r.sampleRate;
  o.AudioChannels = r.channels;
  o.FrameAspectRatio = r.aspect;
  o.DisableVideo = r.noVideo;
  o.TargetType = TargetOf(r.target);
  o.NormType = std::string(r.norm) == "PAL" ? TNormType::ntPAL : std::string(r.norm) == "NTSC" ? TNormType::ntNTSC : TNormType::ntAuto;
  // Fixed at 256 for every row, unlike the catalog helper, which reads the volume from the format.
  o.AudioVolume = 256;
  return o;
}

// The clip's name depends only on the input kind, so every row of one kind converts from a clip of
// the same name.
std::string ClipFor(Input input) {
  ClipSpec request;
  request.name = std::string("matrix-") + InputName(input);
  request.video = input != Input::kAudioOnly;
  request.audio = input != Input::kVideoOnly;
  // Only the two-stream kind has a second audio stream; video-only has none, and audio-only keeps
  // a single one.
  request.audioStreams = input == Input::kTwoAudioStreams ? 2 : 1;
  return MakeClip(request);
}

class FormatMatrix : public ::testing::TestWithParam<Case> {};

TEST_P(FormatMatrix, ConvertsToPlayableFile) {
  const Row& r = *GetParam().row;
  const Input input = GetParam().input;
  const std::string in = ClipFor(input);
  ASSERT_FALSE(in.empty());
  // For example, row "408" with an audio-and-video input writes "408-av.mpg" in the matrix folder.
  const std::string out =
      MakeFolder("matrix") + "/" + r.key + "-" + InputName(input) + r.ext;

  EngineHarness h;
  // The first task added in a fresh harness must get index 0, which EndOf(0) reads below.
  ASSERT_EQ(h.Add(in, out, OptionsOf(r)), 0);
  h.engine.Start(1);
  ASSERT_TRUE(h.WaitAllDone());
  const Notice* end = h.EndOf(0);
  ASSERT_NE(end, nullptr);
  // A finished end notice is required before probing; otherwise its exception message is shown.
  ASSERT_TRUE(end->end.Finished) << end->end.ExceptionMsg;

  const ProbedFile f = ProbeOutput(out);
  ASSERT_TRUE(f.opened) << f.error;
  // A stream is wanted only if the row names an expected codec and the input has that stream kind.
  // Row "2600" has an empty wantVideo, so even an audio-and-video input must give no video.
  const bool wantVideo = *r.wantVideo && input != Input::kAudioOnly;
  const bool wantAudio = *r.wantAudio && input != Input::kVideoOnly;
  EXPECT_EQ(f.Count("video"), wantVideo ? 1 : 0);
  EXPECT_EQ(f.Count("audio"), wantAudio ? 1 : 0);
  if (const ProbedStream* v = f.Find("video"); v && wantVideo) {
    EXPECT_EQ(v->codec, r.wantVideo);
    // A width or height of 0 in the row falls back to 160×120, the size this test expects its
    // clips to have.
    EXPECT_EQ(v->width, r.wantWidth ? r.wantWidth : 160);
    EXPECT_EQ(v->height, r.wantHeight ? r.wantHeight : 120);
    const double fps = r.wantFps ? r.wantFps : 25;
    // The tolerance is 2% of the expected rate: ±0.5 for 25 fps and about ±0.6 for 29.97.
    EXPECT_NEAR(v->frameRate, fps, fps * 0.02);
    if (*r.aspect) {
      // A row asking for "16:9" expects a display aspect of 1.778, any other non-empty aspect
      // expects 1.333, and both are checked to within 0.01.
      const double dar = std::string(r.aspect) == "16:9" ? 16.0 / 9 : 4.0 / 3;
      EXPECT_NEAR(v->displayAspect, dar, 0.01);
    }
    if (std::string(r.ext) == ".avi" && *r.tag) {
      // MKTAG packs the four tag characters into the fourcc value, first character in the lowest
      // byte. The tag is checked only for AVI output.
      EXPECT_EQ(v->codecTag, MKTAG(r.tag[0], r.tag[1], r.tag[2], r.tag[3]));
    }
  }
  if (const ProbedStream* a = f.Find("audio"); a && wantAudio) {
    EXPECT_EQ(a->codec, r.wantAudio);
    EXPECT_EQ(a->sampleRate, r.wantRate);
    EXPECT_EQ(a->channels, r.wantChannels);
  }
  // Every output must last one second, give or take 0.2 s, whatever the format.
  EXPECT_NEAR(f.seconds, 1.0, 0.2);
  if (std::string(r.ext) == ".amr") {
    std::ifstream file(out, std::ios::binary);
    std::string head(6, '\0');
    file.read(head.data(), 6);
    // An AMR file must start with the six-byte "#!AMR\n" header.
    EXPECT_EQ(head, "#!AMR\n");
  }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  // ext + 1 drops the leading dot, so row "408" with an audio-and-video input is named
  // key408_mpg_av.
  return std::string("key") + info.param.row->key + "_" + (info.param.row->ext + 1) + "_" + InputName(info.param.input);
}

INSTANTIATE_TEST_SUITE_P(Catalog, FormatMatrix, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace orbanu::test
