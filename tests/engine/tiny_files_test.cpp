// Files of a few samples or frames convert whole: the resampler keeps no
// sound back (it gave nothing of 20 samples at 8 kHz to 44.1 kHz). A single
// MPEG audio frame, which FFmpeg's reader cannot take, has its own reason.

#include <gtest/gtest.h>

#include <string>

#include "logged_engine.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

struct TinyCase {
  const char* name;
  const char* clip;  // file name of the input
  const char* args;  // what the ffmpeg tool makes it of
  int sampleRate;    // of the output
  int samples;       // of the input, at its own rate
  int inputRate;
};

void PrintTo(const TinyCase& c, std::ostream* os) { *os << c.name; }

const TinyCase kCases[] = {
    {"wav_of_20_samples_to_44100_hz", "tiny-20.wav",
     "-f lavfi -i sine=sample_rate=8000 -af atrim=end_sample=20 -c:a pcm_s16le", 44100, 20, 8000},
    {"wav_of_20_samples_at_its_rate", "tiny-20.wav",
     "-f lavfi -i sine=sample_rate=8000 -af atrim=end_sample=20 -c:a pcm_s16le", 8000, 20, 8000},
    {"two_mp2_frames", "tiny-two-frames.mp2", "-f lavfi -i sine=sample_rate=44100 -frames:a 2 -c:a mp2", 44100, 2304,
     44100},
    {"gsm_of_330_bytes", "tiny-330.gsm", "-f lavfi -i sine=sample_rate=8000:d=0.2 -c:a libgsm -f gsm", 8000, 1600,
     8000},
};

class TinyFiles : public ::testing::TestWithParam<TinyCase> {};

TEST_P(TinyFiles, ConvertWhole) {
  const TinyCase& c = GetParam();
  const std::string in = MakeClipFromArgs(c.clip, c.args);
  ASSERT_FALSE(in.empty());
  const std::string out = MakeFolder(std::string("tiny-") + c.name) + "/out.wav";
  LoggedEngine e;
  // The probe, which describes the file at the add, reads it as well.
  ASSERT_TRUE(e.engine.AVProbe().LoadFile(in)) << e.engine.AVProbe().LastErrMsg();
  TOutputOptions options;
  InitOutputOptions(options);
  options.AudioCodec = "pcm_s16le";
  options.AudioSampleRate = c.sampleRate;
  ASSERT_TRUE(e.Convert(in, out, options)) << e.engine.LastErrMsg();
  ASSERT_TRUE(e.end.Finished) << e.end.ExceptionMsg;
  EXPECT_FALSE(e.end.EndedEarly);
  const DecodedFile decoded = DecodeOutput(out);
  const DecodedStream* audio = decoded.Find("audio");
  ASSERT_NE(audio, nullptr);
  const double expected = static_cast<double>(c.samples) * c.sampleRate / c.inputRate;
  EXPECT_NEAR(static_cast<double>(audio->samples), expected, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, TinyFiles, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
