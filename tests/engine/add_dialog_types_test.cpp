// Every file type that the add dialogs offer and that the ffmpeg tool can
// make: a one-second file of it is either taken by the add (probe, task and
// output in the default format, iPhone MPEG-4) and converts with as many
// pictures as the ffmpeg tool gives at the same settings, or is refused at
// the add with a reason; never taken and then failed.
// The dialogs' other types (asx, avs, ifo, nsv, cda, mid, mpc, ape, ofr) are
// formats the ffmpeg tool cannot write.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "catalog/tables/catalog_types.h"
#include "catalog_options.h"
#include "engine_harness.h"
#include "output_probe.h"
#include "media/probe/ff_probe.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

// The rate is set by the fps filter alone: the tool's (5.1) own frame rate
// sync repeats the last picture of inputs whose pictures carry a duration
// (26 pictures from a 1 s MKV at 25 fps).
const char* const kIphoneArgs =
    "-c:v mpeg4 -b:v 768k -vf fps=25 -fps_mode passthrough -s 480x320 -c:a aac -b:a 128k -ar 48000 -ac 2";

const char* const kVideo = "-f lavfi -i testsrc2=size=160x120:rate=25:duration=1 ";
const char* const kSound = "-f lavfi -i sine=sample_rate=44100:duration=1 ";
const char* const kDvSize = "-f lavfi -i testsrc2=size=720x576:rate=25:duration=1 ";
const char* const kQcif = "-f lavfi -i testsrc2=size=176x144:rate=25:duration=1 ";

struct TypeCase {
  const char* ext;  // as the filter gives it
  std::string make;  // the ffmpeg tool's inputs and options that make the file
  bool taken;        // false: the add refuses it
  const char* reason = "";  // part of the refusal's reason
};

const TypeCase kCases[] = {
    {"avi", std::string(kVideo) + kSound + "-c:v mpeg4 -c:a libmp3lame -f avi", true},
    {"asf", std::string(kVideo) + kSound + "-c:v wmv2 -c:a wmav2 -f asf", true},
    {"wmv", std::string(kVideo) + kSound + "-c:v wmv2 -c:a wmav2 -f asf", true},
    {"flv", std::string(kVideo) + kSound + "-c:v flv1 -c:a libmp3lame -f flv", true},
    {"mkv", std::string(kVideo) + kSound + "-c:v libx264 -c:a aac -f matroska", true},
    {"mov", std::string(kVideo) + kSound + "-c:v mpeg4 -c:a aac -f mov", true},
    {"qt", std::string(kVideo) + kSound + "-c:v mpeg4 -c:a aac -f mov", true},
    {"3gp", std::string(kQcif) + kSound + "-c:v h263 -c:a aac -ar 8000 -ac 1 -f 3gp", true},
    {"3gpp", std::string(kQcif) + kSound + "-c:v h263 -c:a aac -ar 8000 -ac 1 -f 3gp", true},
    {"3g2", std::string(kQcif) + kSound + "-c:v h263 -c:a aac -ar 8000 -ac 1 -f 3g2", true},
    {"3gp2", std::string(kQcif) + kSound + "-c:v h263 -c:a aac -ar 8000 -ac 1 -f 3g2", true},
    {"mp4", std::string(kVideo) + kSound + "-c:v libx264 -c:a aac -f mp4", true},
    {"m4v", std::string(kVideo) + "-c:v mpeg4 -f m4v", true},
    {"mpg", std::string(kVideo) + kSound + "-c:v mpeg2video -c:a mp2 -f mpeg", true},
    {"mpeg", std::string(kVideo) + kSound + "-c:v mpeg1video -c:a mp2 -f mpeg", true},
    {"dat", std::string(kVideo) + kSound + "-target pal-vcd -f vcd", true},
    {"vob", std::string(kVideo) + kSound + "-c:v mpeg2video -c:a ac3 -f vob", true},
    {"ts", std::string(kVideo) + kSound + "-c:v mpeg2video -c:a mp2 -f mpegts", true},
    {"tp", std::string(kVideo) + kSound + "-c:v libx264 -c:a aac -f mpegts", true},
    {"ogm", std::string(kVideo) + kSound + "-c:v libtheora -c:a libvorbis -f ogg", true},
    {"rm", std::string(kVideo) + kSound + "-c:v rv20 -c:a ac3 -f rm", true},
    {"rmvb", std::string(kVideo) + kSound + "-c:v rv20 -c:a ac3 -f rm", true},
    {"swf", std::string(kVideo) + kSound + "-c:v flv1 -c:a libmp3lame -f swf", true},
    {"dv", std::string(kDvSize) + kSound + "-c:v dvvideo -pix_fmt yuv420p -c:a pcm_s16le -ar 48000 -ac 2 -f dv", true},
    {"dif", std::string(kDvSize) + kSound + "-c:v dvvideo -pix_fmt yuv420p -c:a pcm_s16le -ar 48000 -ac 2 -f dv", true},
    {"h261", std::string(kQcif) + "-c:v h261 -f h261", true},
    {"h264", std::string(kVideo) + "-c:v libx264 -f h264", true},
    {"mjpeg", std::string(kVideo) + "-c:v mjpeg -pix_fmt yuvj420p -f mjpeg", true},
    // Raw pictures without a header: nothing says their size.
    {"yuv", std::string(kVideo) + "-pix_fmt yuv420p -f rawvideo", false, "state no picture size"},
    {"mp3", std::string(kSound) + "-c:a libmp3lame -f mp3", true},
    {"aac", std::string(kSound) + "-c:a aac -f adts", true},
    {"wav", std::string(kSound) + "-c:a pcm_s16le -f wav", true},
    {"wma", std::string(kSound) + "-c:a wmav2 -f asf", true},
    {"flac", std::string(kSound) + "-c:a flac -f flac", true},
    {"m4a", std::string(kSound) + "-c:a aac -f ipod", true},
    {"mka", std::string(kSound) + "-c:a libvorbis -f matroska", true},
    {"mp2", std::string(kSound) + "-c:a mp2 -f mp2", true},
    {"mpa", std::string(kSound) + "-c:a mp2 -f mp2", true},
    {"ogg", std::string(kSound) + "-c:a libvorbis -f ogg", true},
    {"ra", std::string(kSound) + "-c:a ac3 -f rm", true},
    {"wv", std::string(kSound) + "-c:a wavpack -f wv", true},
    {"tta", std::string(kSound) + "-c:a tta -f tta", true},
    {"ac3", std::string(kSound) + "-c:a ac3 -f ac3", true},
    {"dts", std::string(kSound) + "-c:a dca -strict -2 -f dts", true},
};

void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.ext; }

// What the add makes of a file: an empty text when it is taken.
std::string AddRefusal(const std::string& path) {
  TAVProbe probe;
  if (!probe.LoadFile(path, {})) return probe.LastErrMsg().empty() ? "(no reason)" : probe.LastErrMsg();
  NoticeQueue queue;
  TFFmpegEngine engine{queue};
  TInputOptions in;
  InitInputOptions(in);
  TOutputOptions out;
  Iphone(out);
  const int task = engine.AddTask(path, in);
  if (task < 0 || !engine.SetOutputFile(task, MediaDir() + "/unused.mp4", out))
    return engine.LastErrMsg().empty() ? "(no reason)" : engine.LastErrMsg();
  return {};
}

class AddDialogTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(AddDialogTypes, ConvertLikeTheFfmpegToolOrAreRefusedAtTheAdd) {
  const TypeCase& c = GetParam();
  const std::string in = MakeClipFromArgs(std::string("type-clip.") + c.ext, c.make);
  ASSERT_FALSE(in.empty());
  const std::string refusal = AddRefusal(in);
  if (!c.taken) {
    EXPECT_FALSE(refusal.empty()) << "taken";
    EXPECT_NE(refusal.find(c.reason), std::string::npos) << refusal;
    return;
  }
  ASSERT_TRUE(refusal.empty()) << refusal;

  SideBySide out;
  ASSERT_TRUE(ConvertSideBySide(in, MakeFolder(std::string("type-") + c.ext), ".mp4", kIphoneArgs, Iphone, out));
  EXPECT_FALSE(out.end.EndedEarly) << out.end.ConvertedDuration << " of " << out.end.StatedDuration;
  const DecodedFile mine = DecodeOutput(out.ours);
  const DecodedFile ref = DecodeOutput(out.theirs);
  if (const DecodedStream* v = ref.Find("video")) {
    ASSERT_NE(mine.Find("video"), nullptr);
    EXPECT_EQ(mine.Find("video")->frames, v->frames);
  }
  if (const DecodedStream* a = ref.Find("audio")) {
    ASSERT_NE(mine.Find("audio"), nullptr);
    EXPECT_NEAR(mine.Find("audio")->samples / 48000.0, a->samples / 48000.0, 0.1);
  }
}

INSTANTIATE_TEST_SUITE_P(Filter, AddDialogTypes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.ext); });

}  // namespace
}  // namespace orbanu::test
