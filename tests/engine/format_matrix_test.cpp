// Every distinct combination of the catalog's formats (taken from the
// catalog by key) converts into a file
// that FFmpeg opens with the expected streams, codecs, sizes, rates and
// duration.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <fstream>
#include <string>

#include "catalog/tables/catalog_types.h"
#include "catalog_options.h"
#include "engine_harness.h"
#include "output_probe.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

// A format of the catalog with a distinct combination; its settings come
// from the catalog's defaults row.
struct Row {
  // Catalog key as decimal text, parsed with std::stoi, except the special key autodvd.
  const char* key;
  // Expected after the engine's codec resolution; "" for no stream.
  const char* wantVideo;
  const char* wantAudio;
  int wantWidth;  // 0: the input's
  int wantHeight;
  double wantFps;  // 0: the input's
  // Expected audio sample rate in Hz.
  int wantRate;
  // Expected channel count; only row 1809 and row 3012 expect mono.
  int wantChannels;
};

// clang-format off
const Row kRows[] = {
  {"100", "mpeg4", "mp3", 0, 0, 25, 44100, 2},
  {"101", "h264", "mp3", 1280, 720, 25, 48000, 2},
  {"104", "mpeg4", "mp3", 0, 0, 25, 44100, 2},
  {"106", "mpeg4", "mp3", 0, 0, 25, 44100, 2},
  {"108", "mpeg4", "mp3", 0, 0, 25, 44100, 2},
  {"300", "mpeg4", "mp3", 320, 240, 25, 44100, 2},
  {"302", "h264", "mp3", 0, 0, 25, 44100, 2},
  {"303", "h264", "aac", 320, 240, 25, 44100, 2},
  {"400", "mpeg1video", "mp2", 0, 0, 25, 44100, 2},
  {"402", "mpeg2video", "mp2", 0, 0, 25, 44100, 2},
  {"408", "mpeg2video", "ac3", 720, 576, 25, 48000, 2},
  {"409", "mpeg2video", "mp2", 480, 576, 25, 44100, 2},
  {"410", "mpeg1video", "mp2", 352, 288, 25, 44100, 2},
  {"500", "flv1", "mp3", 0, 0, 25, 22050, 2},
  {"502", "flv1", "mp3", 0, 0, 25, 22050, 2},
  {"504", "", "mp3", 0, 0, 0, 22050, 2},
  {"505", "", "mp3", 0, 0, 0, 22050, 2},
  {"600", "mpeg4", "aac", 0, 0, 30, 32000, 2},
  {"602", "mpeg4", "aac", 0, 0, 30, 32000, 2},
  {"607", "h264", "aac", 0, 0, 25, 48000, 2},
  {"610", "mpeg4", "aac", 1280, 720, 29.97, 44100, 2},
  {"702", "mpeg4", "aac", 1280, 720, 29.97, 48000, 2},
  {"713", "msmpeg4v3", "mp3", 1280, 720, 29.97, 48000, 2},
  {"714", "wmv2", "wmav2", 1280, 720, 29.97, 48000, 2},
  {"1000", "mpeg4", "mp3", 0, 0, 25, 44100, 2},
  {"1001", "h264", "mp3", 1280, 720, 25, 48000, 2},
  {"1002", "mpeg4", "mp3", 0, 0, 25, 44100, 2},
  {"1003", "mpeg4", "mp3", 0, 0, 25, 44100, 2},
  {"1004", "mpeg4", "mp3", 0, 0, 25, 44100, 2},
  {"1200", "msmpeg4v3", "wmav2", 0, 0, 25, 44100, 2},
  {"1501", "mpeg2video", "ac3", 720, 480, 29.97, 48000, 2},
  {"1502", "mpeg2video", "ac3", 720, 576, 25, 48000, 2},
  {"1505", "mpeg2video", "mp2", 480, 480, 29.97, 44100, 2},
  {"1507", "mpeg1video", "mp2", 352, 240, 29.97, 44100, 2},
  {"autodvd", "mpeg2video", "ac3", 720, 576, 25, 48000, 2},
  {"1607", "mpeg2video", "mp2", 1280, 720, 25, 48000, 2},
  {"1608", "mpeg2video", "mp2", 1280, 720, 25, 48000, 2},
  {"1609", "mpeg4", "aac", 1280, 720, 25, 48000, 2},
  {"1809", "mpeg4", "aac", 176, 144, 12, 8000, 1},
  {"1814", "rv20", "ac3", 320, 240, 25, 44100, 2},
  {"2001", "mpeg2video", "ac3", 1280, 720, 25, 48000, 2},
  {"2002", "mpeg2video", "ac3", 1280, 720, 25, 48000, 2},
  {"2006", "wmv2", "mp3", 1280, 720, 25, 48000, 2},
  {"2007", "msmpeg4v2", "mp3", 1280, 720, 25, 48000, 2},
  {"2009", "h264", "mp3", 1280, 720, 25, 48000, 2},
  {"2600", "", "mp3", 0, 0, 0, 48000, 2},
  {"2700", "", "pcm_s16le", 0, 0, 0, 48000, 2},
  {"2800", "", "wmav2", 0, 0, 0, 48000, 2},
  {"3003", "", "aac", 0, 0, 0, 48000, 2},
  {"3004", "", "aac", 0, 0, 0, 48000, 2},
  {"3005", "", "vorbis", 0, 0, 0, 48000, 2},
  {"3006", "", "ac3", 0, 0, 0, 48000, 2},
  {"3007", "", "ac3", 0, 0, 0, 48000, 2},
  {"3008", "", "pcm_s16be", 0, 0, 0, 48000, 2},
  {"3009", "", "mp2", 0, 0, 0, 44100, 2},
  {"3010", "", "flac", 0, 0, 0, 48000, 2},
  {"3012", "", "amr_nb", 0, 0, 0, 8000, 1},
  {"3209", "h263", "aac", 176, 144, 12, 32000, 2},
};
// clang-format on

const FormatDefaults& DefaultsOf(const Row& row) {
  // autodvd is not a number, so it must be handled before std::stoi is reached.
  if (std::string(row.key) == "autodvd") {
    // The catalog's DVD row with the norm left to the engine.
    static const FormatDefaults autoDvd = [] {
      // Copies the defaults of row 408 and clears only the norm; the copy is made once and kept in
      // a static, so the returned reference stays valid.
      FormatDefaults d = *FindFormatDefaults(CurrentCatalog(), 408);
      d.Video_NormType = "";
      return d;
    }();
    return autoDvd;
  }
  // A key with no catalog row throws, so no test is built from a missing row.
  const FormatDefaults* d = FindFormatDefaults(CurrentCatalog(), std::stoi(row.key));
  if (!d) throw std::invalid_argument(std::string("no catalog row ") + row.key);
  return *d;
}

// Shapes of input clip; each case pairs one shape with one row.
enum class Input { kAudioVideo, kAudioOnly, kVideoOnly, kTwoAudioStreams };

struct Case {
  // Points into kRows, which is static, so the pointer outlives every test.
  const Row* row;
  Input input;
};

// The name feeds the clip name, the output file name and the test name.
const char* InputName(Input input) {
  switch (input) {
    case Input::kAudioVideo: return "av";
    case Input::kAudioOnly: return "audio";
    case Input::kVideoOnly: return "video";
    case Input::kTwoAudioStreams: return "twoaudio";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

// Every row gets an audio-and-video case; a row whose defaults disable video also gets an
// audio-only case.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Row& row : kRows) {
    cases.push_back({&row, Input::kAudioVideo});
    // An unset flag counts as video enabled.
    if (DefaultsOf(row).Video_DisableVideo.value_or(false)) cases.push_back({&row, Input::kAudioOnly});
  }
  // Audio-only inputs with video formats, and video-only inputs.
  // Inputs with several audio streams convert one of them.
  for (const Row& row : kRows)
    if (std::string(row.key) == "302" || std::string(row.key) == "2600") cases.push_back({&row, Input::kTwoAudioStreams});
  // Rows 303, 408, 500 and 714 each gain an audio-only and a video-only case.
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

std::string ClipFor(Input input) {
  ClipSpec request;
  request.name = std::string("matrix-") + InputName(input);
  request.video = input != Input::kAudioOnly;
  request.audio = input != Input::kVideoOnly;
  // Two audio streams only for the two-stream shape; every other shape has one.
  request.audioStreams = input == Input::kTwoAudioStreams ? 2 : 1;
  return MakeClip(request);
}

class FormatMatrix : public ::testing::TestWithParam<Case> {};

TEST_P(FormatMatrix, ConvertsToPlayableFile) {
  const Row& r = *GetParam().row;
  const FormatDefaults& d = DefaultsOf(r);
  const std::string ext(d.outputExt);
  const std::string aspect = Text(d.Video_FrameAspectRatio);
  const std::string tag = Text(d.Video_VideoTag);
  const Input input = GetParam().input;
  const std::string in = ClipFor(input);
  // An empty path means the clip could not be made, so the case stops here.
  ASSERT_FALSE(in.empty());
  const std::string out =
      MakeFolder("matrix") + "/" + r.key + "-" + InputName(input) + ext;

  EngineHarness h;
  // Add must return 0; EndOf(0) then reads the end notice of this first task.
  ASSERT_EQ(h.Add(in, out, OptionsOf(d)), 0);
  h.engine.Start(1);
  ASSERT_TRUE(h.WaitAllDone());
  const Notice* end = h.EndOf(0);
  ASSERT_NE(end, nullptr);
  // A task that did not finish prints the engine's exception message.
  ASSERT_TRUE(end->end.Finished) << end->end.ExceptionMsg;

  const ProbedFile f = ProbeOutput(out);
  ASSERT_TRUE(f.opened) << f.error;
  // An empty want string means no stream of that kind; for row 504, which expects no video, even
  // an audio-and-video input must give an output with no video stream.
  const bool wantVideo = *r.wantVideo && input != Input::kAudioOnly;
  const bool wantAudio = *r.wantAudio && input != Input::kVideoOnly;
  EXPECT_EQ(f.Count("video"), wantVideo ? 1 : 0);
  EXPECT_EQ(f.Count("audio"), wantAudio ? 1 : 0);
  if (const ProbedStream* v = f.Find("video"); v && wantVideo) {
    EXPECT_EQ(v->codec, r.wantVideo);
    // A zero width or height means the input's size, which these checks take as 160 by 120.
    EXPECT_EQ(v->width, r.wantWidth ? r.wantWidth : 160);
    EXPECT_EQ(v->height, r.wantHeight ? r.wantHeight : 120);
    const double fps = r.wantFps ? r.wantFps : 25;
    // A 2 percent tolerance: 29.97 accepts 29.37 to 30.57, and the input's rate is taken as 25.
    EXPECT_NEAR(v->frameRate, fps, fps * 0.02);
    if (!aspect.empty()) {
      // 16:9 expects about 1.778; any other non-empty ratio expects 4:3, about 1.333.
      const double dar = aspect == "16:9" ? 16.0 / 9 : 4.0 / 3;
      EXPECT_NEAR(v->displayAspect, dar, 0.01);
    }
    // Only for AVI with a four-character tag; MKTAG puts the first character in the lowest byte.
    if (ext == ".avi" && tag.size() == 4) {
      EXPECT_EQ(v->codecTag, MKTAG(tag[0], tag[1], tag[2], tag[3]));
    }
  }
  if (const ProbedStream* a = f.Find("audio"); a && wantAudio) {
    EXPECT_EQ(a->codec, r.wantAudio);
    EXPECT_EQ(a->sampleRate, r.wantRate);
    EXPECT_EQ(a->channels, r.wantChannels);
  }
  // The input clip is taken to be about one second long, so every output must last 0.8 to 1.2 s.
  EXPECT_NEAR(f.seconds, 1.0, 0.2);
  if (ext == ".amr") {
    std::ifstream file(out, std::ios::binary);
    std::string head(6, '\0');
    file.read(head.data(), 6);
    // An AMR file must begin with its six-byte magic; a shorter file leaves NULs in head and fails
    // here.
    EXPECT_EQ(head, "#!AMR\n");
  }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  // gtest names allow only letters, digits and underscores, so the extension's leading dot is
  // dropped; for key 100 and an extension of .avi, the name is key100_avi_av.
  return std::string("key") + info.param.row->key + "_" + std::string(DefaultsOf(*info.param.row).outputExt.substr(1)) +
         "_" + InputName(info.param.input);
}

// Cases() is evaluated when the suite is instantiated, so a missing catalog row throws there.
INSTANTIATE_TEST_SUITE_P(Catalog, FormatMatrix, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace orbanu::test
