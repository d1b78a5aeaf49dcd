// Whole files as other programs write them convert finished, never "ended
// early", whatever lengths their headers state: a piped WAV whose fact
// count comes from its data placeholder, LAME MP3s at low rates, an Ogg
// Theora that holds its last picture with packets of no bytes, a WMV of a
// picture a second, an Ogg Vorbis whose last page ends before its packets,
// FLV and Ogg whose pictures and sound differ in length converted to one of
// them; sound files of FLAC, AIFF, AIFC, AU, RF64, WavPack and CAF written
// to a file and to a pipe, Wave64 to a file (FFmpeg cannot read the one it
// writes to a pipe), an MP3 whose VBRI frame counts its frames and bytes;
// files whose headers state their whole size or length, as written to a
// file and to a pipe (RealMedia, Matroska of unknown segment or cluster
// sizes, fragmented MP4 with and without a stated duration, FLV with and
// without a stated file size, piped with a stated duration). The converted length is what the output holds, the last picture's
// or sound frame's own length counted; the length stated for FLV and Ogg
// is that of the streams converted, so the progress reads the whole before
// the end.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "container_edits.h"
#include "engine_harness.h"
#include "media/probe/ff_probe.h"
#include "file_end/ogg_pages.h"
#include "output_probe.h"
#include "run_fixtures.h"
#include "support/patched_media.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

std::string Chunk(const char* id, uint32_t size, const std::string& body) {
  std::string chunk = std::string(id, 4) + std::string(4, '\0') + body;
  PutLittleEndian32(chunk, 4, size);
  return chunk;
}

// What sox writes to a pipe: 32-bit samples in an extensible format, a fact
// chunk and a data chunk whose counts are the placeholder 0x7FFFF000 and
// the sample count derived from it.
std::string SoxPipedWav() {
  const std::string made = MakeClipFromArgs("whole-s32.wav", "-f lavfi -i sine=sample_rate=48000:duration=3 -c:a pcm_s32le");
  if (made.empty()) return {};
  const std::string data = ReadFile(made);
  std::string format;
  std::string samples;
  for (size_t at = 12; at + 8 <= data.size();) {
    uint32_t size = 0;
    std::memcpy(&size, data.data() + at + 4, 4);
    if (data.compare(at, 4, "fmt ") == 0) format = data.substr(at, 8 + size);
    if (data.compare(at, 4, "data") == 0) samples = data.substr(at + 8, size);
    at += 8 + size + (size & 1);
  }
  if (format.size() < 8 + 16 || format[8] != '\xFE' || samples.empty()) {
    ADD_FAILURE() << "no extensible format or no samples in " << made;
    return {};
  }
  constexpr uint32_t kPlaceholder = 0x7FFFF000;
  std::string fact(4, '\0');
  PutLittleEndian32(fact, 0, kPlaceholder / 4);
  const std::string body = "WAVE" + format + Chunk("fact", 4, fact) + Chunk("data", kPlaceholder, {});
  std::string wav = Chunk("RIFF", static_cast<uint32_t>(body.size()) + kPlaceholder, body) + samples;
  const std::string path = MediaDir() + "/sox-piped.wav";
  WriteFile(path, wav);
  return path;
}

// What sox writes to a pipe as AIFF: its sizes and the frame count derived
// from them stand for 0x7F000000 bytes of sound.
bool LeaveAiffOpenAsSoxDoes(std::string& aiff) {
  constexpr uint32_t kSoxSound = 0x7F000000;
  const size_t ssnd = aiff.find("SSND", 12);
  const size_t comm = aiff.find("COMM", 12);
  if (ssnd == std::string::npos || comm == std::string::npos) return false;
  const uint32_t frameBytes = 2 * static_cast<unsigned char>(aiff[comm + 9]);  // 16-bit samples
  PutBigEndian32(aiff, 4, kSoxSound + static_cast<uint32_t>(ssnd + 16 - 8));
  PutBigEndian32(aiff, ssnd + 4, kSoxSound + 8);
  PutBigEndian32(aiff, comm + 10, kSoxSound / frameBytes);
  return true;
}

std::string LameMp3(int rate) {
  return MakeClipFromArgs("whole-" + std::to_string(rate) + ".mp3",
                          "-f lavfi -i sine=sample_rate=" + std::to_string(rate) + ":duration=5 -c:a libmp3lame");
}
std::string LameMp3At22050() { return LameMp3(22050); }
std::string LameMp3At16000() { return LameMp3(16000); }
std::string LameMp3At11025() { return LameMp3(11025); }

// 22 pictures at 15 a second, the last held by 194 packets of no bytes to
// 14.4 s, as Theora's own encoder writes a picture that does not change.
std::string TheoraHoldingItsLastPicture() {
  const std::string made = MakeClipFromArgs(
      "whole-theora-22.ogg", "-f lavfi -i testsrc=size=160x120:rate=15 -frames:v 22 -c:v libtheora -g 1000");
  if (made.empty()) return {};
  std::string data = ReadFile(made);
  if (!AppendEmptyPackets(data, 194)) {
    ADD_FAILURE() << "no last page in " << made;
    return {};
  }
  const std::string path = MediaDir() + "/theora-held.ogg";
  WriteFile(path, data);
  return path;
}

// ASF states no packet durations.
std::string WmvOfTwoPictures() {
  return MakeClipFromArgs("whole-wmv2.wmv", "-f lavfi -i testsrc=size=160x120:rate=1 -t 2 -c:v wmv2");
}

// Its last page ends 100 samples after the page before, before the packets
// on it do: the demuxer gives the last packet a length of almost 2^32.
std::string VorbisWhoseLastPageEndsFirst() {
  const std::string made =
      MakeClipFromArgs("whole-vorbis.ogg", "-f lavfi -i sine=sample_rate=48000:duration=4 -c:a libvorbis");
  if (made.empty()) return {};
  std::string data = ReadFile(made);
  if (!EndLastPageAfterThePageBefore(data, 100)) {
    ADD_FAILURE() << "fewer than two pages in " << made;
    return {};
  }
  const std::string path = MediaDir() + "/vorbis-last-page-first.ogg";
  WriteFile(path, data);
  return path;
}

std::string FlvOfLongerPictures() {
  return MakeClipFromArgs("whole-flv-10-9.8.flv",
                          "-f lavfi -i testsrc=size=160x120:rate=25:duration=10 -f lavfi -i sine=duration=9.8 "
                          "-c:v flv1 -c:a libmp3lame");
}

std::string OggOfShorterSound() {
  return MakeClipFromArgs("whole-ogg-10-5.ogg",
                          "-f lavfi -i testsrc=size=160x120:rate=25:duration=10 -f lavfi -i sine=duration=5 "
                          "-c:v libtheora -c:a libvorbis");
}

std::string FlvOfShorterPictures() {
  return MakeClipFromArgs("whole-flv-5-10.flv",
                          "-f lavfi -i testsrc=size=160x120:rate=25:duration=5 -f lavfi -i sine=duration=10 "
                          "-c:v flv1 -c:a libmp3lame");
}

// Three seconds of sound as the ffmpeg tool writes it in `format`, to a
// file or to a pipe, where it cannot go back to fill in its header's counts
// (FLAC's total samples, AU's data size, WavPack's total samples): they
// are left as placeholders.
std::string Sound(const std::string& format, const std::string& codec, const std::string& ext, bool piped) {
  const std::string args = "-f lavfi -i sine=sample_rate=44100:duration=3 " + codec + " -f " + format;
  const std::string name = "whole-3s-" + format + (codec.empty() ? "" : "-" + codec.substr(codec.rfind(' ') + 1));
  if (!piped) return MakeClipFromArgs(name + ext, args);
  // The clip maker names the output last: after the pipe, cat's.
  return MakeClipFromArgs(name + "-piped" + ext, args + " - | cat >");
}

// Four seconds of pictures and sound, written by the ffmpeg tool with
// `codecs` and `muxer` options to a file, or to a pipe (`format` named).
std::string FourSeconds(const std::string& name, const std::string& codecs, const std::string& piped = {}) {
  std::string args = "-f lavfi -i testsrc2=size=160x128:rate=25:duration=4 -f lavfi -i sine=duration=4 " + codecs;
  if (!piped.empty()) args += " -f " + piped + " pipe:1 | cat >";
  return MakeClipFromArgs("whole-4-" + name, args);
}

// A copy of `made` with `edit` applied, kept as `name`.
std::string Edited(const std::string& made, bool (*edit)(std::string&), const std::string& name) {
  if (made.empty()) return {};
  std::string bytes = ReadFile(made);
  if (!edit(bytes)) {
    ADD_FAILURE() << "cannot edit " << made;
    return {};
  }
  const std::string path = MediaDir() + "/" + name;
  WriteFile(path, bytes);
  return path;
}

constexpr const char* kRealMedia = "-c:v rv10 -c:a ac3";
constexpr const char* kX264Aac = "-c:v libx264 -preset ultrafast -g 25 -c:a aac";
constexpr const char* kFragments = "-c:v libx264 -preset ultrafast -g 25 -c:a aac -movflags +frag_keyframe+empty_moov";
constexpr const char* kFlv = "-c:v flv1 -c:a libmp3lame";

std::string RealMedia() { return FourSeconds("rm.rm", kRealMedia); }
std::string RealMediaPiped() { return FourSeconds("piped.rm", kRealMedia, "rm"); }
std::string MatroskaOfUnknownSegmentSize() {
  return Edited(FourSeconds("x264.mkv", kX264Aac), LeaveSegmentSizeUnknown, "unknown-segment-size.mkv");
}
std::string MatroskaPiped() { return FourSeconds("piped.mkv", kX264Aac, "matroska"); }
std::string MatroskaOfUnknownClusterSizes() {
  return Edited(MatroskaPiped(), LeaveClusterSizesUnknown, "unknown-cluster-sizes.mkv");
}
bool StateFourSeconds(std::string& mp4) { return StateFragmentsDuration(mp4, 4000); }
std::string FragmentsOfStatedDuration() {
  return Edited(FourSeconds("fragments.mp4", std::string(kFragments) + "+default_base_moof"), StateFourSeconds,
                "fragments-4s.mp4");
}
std::string FragmentsPiped() { return FourSeconds("piped-fragments.mp4", kFragments, "mp4"); }
std::string FlvOfStatedSize() { return FourSeconds("sized.flv", kFlv); }
std::string FlvPiped() { return FourSeconds("piped.flv", kFlv, "flv"); }
bool StateFourSecondsInFlv(std::string& flv) { return StateFlvDuration(flv, 4); }
std::string FlvPipedOfStatedDuration() { return Edited(FlvPiped(), StateFourSecondsInFlv, "piped-4s.flv"); }

// What an output's sound encoder adds before and after the sound (MP3 at
// 11,025 Hz: two frames), which no container here trims.
constexpr double kOutputSoundFrames = 0.16;

enum class Keep { Both, Sound, Pictures };

// The length the input states for what is converted.
enum class Stated {
  None,    // impossible, so none
  Header,  // a header's count, the encoder's delay included
  Output,  // that of the streams converted: what the output holds
};

struct Case {
  const char* name;
  std::string (*make)();
  Keep keep;
  const char* ext;   // of the output
  double seconds;    // that the output holds
  bool pictures;     // the output has
  Stated stated;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class WholeFiles : public ::testing::TestWithParam<Case> {};

TEST_P(WholeFiles, ConvertFinishedAndSayWhatTheOutputHolds) {
  const Case& c = GetParam();
  const std::string in = c.make();
  ASSERT_FALSE(in.empty());

  // The add states no length beyond what the file holds.
  TAVProbe probe;
  ASSERT_TRUE(probe.LoadFile(in)) << probe.LastErrMsg();
  EXPECT_LT(probe.FileStreamInfo().Duration / 1e6, 20);

  TOutputOptions options = QuickOptions();
  options.DisableAudio = c.keep == Keep::Pictures;
  options.DisableVideo = c.keep == Keep::Sound;
  EngineHarness h;
  const std::string out = MakeFolder(std::string("whole-") + c.name) + "/out" + c.ext;
  const TTerminateInfo* end = h.ConvertFinished(in, out, options);
  ASSERT_NE(end, nullptr);
  const double converted = end->ConvertedDuration / 1e6;
  const double stated = end->StatedDuration / 1e6;
  EXPECT_FALSE(end->EndedEarly) << converted << " s of " << stated << " s";
  if (c.stated == Stated::None) {
    EXPECT_EQ(end->StatedDuration, -1) << stated;
  }
  EXPECT_NEAR(converted, c.seconds, 0.07);
  if (c.stated == Stated::Output) {
    // Measured against the streams converted, not the container's longest,
    // the progress reads the whole before the end.
    EXPECT_NEAR(stated, c.seconds, 0.07);
    const TProgressInfo* last = LastProgress(h);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->TotalDuration, end->StatedDuration);
    EXPECT_GE(last->CurrentDuration * 100, last->TotalDuration * 99)
        << last->CurrentDuration << " of " << last->TotalDuration << " us";
  }

  const ProbedFile probed = ProbeOutput(out);
  ASSERT_TRUE(probed.opened) << probed.error;
  EXPECT_NEAR(probed.seconds, c.seconds, kOutputSoundFrames);
  const DecodedFile decoded = DecodeOutput(out);
  const DecodedStream* video = decoded.Find("video");
  ASSERT_EQ(video != nullptr, c.pictures);
  if (video) {
    EXPECT_NEAR(video->frames, c.seconds * probed.Find("video")->frameRate, 1);
  }
  if (c.keep != Keep::Pictures) {
    EXPECT_NEAR(DecodedSoundSeconds(out), c.seconds, kOutputSoundFrames);
  } else {
    EXPECT_EQ(decoded.Find("audio"), nullptr);
  }
  ExpectProgressWithinTotal(h);
}

const Case kCases[] = {
    {"sox_piped_wav", SoxPipedWav, Keep::Both, ".mp3", 3, false, Stated::None},
    {"lame_mp3_22050", LameMp3At22050, Keep::Both, ".mp3", 5, false, Stated::Header},
    {"lame_mp3_16000", LameMp3At16000, Keep::Both, ".mp3", 5, false, Stated::Header},
    {"lame_mp3_11025", LameMp3At11025, Keep::Both, ".mp3", 5, false, Stated::Header},
    {"theora_held_last_picture", TheoraHoldingItsLastPicture, Keep::Pictures, ".mp4", 14.4, true, Stated::Output},
    {"wmv_picture_a_second", WmvOfTwoPictures, Keep::Pictures, ".mp4", 2, true, Stated::Output},
    {"vorbis_last_page_first", VorbisWhoseLastPageEndsFirst, Keep::Both, ".mp3", 4, false, Stated::None},
    {"flv_longer_pictures_to_sound", FlvOfLongerPictures, Keep::Sound, ".mp3", 9.8, false, Stated::Output},
    {"ogg_shorter_sound_to_sound", OggOfShorterSound, Keep::Sound, ".mp3", 5, false, Stated::Output},
    {"flv_shorter_pictures_to_pictures", FlvOfShorterPictures, Keep::Pictures, ".mp4", 5, true, Stated::Output},
    {"flac", [] { return Sound("flac", "", ".flac", false); }, Keep::Both, ".mp3", 3, false, Stated::Header},
    {"flac_piped", [] { return Sound("flac", "", ".flac", true); }, Keep::Both, ".mp3", 3, false, Stated::None},
    {"aiff", [] { return Sound("aiff", "", ".aiff", false); }, Keep::Both, ".mp3", 3, false, Stated::Header},
    {"aiff_piped_by_sox", [] { return Edited(Sound("aiff", "", ".aiff", false), LeaveAiffOpenAsSoxDoes, "sox-piped.aiff"); },
     Keep::Both, ".mp3", 3, false, Stated::None},
    {"aifc", [] { return Sound("aiff", "-c:a pcm_s16le", ".aifc", false); }, Keep::Both, ".mp3", 3, false,
     Stated::Header},
    {"au", [] { return Sound("au", "", ".au", false); }, Keep::Both, ".mp3", 3, false, Stated::Header},
    {"au_piped", [] { return Sound("au", "", ".au", true); }, Keep::Both, ".mp3", 3, false, Stated::Header},
    {"rf64", [] { return Sound("wav", "-rf64 always", ".wav", false); }, Keep::Both, ".mp3", 3, false, Stated::Header},
    {"wavpack", [] { return Sound("wv", "", ".wv", false); }, Keep::Both, ".mp3", 3, false, Stated::Header},
    {"wavpack_piped", [] { return Sound("wv", "", ".wv", true); }, Keep::Both, ".mp3", 3, false, Stated::Header},
    {"w64", [] { return Sound("w64", "", ".w64", false); }, Keep::Both, ".mp3", 3, false, Stated::Header},
    {"caf", [] { return Sound("caf", "-c:a pcm_s16be", ".caf", false); }, Keep::Both, ".mp3", 3, false,
     Stated::Header},
    {"caf_piped", [] { return Sound("caf", "-c:a pcm_s16be", ".caf", true); }, Keep::Both, ".mp3", 3, false,
     Stated::None},
    {"mp3_vbri", [] { return Edited(LameMp3(44100), WriteVbriInsteadOfXing, "vbri.mp3"); }, Keep::Both, ".mp3", 5,
     false, Stated::Header},
    {"rm", RealMedia, Keep::Pictures, ".mp4", 4, true, Stated::Output},
    {"rm_piped", RealMediaPiped, Keep::Pictures, ".mp4", 4, true, Stated::None},
    {"mkv_unknown_segment_size", MatroskaOfUnknownSegmentSize, Keep::Pictures, ".mp4", 4, true, Stated::Output},
    {"mkv_piped", MatroskaPiped, Keep::Pictures, ".mp4", 4, true, Stated::None},
    {"mkv_unknown_cluster_sizes", MatroskaOfUnknownClusterSizes, Keep::Pictures, ".mp4", 4, true, Stated::None},
    {"fmp4_stated_duration", FragmentsOfStatedDuration, Keep::Pictures, ".mp4", 4, true, Stated::Output},
    {"fmp4_piped", FragmentsPiped, Keep::Pictures, ".mp4", 4, true, Stated::Output},
    {"flv_stated_size", FlvOfStatedSize, Keep::Pictures, ".mp4", 4, true, Stated::Output},
    {"flv_piped", FlvPiped, Keep::Pictures, ".mp4", 4, true, Stated::Output},
    {"flv_piped_stated_duration", FlvPipedOfStatedDuration, Keep::Pictures, ".mp4", 4, true, Stated::Output},
};

INSTANTIATE_TEST_SUITE_P(Recipes, WholeFiles, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
