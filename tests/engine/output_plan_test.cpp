// How the engine resolves the catalog's codec names, containers, targets
// and parameters before it converts anything.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "base/output_values.h"
#include "engine/output_plan.h"
#include "media/engine_error.h"

namespace orbanu {
namespace {

// Builds the probed input that every plan here starts from: 320x240 pictures with a 1:1 sample
// aspect, 44100 Hz stereo sound and a fixed duration. The 320x240 is what the NearestAccepted
// cases expect back whenever they set no frame size, and the fps argument lets Targets and
// RateOfNoneIsTheInputsOwn feed a rate the norm or output rate is taken from.
InputSummary Input(bool video = true, bool audio = true, AVRational fps = {25, 1}) {
  InputSummary in;
  in.fileName = "in.mkv";
  in.video = {video, 320, 240, fps, {1, 1}, {}};
  in.audio = {audio, 44100, 2};
  in.duration = 1000000;
  return in;
}

// Matches by substring over every note, so a case can name just a codec or a value such as "44100"
// wherever it sits in the sentence; a plan with no notes gives false.
bool HasNote(const OutputPlan& plan, const std::string& part) {
  for (const std::string& n : plan.notes)
    if (n.find(part) != std::string::npos) return true;
  return false;
}

// One catalog choice and what the plan must make of it. An empty codec leaves the choice to the
// container, and an empty want means that stream must come out disabled.
struct CodecCase {
  const char* name;
  const char* path;
  const char* videoCodec;
  const char* audioCodec;
  const char* wantVideo;  // encoder the engine uses; "" none
  const char* wantAudio;
  const char* noteAbout;  // a note must mention it; "" no note
};

class CodecResolution : public ::testing::TestWithParam<CodecCase> {};

// A disabled stream compares as "", so asking for no video and getting none passes. When a note is
// expected there must be exactly one, so a resolution that notes more than it changed fails; e.g.
// missing_encoder asks msmpeg4v1, gets libx264 and one note naming msmpeg4v1.
TEST_P(CodecResolution, UsesTheEncoderThatExistsAndFits) {
  const CodecCase& c = GetParam();
  TOutputOptions o;
  o.VideoCodec = c.videoCodec;
  o.AudioCodec = c.audioCodec;
  OutputPlan plan;
  ASSERT_NO_THROW(plan = PlanOutput(Input(), c.path, o));
  EXPECT_EQ(plan.video.enabled ? plan.video.encoder.name : "", c.wantVideo);
  EXPECT_EQ(plan.audio.enabled ? plan.audio.encoder.name : "", c.wantAudio);
  if (*c.noteAbout) {
    EXPECT_TRUE(HasNote(plan, c.noteAbout)) << "no note about " << c.noteAbout;
    EXPECT_EQ(plan.notes.size(), 1u);
  } else {
    // The streamed front() is evaluated only when the expectation fails, that is when notes is
    // non-empty, so it never reads an empty vector.
    EXPECT_TRUE(plan.notes.empty()) << plan.notes.front();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Catalog, CodecResolution,
    ::testing::Values(CodecCase{"faac_is_native_aac", "/o/a.mp4", "mpeg4", "libfaac", "mpeg4", "aac", ""},
                      CodecCase{"missing_encoder", "/o/a.mp4", "msmpeg4v1", "libmp3lame", "libx264", "libmp3lame", "msmpeg4v1"},
                      CodecCase{"aac_not_in_program_stream", "/o/a.mpg", "mpeg2video", "libfaac", "mpeg2video", "mp2", "aac"},
                      CodecCase{"vob_defaults", "/o/a.vob", "", "libfaac", "mpeg2video", "mp2", "aac"},
                      CodecCase{"mov_defaults", "/o/a.mov", "", "libfaac", "libx264", "aac", ""},
                      CodecCase{"realmedia_default_audio", "/o/a.rm", "rv20", "", "rv20", "ac3", ""},
                      CodecCase{"mp3_only_in_swf", "/o/a.swf", "", "libfaac", "flv", "libmp3lame", "aac"}),
    [](const auto& info) { return std::string(info.param.name); });

// With default options the .amr extension alone picks the engine's own AMR-NB encoder and disables
// video. The second plan asks 44100 Hz stereo and gets 8000 Hz mono, with one note naming each
// value it overrode.
TEST(OutputPlan, AmrIsOurOwnEncoderMonoAt8000Hz) {
  TOutputOptions o;
  OutputPlan plan;
  // The container's own audio codec is AMR-NB too.
  ASSERT_NO_THROW(plan = PlanOutput(Input(), "/o/a.amr", o));
  EXPECT_TRUE(plan.audio.encoder.ownAmrNb);
  EXPECT_FALSE(plan.video.enabled);
  o.AudioCodec = "libopencore_amrnb";
  o.AudioSampleRate = 44100;
  o.AudioChannels = 2;
  o.DisableVideo = true;
  ASSERT_NO_THROW(plan = PlanOutput(Input(), "/o/a.amr", o));
  EXPECT_TRUE(plan.audio.encoder.ownAmrNb);
  EXPECT_EQ(plan.audio.sampleRate, 8000);
  EXPECT_EQ(plan.audio.channels, 1);
  EXPECT_TRUE(HasNote(plan, "44100"));
  EXPECT_TRUE(HasNote(plan, "2 channels"));
}

// The frameSize and frameRate optionals set nothing when empty, so the input's 320x240 or its rate
// passes through. The want fields are what the encoder ends up accepting.
struct NearestCase {
  const char* name;
  const char* path;
  const char* videoCodec;
  const char* audioCodec;
  std::optional<PictureSize> frameSize;
  std::optional<DecimalNumber> frameRate;
  int sampleRate;
  int audioBitrate;
  int wantWidth, wantHeight;
  double wantFps;
  int wantRate;
  int wantBitrate;
};

class NearestAccepted : public ::testing::TestWithParam<NearestCase> {};

// Every case asks something its encoder cannot take, so at least one note must appear. The frame
// rate is compared as a double within 0.001, so 24000/1001 matches about 23.976.
TEST_P(NearestAccepted, TakesTheNearestValueTheEncoderAcceptsAndSaysSo) {
  const NearestCase& c = GetParam();
  TOutputOptions o;
  o.VideoCodec = c.videoCodec;
  o.AudioCodec = c.audioCodec;
  o.FrameSize = c.frameSize;
  o.FrameRate = c.frameRate;
  o.AudioSampleRate = c.sampleRate;
  o.AudioBitrate = c.audioBitrate;
  OutputPlan plan;
  ASSERT_NO_THROW(plan = PlanOutput(Input(), c.path, o));
  EXPECT_EQ(plan.video.width, c.wantWidth);
  EXPECT_EQ(plan.video.height, c.wantHeight);
  EXPECT_NEAR(av_q2d(plan.video.frameRate), c.wantFps, 0.001);
  EXPECT_EQ(plan.audio.sampleRate, c.wantRate);
  EXPECT_EQ(plan.audio.bitRate, c.wantBitrate);
  EXPECT_FALSE(plan.notes.empty());
}

// Worked snaps: h263 turns 320x240 into 352x288, odd 321x241 becomes 320x240 for mpeg4, mpeg1video
// turns 12 fps into 24000/1001, FLV turns 48000 Hz into 44100, and mp2 turns 100000 b/s into
// 96000.
INSTANTIATE_TEST_SUITE_P(
    Encoders, NearestAccepted,
    ::testing::Values(NearestCase{"h263_sizes", "/o/a.3gp", "h263", "libfaac", PictureSize{320, 240},
                                  DecimalNumber{12, 0}, 32000, 48000, 352, 288, 12, 32000, 48000},
                      NearestCase{"odd_size", "/o/a.mp4", "mpeg4", "libfaac", PictureSize{321, 241},
                                  DecimalNumber{25, 0}, 44100, 128000, 320, 240, 25, 44100, 128000},
                      NearestCase{"mpeg1_rates", "/o/a.mpg", "mpeg1video", "", std::nullopt, DecimalNumber{12, 0},
                                  44100, 128000, 320, 240, 24000.0 / 1001, 44100, 128000},
                      NearestCase{"flash_sample_rates", "/o/a.flv", "", "libmp3lame", std::nullopt,
                                  DecimalNumber{25, 0}, 48000, 128000, 320, 240, 25, 44100, 128000},
                      NearestCase{"mp2_bitrates", "/o/a.mpg", "mpeg2video", "", std::nullopt, DecimalNumber{25, 0},
                                  44100, 100000, 320, 240, 25, 44100, 96000}),
    [](const auto& info) { return std::string(info.param.name); });

// The target and norm presets name the muxer, picture size, rate, audio encoder and sample rate to
// expect; inputFps matters only for ntAuto.
struct TargetCase {
  const char* name;
  TTargetType target;
  TNormType norm;
  AVRational inputFps;
  const char* muxer;
  int width, height;
  double fps;
  const char* audio;
  int sampleRate;
};

class Targets : public ::testing::TestWithParam<TargetCase> {};

// The .mpg extension is the same in every case, so the muxer name shows that the target preset
// chose it. A positive packetSize shows that the preset also set the disc muxer's packet size.
TEST_P(Targets, FollowThePresetOfTheTargetAndNorm) {
  const TargetCase& c = GetParam();
  TOutputOptions o;
  o.TargetType = c.target;
  o.NormType = c.norm;
  OutputPlan plan;
  ASSERT_NO_THROW(plan = PlanOutput(Input(true, true, c.inputFps), "/o/a.mpg", o));
  EXPECT_STREQ(plan.format->name, c.muxer);
  EXPECT_EQ(plan.video.width, c.width);
  EXPECT_EQ(plan.video.height, c.height);
  EXPECT_NEAR(av_q2d(plan.video.frameRate), c.fps, 0.001);
  EXPECT_EQ(plan.audio.encoder.name, c.audio);
  EXPECT_EQ(plan.audio.sampleRate, c.sampleRate);
  EXPECT_GT(plan.packetSize, 0);
}

// Under ntAuto the norm follows the input's rate: 30000/1001 gives NTSC 720x480 at 29.97, while
// 25/1 gives PAL 720x576 at 25.
INSTANTIATE_TEST_SUITE_P(
    DiscPresets, Targets,
    ::testing::Values(TargetCase{"vcd_pal", TTargetType::ttVCD, TNormType::ntPAL, {25, 1}, "vcd", 352, 288, 25, "mp2", 44100},
                      TargetCase{"vcd_ntsc", TTargetType::ttVCD, TNormType::ntNTSC, {25, 1}, "vcd", 352, 240, 29.97, "mp2", 44100},
                      TargetCase{"svcd_pal", TTargetType::ttSVCD, TNormType::ntPAL, {25, 1}, "svcd", 480, 576, 25, "mp2", 44100},
                      TargetCase{"dvd_ntsc", TTargetType::ttDVD, TNormType::ntNTSC, {25, 1}, "dvd", 720, 480, 29.97, "ac3", 48000},
                      TargetCase{"dvd_auto_from_ntsc_input", TTargetType::ttDVD, TNormType::ntAuto, {30000, 1001}, "dvd", 720, 480, 29.97, "ac3", 48000},
                      TargetCase{"dvd_auto_from_pal_input", TTargetType::ttDVD, TNormType::ntAuto, {25, 1}, "dvd", 720, 576, 25, "ac3", 48000}),
    [](const auto& info) { return std::string(info.param.name); });

// The AVI plan keeps XVID as its four-character code. The MP4 plan drops it to 0 and notes the tag
// it refused.
TEST(OutputPlan, VideoTagOnlyWhereTheContainerKnowsIt) {
  TOutputOptions o;
  o.VideoCodec = "mpeg4";
  o.VideoTag = "XVID";
  OutputPlan plan;
  ASSERT_NO_THROW(plan = PlanOutput(Input(), "/o/a.avi", o));
  EXPECT_EQ(plan.video.codecTag, MKTAG('X', 'V', 'I', 'D'));
  ASSERT_NO_THROW(plan = PlanOutput(Input(), "/o/a.mp4", o));
  EXPECT_EQ(plan.video.codecTag, 0u);
  EXPECT_TRUE(HasNote(plan, "XVID"));
}

// The plan is reused as each option is cleared, so each step uncovers the next rule: FileFormat
// beats the target's muxer, which beats the .avi extension.
TEST(OutputPlan, ContainerFromFormatThenTargetThenExtension) {
  TOutputOptions o;
  OutputPlan plan;
  o.FileFormat = "matroska";
  o.TargetType = TTargetType::ttDVD;
  ASSERT_NO_THROW(plan = PlanOutput(Input(), "/o/a.avi", o));
  EXPECT_STREQ(plan.format->name, "matroska");
  o.FileFormat.clear();
  ASSERT_NO_THROW(plan = PlanOutput(Input(), "/o/a.avi", o));
  EXPECT_STREQ(plan.format->name, "dvd");
  o.TargetType = TTargetType::ttIgnore;
  ASSERT_NO_THROW(plan = PlanOutput(Input(), "/o/a.avi", o));
  EXPECT_STREQ(plan.format->name, "avi");
}

struct RefusalCase {
  const char* name;
  const char* path;
  bool inputVideo, inputAudio;
  bool disableVideo;
  const char* fileFormat;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

// Every case has no muxer or no stream to write: an unknown extension or muxer name, an audio-only
// container fed a silent input, or video disabled with no sound left. Each must throw EngineError
// rather than return a plan.
TEST_P(Refusals, NothingFitsGivesAClearReason) {
  const RefusalCase& c = GetParam();
  TOutputOptions o;
  o.DisableVideo = c.disableVideo;
  o.FileFormat = c.fileFormat;
  OutputPlan plan;
  EXPECT_THROW(PlanOutput(Input(c.inputVideo, c.inputAudio), c.path, o), EngineError);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, Refusals,
    ::testing::Values(RefusalCase{"unknown_extension", "/o/a.xyz", true, true, false, ""},
                      RefusalCase{"unknown_format", "/o/a.mp4", true, true, false, "nosuchmuxer"},
                      RefusalCase{"audio_format_from_silent_video", "/o/a.mp3", true, false, true, ""},
                      RefusalCase{"video_disabled_and_no_audio", "/o/a.mp4", true, false, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A name with the "libx264-" prefix keeps the rest as its preset, while "libx264-default" and an
// empty name set none. An unknown name also sets none and adds a note mentioning the preset.
TEST(OutputPlan, X264PresetsByName) {
  TOutputOptions o;
  o.VideoCodec = "libx264";
  OutputPlan plan;
  for (const auto& [preset, want, noted] : {std::tuple{"libx264-default", "", false}, {"libx264-fast", "fast", false},
                                            {"libx264-nonsense", "", true}, {"", "", false}}) {
    o.VideoPreset = preset;
    ASSERT_NO_THROW(plan = PlanOutput(Input(), "/o/a.mp4", o));
    EXPECT_EQ(plan.video.x264Preset, want) << preset;
    EXPECT_EQ(HasNote(plan, "preset"), noted) << preset;
  }
}

// The plan's factor is the option divided by 256, e.g. 128 gives 0.5; -1 counts as unset and gives
// 1.0.
TEST(OutputPlan, VolumeIsAFactorOf256) {
  TOutputOptions o;
  OutputPlan plan;
  for (const auto& [volume, factor] : {std::pair{256, 1.0}, {512, 2.0}, {128, 0.5}, {-1, 1.0}}) {
    o.AudioVolume = volume;
    ASSERT_NO_THROW(plan = PlanOutput(Input(), "/o/a.mp4", o));
    EXPECT_DOUBLE_EQ(plan.audio.volume, factor) << volume;
  }
}

// The number is digits with a count of decimal places, e.g. {2997, 2} is 29.97 and {29970, 3} is
// 29.970. An empty want means no rate at all.
struct RateCase {
  const char* written;
  DecimalNumber number;
  std::optional<AVRational> want;
};

void PrintTo(const RateCase& c, std::ostream* os) { *os << c.written; }

class FrameRates : public ::testing::TestWithParam<RateCase> {};

TEST_P(FrameRates, DecimalRateStandsForItsFraction) {
  const RateCase& c = GetParam();
  const std::optional<AVRational> rate = FrameRateOf(c.number);
  ASSERT_EQ(rate.has_value(), c.want.has_value());
  if (rate) {
    EXPECT_EQ(rate->num, c.want->num);
    EXPECT_EQ(rate->den, c.want->den);
  }
}

// NTSC rates as the catalog writes them, with any number of trailing zeros,
// are the exact fractions; a near rate that is none of them stays as written.
INSTANTIATE_TEST_SUITE_P(
    Written, FrameRates,
    ::testing::Values(RateCase{"29.97", {2997, 2}, AVRational{30000, 1001}},
                      RateCase{"29.970", {29970, 3}, AVRational{30000, 1001}},
                      RateCase{"23.976", {23976, 3}, AVRational{24000, 1001}},
                      RateCase{"23.98", {2398, 2}, AVRational{24000, 1001}},
                      RateCase{"59.94", {5994, 2}, AVRational{60000, 1001}},
                      RateCase{"23.97", {2397, 2}, AVRational{2397, 100}},
                      RateCase{"25.00", {2500, 2}, AVRational{25, 1}},
                      RateCase{"12", {12, 0}, AVRational{12, 1}},
                      RateCase{"0", {0, 0}, std::nullopt}));

// A written rate of 0 gives no rate from FrameRateOf, so the plan keeps the input's 15/1 instead.
TEST(OutputPlan, RateOfNoneIsTheInputsOwn) {
  TOutputOptions o;
  o.VideoCodec = "mpeg4";
  o.FrameRate = DecimalNumber{0, 0};
  OutputPlan plan;
  ASSERT_NO_THROW(plan = PlanOutput(Input(true, true, {15, 1}), "/o/a.mp4", o));
  EXPECT_EQ(av_cmp_q(plan.video.frameRate, AVRational{15, 1}), 0);
}

// 1280x720 passes. Each oversized size must throw EngineError of kind PictureTooLarge, and one
// that returns counts as a failure through ADD_FAILURE.
TEST(OutputPlan, FrameSizeNoPictureHasIsRefused) {
  EXPECT_NO_THROW(CheckFrameSize(PictureSize{1280, 720}));
  for (const PictureSize size : {PictureSize{100000, 100000}, PictureSize{2147483647, 2}, PictureSize{2, 2147483647}}) {
    try {
      CheckFrameSize(size);
      ADD_FAILURE() << PictureSizeText(size) << " is taken";
    } catch (const EngineError& e) {
      EXPECT_EQ(e.Kind(), ErrorKind::PictureTooLarge) << PictureSizeText(size);
    }
  }
}

// A default aspect leaves displayAspect at num 0. The cinema ratios are set as 37:20 and 47:20,
// which the plan turns into 1.85 and 2.35.
TEST(OutputPlan, DisplayAspectAsSet) {
  TOutputOptions o;
  o.VideoCodec = "mpeg4";
  OutputPlan plan;
  ASSERT_NO_THROW(plan = PlanOutput(Input(), "/o/a.mp4", o));
  EXPECT_EQ(plan.video.displayAspect.num, 0) << "none set keeps the picture's own";
  for (const auto& [ratio, value] : {std::pair{AspectRatio{4, 3}, 4.0 / 3}, {AspectRatio{16, 9}, 16.0 / 9},
                                     {AspectRatio{37, 20}, 1.85}, {AspectRatio{47, 20}, 2.35}}) {
    o.FrameAspectRatio = ratio;
    ASSERT_NO_THROW(plan = PlanOutput(Input(), "/o/a.mp4", o));
    EXPECT_NEAR(av_q2d(plan.video.displayAspect), value, 1e-9) << AspectRatioText(ratio);
  }
}

// The catalog's texts as the readers take them to the engine's values; the
// readers' own tests are the catalog's.
TEST(OutputValueReaders, CatalogTextsReachTheEnginesValues) {
  // Sizes are written "W*H". Empty text, a missing height, or a side of 99999999999, which is past
  // int's range, all read as nullopt.
  EXPECT_EQ(PictureSizeFromText("1280*720"), (PictureSize{1280, 720}));
  for (const char* text : {"", "1280*", "99999999999*2", "2*99999999999"})
    EXPECT_EQ(PictureSizeFromText(text), std::nullopt) << text;
  // Takes the catalog's text through both readers, so "29.97" becomes {2997, 2} and then
  // 30000/1001, the same as the FrameRates case.
  for (const auto& [text, rate] : {std::pair{"29.97", AVRational{30000, 1001}}, {"12", AVRational{12, 1}}}) {
    const std::optional<DecimalNumber> number = DecimalFromText(text);
    ASSERT_TRUE(number) << text;
    const std::optional<AVRational> engineRate = FrameRateOf(*number);
    ASSERT_TRUE(engineRate) << text;
    EXPECT_EQ(av_cmp_q(*engineRate, rate), 0) << text;
  }
  for (const auto& [text, ratio] : {std::pair{"4:3", AspectRatio{4, 3}}, {"16:9", AspectRatio{16, 9}},
                                    {"37:20", AspectRatio{37, 20}}, {"47:20", AspectRatio{47, 20}}})
    EXPECT_EQ(AspectRatioFromText(text), ratio) << text;
}

}  // namespace
}  // namespace orbanu
