// The probe on clips made here with the ffmpeg tool, and on files that are
// not media. Each failure must come back (never hang) with a reason.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "media/probe/ff_probe.h"
#include "support/test_media.h"

namespace fs = std::filesystem;
using orbanu::ErrorKind;
using orbanu::TAVProbe;

namespace {

using orbanu::test::ClipSpec;
using orbanu::test::MakeClip;

fs::path gDir;

std::string Path(const std::string& name) { return (gDir / name).string(); }

std::string WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(Path(name), std::ios::binary) << bytes;
  return Path(name);
}

// The first `keep` parts of `from`, a file cut short as by a broken copy.
std::string Truncate(const std::string& from, const std::string& name, double keep) {
  std::ifstream in(from, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  bytes.resize(static_cast<size_t>(static_cast<double>(bytes.size()) * keep));
  return WriteFile(name, bytes);
}

// H.264 and AAC in MP4, its index at the end (the ffmpeg tool's default) or
// at the front.
ClipSpec Mp4Clip(bool indexAtFront) {
  ClipSpec clip;
  clip.name = indexAtFront ? "probe-front" : "probe-clip";
  clip.ext = ".mp4";
  clip.seconds = 2;
  clip.width = 320;
  clip.height = 240;
  clip.videoArgs = "-c:v libx264 -preset ultrafast";
  clip.audioArgs = "-c:a aac";
  if (indexAtFront) clip.muxerArgs = "-movflags +faststart";
  return clip;
}

std::string ClipMp4() { return MakeClip(Mp4Clip(false)); }
std::string FrontMp4() { return MakeClip(Mp4Clip(true)); }

std::string ToneWav() {
  ClipSpec clip;
  clip.name = "probe-tone";
  clip.ext = ".wav";
  clip.seconds = 3;
  clip.video = false;
  clip.sampleRate = 22050;
  clip.channels = 1;
  return MakeClip(clip);
}

// An elementary stream: no container, so no duration.
std::string RawH264() {
  ClipSpec clip;
  clip.name = "probe-raw";
  clip.ext = ".h264";
  clip.audio = false;
  clip.videoArgs = "-c:v libx264 -preset ultrafast";
  return MakeClip(clip);
}

class ProbeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gDir = fs::path(orbanu::test::MakeFolder("probe"));
  }
};

TEST_F(ProbeTest, ClipGivesDurationSizeAndStreams) {
  TAVProbe probe;
  ASSERT_TRUE(probe.LoadFile(ClipMp4())) << probe.LastErrMsg();
  EXPECT_NEAR(static_cast<double>(probe.FileStreamInfo().Duration), 2'000'000.0, 100'000.0);
  EXPECT_EQ(probe.FileSize(), static_cast<int64_t>(fs::file_size(ClipMp4())));
  EXPECT_GT(probe.BitRate(), 0);

  ASSERT_EQ(probe.StreamCount(), 2);
  int video = probe.IsVideoStream(0) ? 0 : 1;
  int audio = 1 - video;
  ASSERT_TRUE(probe.IsVideoStream(video));
  ASSERT_TRUE(probe.IsAudioStream(audio));
  EXPECT_FALSE(probe.IsAudioStream(video));
  EXPECT_FALSE(probe.IsVideoStream(2));
  EXPECT_EQ(probe.Stream(video).CodecName, "h264");
  EXPECT_EQ(probe.Stream(video).Width, 320);
  EXPECT_EQ(probe.Stream(video).Height, 240);
  EXPECT_DOUBLE_EQ(probe.Stream(video).FrameRate, 25.0);
  EXPECT_EQ(probe.Stream(audio).CodecName, "aac");
  EXPECT_EQ(probe.Stream(audio).SampleRate, 44100);
  EXPECT_EQ(probe.Stream(audio).Channels, 2);

  const std::string text = probe.FileInfoText();
  for (const char* part : {"mp4", "Duration: 00:00:02.0", "h264", "320x240", "25 fps", "aac",
                           "44100 Hz", "2 channels", "kb/s"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " missing in\n" << text;
  EXPECT_GE(std::count(text.begin(), text.end(), '\n'), 4) << text;
  EXPECT_NE(text.find(std::to_string(probe.FileSize())), std::string::npos) << text;
}

TEST_F(ProbeTest, AudioOnlyFileAndForcedFormat) {
  TAVProbe probe;
  ASSERT_TRUE(probe.LoadFile(ToneWav(), "wav")) << probe.LastErrMsg();
  EXPECT_NEAR(static_cast<double>(probe.FileStreamInfo().Duration), 3'000'000.0, 50'000.0);
  EXPECT_TRUE(probe.HasAudio());
  EXPECT_FALSE(probe.HasVideo());
  EXPECT_EQ(probe.Stream(0).SampleRate, 22050);
  EXPECT_EQ(probe.Stream(0).Channels, 1);
  EXPECT_NE(probe.FileInfoText().find("1 channel"), std::string::npos);

  EXPECT_FALSE(probe.LoadFile(ToneWav(), "no_such_format"));
  EXPECT_NE(probe.LastErrMsg().find("no_such_format"), std::string::npos);
}

TEST_F(ProbeTest, UnknownDurationIsMinusOneAndStillMedia) {
  TAVProbe probe;
  ASSERT_TRUE(probe.LoadFile(RawH264())) << probe.LastErrMsg();
  EXPECT_EQ(probe.FileStreamInfo().Duration, -1);
  EXPECT_EQ(probe.FileSize(), static_cast<int64_t>(fs::file_size(RawH264())));
  EXPECT_TRUE(probe.HasVideo());
  EXPECT_NE(probe.FileInfoText().find("Duration: unknown"), std::string::npos) << probe.FileInfoText();
}

struct BadFile {
  const char* label;
  std::string (*make)();
  const char* reason;  // a word the message must contain
  ErrorKind kind;      // what the windows tell the user
};

class ProbeRefusesTest : public ProbeTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(ProbeRefusesTest, FalseWithReasonAndNothingKept) {
  const BadFile& bad = GetParam();
  const std::string path = bad.make();
  TAVProbe probe;
  // A good file first: a failure must not leave its description behind.
  ASSERT_TRUE(probe.LoadFile(ClipMp4()));
  EXPECT_FALSE(probe.LoadFile(path)) << bad.label;
  EXPECT_NE(probe.LastErrMsg().find(bad.reason), std::string::npos)
      << bad.label << ": " << probe.LastErrMsg();
  EXPECT_EQ(probe.LastErrKind(), bad.kind) << bad.label;
  EXPECT_NE(probe.LastErrMsg().find(fs::path(path).filename().string()), std::string::npos)
      << probe.LastErrMsg();
  EXPECT_EQ(probe.LastErrMsg().find('\n'), std::string::npos);
  EXPECT_EQ(probe.FileStreamInfo().Duration, -1);
  EXPECT_TRUE(probe.FileInfoText().empty());
  EXPECT_EQ(probe.StreamCount(), 0);
}

std::string LongText() {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "line " + std::to_string(i) + " of some notes to read\n";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProbeRefusesTest,
    ::testing::Values(
        BadFile{"missing", [] { return Path("absent.mp4"); }, "not found", ErrorKind::NotFound},
        BadFile{"empty", [] { return WriteFile("empty.mp4", ""); }, "empty", ErrorKind::EmptyFile},
        // Named like a video, which alone must not make it one.
        BadFile{"short text", [] { return WriteFile("short.avi", "hello, no video here\n"); },
                "Not a media file", ErrorKind::NotMedia},
        // FFmpeg's "tty" demuxer would take this one as ANSI art.
        BadFile{"long text", [] { return WriteFile("notes.txt", LongText()); }, "Not a media file",
                ErrorKind::NotMedia},
        BadFile{"zeros", [] { return WriteFile("zeros.mpg", std::string(3 << 20, '\0')); },
                "Not a media file", ErrorKind::NotMedia},
        BadFile{"cut before its index", [] { return Truncate(ClipMp4(), "cut.mp4", 0.5); },
                "damaged or truncated (mov", ErrorKind::Damaged},
        BadFile{"folder", [] {
                  fs::create_directories(Path("folder.mp4"));
                  return Path("folder.mp4");
                }, "Not a regular file", ErrorKind::NotRegularFile},
        // Opening a FIFO with no writer would block in open(2) for ever.
        BadFile{"fifo", [] {
                  ::mkfifo(Path("pipe.mp4").c_str(), 0600);
                  return Path("pipe.mp4");
                }, "Not a regular file", ErrorKind::NotRegularFile}),
    [](const ::testing::TestParamInfo<BadFile>& info) {
      std::string name = info.param.label;
      for (char& c : name) if (c == ' ') c = '_';
      return name;
    });

// Its index survived the cut: what is left converts (the engine takes it
// too), and the description says that the file is cut short.
TEST_F(ProbeTest, FileCutAfterItsIndexLoadsAndSaysItIsTruncated) {
  TAVProbe probe;
  ASSERT_TRUE(probe.LoadFile(Truncate(FrontMp4(), "cutfront.mp4", 0.5))) << probe.LastErrMsg();
  EXPECT_TRUE(probe.HasVideo());
  EXPECT_NE(probe.FileInfoText().find("Truncated"), std::string::npos) << probe.FileInfoText();
  ASSERT_TRUE(probe.LoadFile(FrontMp4())) << probe.LastErrMsg();
  EXPECT_EQ(probe.FileInfoText().find("Truncated"), std::string::npos) << probe.FileInfoText();
}

TEST_F(ProbeTest, EmptyNameIsRefused) {
  TAVProbe probe;
  EXPECT_FALSE(probe.LoadFile(""));
  EXPECT_FALSE(probe.LastErrMsg().empty());
}

}  // namespace
