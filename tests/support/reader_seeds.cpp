/*
 * Builds a table of seed files, one per container reader. Each entry holds the demuxer its mutants
 * are forced through, a factory that makes the file, its chunk layout and the four-letter ids its
 * readers look for. Most factories run the ffmpeg tool through MakeClipFromArgs, writing either to
 * a file or, through Piped, to standard output. The AMR-WB seed is written byte by byte. Files are
 * made only when a factory is called, never when the table is built.
 */
#include "support/reader_seeds.h"

#include <cstdint>

#include "support/patched_media.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

// A second of small pictures and sound, and half a second of PCM: files of
// a few kilobytes, so that thousands of mutants read quickly.
constexpr const char* kPictures = "-f lavfi -i testsrc=d=1:s=64x48:r=5 ";
// Both sine inputs are short. The PCM one at 8000 Hz keeps the uncompressed half second to 4000
// samples a channel.
constexpr const char* kSound = "-f lavfi -i sine=d=1:r=22050 ";
constexpr const char* kPcm = "-f lavfi -i sine=d=0.5:r=8000 ";
// The codec pair shared by the Matroska and AVI seeds, piped or not. mp2 at 32k keeps the sound
// small.
constexpr const char* kMpeg4Mp2 = "-c:v mpeg4 -c:a mp2 -b:a 32k";

// Prefixes each seed's name in the clip cache: 'x.mkv' is kept as 'reader-x.mkv'.
std::string Made(const std::string& file, const std::string& args) { return MakeClipFromArgs("reader-" + file, args); }
// Written to a pipe, where the writer cannot go back to fill in sizes.
std::string Piped(const std::string& file, const std::string& args, const std::string& format) {
  // The output path that MakeClipFromArgs appends lands after 'cat >'. The ffmpeg tool therefore
  // writes to '-' (standard output) in `format`, and the shell copies the stream into the file.
  // The format must be named because the ffmpeg tool sees no file extension.
  return Made(file, args + " -f " + format + " - | cat >");
}
// One second of 64x48 pictures at 5 a second and one second of 22050 Hz sine, both encoded with
// `codecs`.
std::string Movie(const std::string& file, const std::string& codecs) {
  return Made(file, std::string(kPictures) + kSound + codecs);
}

// Each list is one space-separated string of four-character ids. 'fmt ' keeps its trailing space,
// which is why two spaces follow it.
constexpr const char* kRiff = "LIST RIFF RF64 AVIX JUNK hdrl avih strl strh strf indx odml dmlh movi idx1 ix00 WAVE "
                              "fmt  data ds64 fact";
// MP4 box types, used by the seeds of layout ChunkLayout::Be32ThenId.
constexpr const char* kBoxes = "moov ftyp mvhd trak tkhd mdia mdhd minf stbl stsz stco co64 mdat free moof mfhd traf "
                               "tfhd trun tfdt mvex mehd trex sidx mfra";
constexpr const char* kRealMedia = "DATA .RMF PROP MDPR CONT INDX";
constexpr const char* kAiff = "FORM AIFF AIFC COMM SSND FVER";
constexpr const char* kCaf = "data caff desc pakt free info kuki chan";

// Writes an AMR-WB storage file by hand: the magic line, then 50 frames, each a mode byte and 60
// bytes from a fixed-seed generator. Every run therefore writes the same 9 + 50 × 61 = 3059 bytes.
// Unlike the other seeds, it skips the clip cache and is rewritten in MediaDir() on each call.
std::string AmrWide() {
  const std::string path = MediaDir() + "/reader-wide.amr";
  // 8 << 3 | 4 is 68: mode 8 shifted into bits 3 to 6, plus bit 2.
  constexpr char kLargestMode = 8 << 3 | 4;  // 60 bytes after it, and its quality bit
  std::string amr = "#!AMR-WB\n";
  uint32_t noise = 12345;
  for (int i = 0; i < 50; ++i) {
    amr += kLargestMode;
    for (int k = 0; k < 60; ++k) {
      // Unsigned multiplication wraps modulo 2^32, so the sequence is the same on every platform.
      // Only its top 8 bits are kept for each byte.
      noise = noise * 1103515245 + 12345;
      amr += static_cast<char>(noise >> 24);
    }
  }
  WriteFile(path, amr);
  return path;
}

}  // namespace

// The function-local static builds the table on the first call, and later calls return the same
// vector. The lambdas capture nothing, so they convert to the plain function pointer in
// ReaderSeed::make.
const std::vector<ReaderSeed>& ReaderSeeds() {
  static const std::vector<ReaderSeed> seeds = {
      {"matroska", "matroska", [] { return Movie("x.mkv", kMpeg4Mp2); }},
      {"matroska_piped", "matroska",
       [] { return Piped("piped.mkv", std::string(kPictures) + kSound + kMpeg4Mp2, "matroska"); }},
      {"mp4", "mov", [] { return Movie("x.mp4", "-c:v mpeg4 -c:a aac"); }, ChunkLayout::Be32ThenId, kBoxes},
      {"mp4_fragments", "mov",
       [] { return Movie("fragments.mp4", "-c:v mpeg4 -c:a aac -movflags +frag_keyframe+empty_moov+default_base_moof"); }, ChunkLayout::Be32ThenId, kBoxes},
      {"avi", "avi", [] { return Movie("x.avi", kMpeg4Mp2); }, ChunkLayout::IdThenLe32, kRiff},
      {"avi_piped", "avi", [] { return Piped("piped.avi", std::string(kPictures) + kSound + kMpeg4Mp2, "avi"); }, ChunkLayout::IdThenLe32, kRiff},
      {"wav", "wav", [] { return Made("x.wav", std::string(kPcm) + "-c:a pcm_s16le"); }, ChunkLayout::IdThenLe32, kRiff},
      {"wav_piped", "wav", [] { return Piped("piped.wav", std::string(kPcm) + "-c:a pcm_s16le", "wav"); }, ChunkLayout::IdThenLe32, kRiff},
      {"rf64", "wav", [] { return Made("rf64.wav", std::string(kPcm) + "-c:a pcm_s16le -rf64 always"); }, ChunkLayout::IdThenLe32, kRiff},
      {"w64", "w64", [] { return Made("x.w64", std::string(kPcm) + "-c:a pcm_s16le"); }},
      {"caf", "caf", [] { return Made("x.caf", std::string(kPcm) + "-c:a pcm_s16be"); }, ChunkLayout::IdThenBe32, kCaf},
      {"asf", "asf", [] { return Movie("x.wmv", "-c:v wmv2 -c:a wmav2"); }},
      {"asf_piped", "asf",
       [] { return Piped("piped.asf", std::string(kPictures) + kSound + "-c:v wmv2 -c:a wmav2", "asf"); }},
      {"realmedia", "rm", [] { return Movie("x.rm", "-c:v rv10 -c:a ac3"); }, ChunkLayout::IdThenBe32, kRealMedia},
      {"realmedia_piped", "rm",
       [] { return Piped("piped.rm", std::string(kPictures) + kSound + "-c:v rv10 -c:a ac3", "rm"); }, ChunkLayout::IdThenBe32, kRealMedia},
      {"mp3", "mp3", [] { return Made("x.mp3", std::string(kSound) + "-c:a libmp3lame"); }, ChunkLayout::None, "Xing Info VBRI LAME"},
      {"ogg", "ogg", [] { return Made("x.ogg", std::string(kSound) + "-c:a libvorbis"); }, ChunkLayout::None, "OggS"},
      {"flv", "flv", [] { return Movie("x.flv", "-c:v flv1 -c:a libmp3lame"); }},
      {"flv_piped", "flv",
       [] { return Piped("piped.flv", std::string(kPictures) + kSound + "-c:v flv1 -c:a libmp3lame", "flv"); }},
      {"mpegts", "mpegts", [] { return Movie("x.ts", "-c:v mpeg2video -c:a mp2 -b:a 32k"); }},
      {"mpeg_program", "mpeg",
       [] { return Made("x.mpg", std::string("-f lavfi -i testsrc=d=0.4:s=64x48:r=25 ") + kSound +
                                     "-c:v mpeg1video -c:a mp2 -b:a 32k"); }},
      {"flac", "flac", [] { return Made("x.flac", std::string(kSound) + "-c:a flac"); }, ChunkLayout::None, "fLaC"},
      {"aiff", "aiff", [] { return Made("x.aiff", std::string(kPcm) + "-c:a pcm_s16be"); }, ChunkLayout::IdThenBe32, kAiff},
      {"au", "au", [] { return Made("x.au", std::string(kPcm) + "-c:a pcm_s16be"); }},
      {"wavpack", "wv", [] { return Made("x.wv", std::string(kSound) + "-c:a wavpack"); }, ChunkLayout::IdThenLe32, "wvpk"},
      {"adts", "aac", [] { return Made("x.aac", std::string(kSound) + "-c:a aac -f adts"); }},
      {"ac3", "ac3", [] { return Made("x.ac3", "-f lavfi -i sine=d=1:r=32000 -c:a ac3 -b:a 64k"); }},
      {"dts", "dts", [] { return Made("x.dts", "-f lavfi -i sine=d=0.06:r=44100 -c:a dca -strict -2"); }},
      {"amr", "amr", AmrWide},
      {"nut", "nut", [] { return Movie("x.nut", "-c:v mpeg4 -c:a libmp3lame"); }},
  };
  return seeds;
}

}  // namespace orbanu::test
