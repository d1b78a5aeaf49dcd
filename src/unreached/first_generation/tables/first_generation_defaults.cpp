/*
 * Builds the first-generation catalog's per-key format defaults at compile time. Each Row gives
 * one key's columns plus a Kind and at most one Note. ToDefaults turns a Row into a
 * FormatDefaults, and ConvertRows is given kRows and ToDefaults to make the constexpr array that
 * Defaults returns. A cell may hold a value, an empty text that is assigned, or kKeep, which
 * leaves the field at its reset value. The Kind fixes the fields that have no column: file
 * extension, target and norm types, volume, filters and copy-timestamp. A Note then overrides one
 * field for a single row.
 */
#include "unreached/first_generation/tables/first_generation_parts.h"

namespace orbanu::first_generation {
namespace {

// Every entry is of one kind, which fixes the fields its columns do not show.
enum class Kind { Video, Audio, Disc, Short };
// Short aliases, so each row in kRows can name its kind in one word.
constexpr Kind Video = Kind::Video;
constexpr Kind Audio = Kind::Audio;
constexpr Kind Disc = Kind::Disc;
constexpr Kind Short = Kind::Short;

// The exception that a single entry makes to its kind.
struct Note {
  // A null member pointer means the row makes no exception; ToDefaults tests it before writing
  // through it.
  TextCell FormatDefaults::*field = nullptr;
  // kKeep as the default lets Keeps set only the field and rely on this value.
  TextCell value = kKeep;
};
// The field takes this text whatever the kind gave it. Keys 111 to 113 and 1408 to 1410 use it to
// set Video_TargetType to dvd, svcd or vcd. Keys 206 and 306 use it to give Video_FileExt an
// extension other than outputExt.
constexpr Note Sets(TextCell FormatDefaults::*field, std::string_view value) {
  return {field, value};
}
// Turns back a field the kind would assign. For key 403 the Video kind sets Video_TargetType to
// "", and Keeps(kTargetType) makes it kKeep, so the target type keeps its reset value.
constexpr Note Keeps(TextCell FormatDefaults::*field) { return {field, kKeep}; }
// kFileExt and kTargetType are the only fields that any note in kRows names.
constexpr auto kFileExt = &FormatDefaults::Video_FileExt;
constexpr auto kTargetType = &FormatDefaults::Video_TargetType;

// One row as the table gives it. A cell is a value, "" (set empty) or kKeep
// (not assigned: the field keeps its reset value).
struct Row {
  // Decides which of the fixed assignments in the switch of ToDefaults are made for this row.
  Kind kind;
  // Follows (category index + 1) * 100 + format index, for example 402 for category 3, format 2.
  int key;
  // Always becomes outputExt. Only the Video and Audio kinds also copy it into Video_FileExt.
  std::string_view ext;
  // Audio rows hold kKeep here and in videoBitrate, frameRate and aspect, so their video fields
  // stay at the reset values.
  TextCell videoCodec, tag, frameSize;
  // An IntCell, so a number or kKeep. Every Disc row holds -1000 here and in audioBitrate.
  IntCell videoBitrate;
  TextCell frameRate, aspect, audioCodec, channels;
  IntCell audioBitrate;
  TextCell sampleRate;
  // Empty by default, because most rows make no exception.
  Note note = {};
};

// Maps one Row to FormatDefaults at compile time. The twelve columns are copied one to one, then
// the kind fills or keeps the fields no column shows, and the note is applied last.
constexpr FormatDefaults ToDefaults(const Row& r) {
  FormatDefaults d;
  d.key = r.key;
  // outputExt is the extension the catalog gives output names and job rows. Video_FileExt is set
  // separately in the switch below.
  d.outputExt = r.ext;
  // A kKeep cell copies through as kKeep, so the field stays unassigned when these defaults are
  // applied.
  d.Video_VideoCodec = r.videoCodec;
  d.Video_VideoTag = r.tag;
  d.Video_FrameSize = r.frameSize;
  d.Video_VideoBitrate = r.videoBitrate;
  d.Video_FrameRate = r.frameRate;
  d.Video_FrameAspectRatio = r.aspect;
  d.Video_AudioCodec = r.audioCodec;
  d.Video_AudioChannels = r.channels;
  d.Video_AudioBitrate = r.audioBitrate;
  d.Video_AudioSampleRate = r.sampleRate;
  // The type's defaults set volume "256" and the filters, copy-timestamp and
  // file-format texts empty; each kind keeps or changes them.
  switch (r.kind) {
    // Target and norm types are written empty rather than kept. A Video entry always clears both
    // unless a note keeps one, as Keeps(kTargetType) does for keys 403 to 406.
    case Kind::Video:
      d.Video_FileExt = r.ext;
      d.Video_TargetType = "";
      d.Video_NormType = "";
      break;
    // Like Video, but video is turned off and the filter text is kept. For keys 1202, 1203, 1505
    // and 1506 the note keeps Video_FileExt instead of taking the row's extension.
    case Kind::Audio:
      d.Video_FileExt = r.ext;
      // Only the Audio kind sets Video_DisableVideo.
      d.Video_DisableVideo = true;
      d.Video_TargetType = "";
      d.Video_NormType = "";
      d.Video_VideoFilters = kKeep;
      break;
    // Disc entries assign neither Video_FileExt nor Video_TargetType here, so each Disc row's note
    // supplies the target type. The norm type is the only text this kind sets.
    case Kind::Disc:
      d.Video_NormType = "PAL";
      d.Video_VideoFilters = kKeep;
      // Disc is the only kind that leaves copy-timestamp unassigned; the other kinds keep the
      // type's empty text.
      d.Video_CopyTimestamp = kKeep;
      break;
    // Only key 114 uses this kind. Video_FileExt is not assigned, and most of its columns are
    // kKeep.
    case Kind::Short:
      d.Video_TargetType = "";
      d.Video_NormType = "";
      // Short is the only kind that keeps the volume; the others leave the type's "256".
      d.Video_AudioVolume = kKeep;
      d.Video_VideoFilters = kKeep;
      break;
  }
  // Applied after the switch, so the note wins over the kind. Key 206 gets Video_FileExt ".ra"
  // from Audio and then ".rm" from its note, while outputExt stays ".ra".
  if (r.note.field) d.*r.note.field = r.note.value;
  return d;
}

// Columns: kind, key, extension, video codec, tag, frame size, video bitrate,
// frame rate, aspect, audio codec, channels, audio bitrate, sample rate, and
// the entry's exception.
constexpr Row kRows[] = {
    {Video, 100, ".avi", "mpeg4", "XVID", "", 816000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 101, ".mp4", "mpeg4", "", "", 816000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 102, ".avi", "mpeg4", "DX50", "", 816000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 103, ".mov", "", "", "", 816000, "25", "", "libfaac", "2", 128000, "44100"},
    {Video, 104, ".avi", "libxvid", "", "", 816000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 105, ".mkv", "mpeg4", "", "", 1200000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 106, ".mpg", "mpeg1video", "", "", 528000, "25", "", "", "2", 128000, "44100"},
    {Video, 107, ".mpg", "mpeg2video", "", "", 816000, "25", "", "", "2", 128000, "44100"},
    {Video, 108, ".asf", "msmpeg4", "", "", 816000, "25", "", "wmav2", "2", 128000, "44100"},
    {Video, 109, ".3gp", "mpeg4", "", "176*144", 128000, "12", "4:3", "libfaac", "1", 12000, "8000"},
    {Video, 110, ".wmv", "wmv2", "", "", 816000, "25", "", "wmav2", "2", 128000, "44100"},
    {Disc, 111, ".mpg", "", "", "", -1000, "", "", "", "", -1000, "", Sets(kTargetType, "dvd")},
    {Disc, 112, ".mpg", "", "", "", -1000, "", "", "", "", -1000, "", Sets(kTargetType, "svcd")},
    {Disc, 113, ".mpg", "", "", "", -1000, "", "", "", "", -1000, "", Sets(kTargetType, "vcd")},
    {Short, 114, ".rm", "rv20", kKeep, "320*240", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep},
    {Audio, 200, ".mp3", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "libmp3lame", "2", 128000, "48000"},
    {Audio, 201, ".wma", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "wmav2", "2", 128000, "48000"},
    {Audio, 202, ".wav", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "", "2", 128000, "48000"},
    {Audio, 203, ".aac", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "libfaac", "2", 128000, "48000"},
    {Audio, 204, ".m4a", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "", "2", 128000, "48000"},
    {Audio, 205, ".ogg", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "libvorbis", "2", 128000, "48000"},
    {Audio, 206, ".ra", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "", "2", 128000, "48000", Sets(kFileExt, ".rm")},
    {Audio, 207, ".ac3", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "ac3", "2", 128000, "48000"},
    {Audio, 208, ".aiff", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "", "2", 128000, "48000"},
    {Audio, 209, ".mp2", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "", "2", 128000, "44100"},
    {Audio, 210, ".flac", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "flac", "2", 128000, "48000"},
    {Audio, 211, ".m4a", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "", "2", 128000, "48000"},
    {Audio, 212, ".amr", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "libopencore_amrnb", "1", 7400, "8000"},
    {Video, 300, ".avi", "mpeg4", "", "1280*720", 1600000, "25", "", "libmp3lame", "2", 128000, "48000"},
    {Video, 301, ".avi", "libxvid", "", "1280*720", 1600000, "25", "", "libmp3lame", "2", 128000, "48000"},
    {Video, 302, ".mp4", "libx264", "", "1280*720", 1600000, "25", "", "libmp3lame", "2", 256000, "48000"},
    {Video, 303, ".mp4", "mpeg4", "", "1280*720", 1600000, "25", "", "libmp3lame", "2", 128000, "48000"},
    {Video, 304, ".mov", "", "", "1280*720", 1600000, "25", "", "libfaac", "2", 128000, "48000"},
    {Video, 305, ".asf", "msmpeg4", kKeep, "1280*720", 1600000, "25", "", "wmav2", "2", 128000, "48000"},
    {Video, 306, ".wmv", "wmv2", "", "1280*720", 1600000, "25", "", "wmav2", "2", 128000, "48000", Sets(kFileExt, ".asf")},
    {Video, 307, ".vob", "", "", "1280*720", 1600000, "25", "", "libfaac", "2", 128000, "48000"},
    {Video, 308, ".mpg", "mpeg2video", "", "1280*720", 1600000, "25", "", "libfaac", "2", 128000, "48000"},
    {Video, 309, ".mkv", "mpeg4", "", "1280*720", 1600000, "25", "", "libfaac", "2", 192000, "48000"},
    {Video, 400, ".mp4", "libx264", "", "320*240", 512000, "25", "", "libfaac", "2", 128000, "48000"},
    {Video, 401, ".mp4", "libxvid", "", "320*240", 768000, "25", "", "libfaac", "2", 128000, "48000"},
    {Video, 402, ".mp4", "libxvid", "", "640*480", 768000, "25", "", "libfaac", "2", 128000, "48000"},
    {Video, 403, ".mp4", "libxvid", "", "640*480", 768000, "25", "", "libfaac", "2", 128000, "48000", Keeps(kTargetType)},
    {Video, 404, ".mp4", "mpeg4", "", "640*480", 600000, "25", "", "libfaac", "2", 128000, "48000", Keeps(kTargetType)},
    {Video, 405, ".mp4", "libx264", "", "640*480", 1200000, "25", "", "libfaac", "2", 128000, "48000", Keeps(kTargetType)},
    {Video, 406, ".mp4", "libxvid", "", "640*480", 512000, "25", "", "libfaac", "2", 128000, "48000", Keeps(kTargetType)},
    {Video, 407, ".mp4", "mpeg4", "", "320*240", 600000, "25", "", "libfaac", "2", 128000, "48000"},
    {Video, 408, ".mp4", "libxvid", "", "640*480", 7680000, "25", "", "libfaac", "2", 128000, "48000"},  // video bitrate 7680000, not 768000
    {Video, 409, ".mp4", "libx264", "", "640*480", 1200000, "25", "", "libfaac", "2", 128000, "48000"},
    {Video, 410, ".mp4", "libxvid", "", "640*480", 512000, "25", "", "libfaac", "2", 128000, "48000"},
    {Video, 411, ".mp4", "libxvid", "", "640*480", 1200000, "25", "16:9", "libfaac", "2", 128000, "48000"},
    {Video, 412, ".mp4", "libxvid", "", "320*240", 768000, "25", "", "libfaac", "2", 128000, "48000"},
    {Video, 413, ".mp4", "libxvid", "", "480*320", 1000000, "25", "", "libfaac", "2", 128000, "48000"},
    {Video, 500, ".mp4", "mpeg4", "", "320*240", 600000, "25", "", "libfaac", "2", 128000, "48000"},
    {Video, 501, ".mp4", "libxvid", "", "640*480", 1000000, "25", "", "libfaac", "2", 128000, "48000"},
    {Video, 502, ".mp4", "mpeg4", "", "640*480", 600000, "25", "16:9", "libfaac", "2", 128000, "48000"},
    {Video, 503, ".mp4", "libx264", "", "320*240", 1200000, "25", "", "libfaac", "2", 128000, "48000"},
    {Video, 504, ".mp4", "mpeg4", "", "320*240", 600000, "25", "", "libfaac", "2", 128000, "48000"},
    {Video, 505, ".mp4", "mpeg4", "", "480*320", 768000, "25", "", "libfaac", "2", 128000, "48000"},
    {Video, 506, ".mp4", "mpeg4", "", "320*240", 600000, "25", "", "libfaac", "2", 128000, "48000"},  // no format has this key
    {Video, 600, ".mp4", "mpeg4", "", "320*240", 600000, "29.97", "", "libfaac", "2", 128000, "48000"},
    {Video, 601, ".mp4", "libx264", "", "320*240", 768000, "29.97", "", "libfaac", "2", 128000, "48000"},
    {Video, 602, ".mp4", "libx264", "", "320*240", 1200000, "29.97", "", "libfaac", "2", 128000, "48000"},
    {Video, 603, ".mp4", "libxvid", "", "320*240", 384000, "29.97", "", "libfaac", "2", 128000, "48000"},
    {Video, 604, ".mp4", "libx264", "", "640*480", 1000000, "29.97", "", "libfaac", "2", 128000, "48000"},
    {Video, 700, ".3gp", "mpeg4", "", "176*144", 128000, "12", "", "libopencore_amrnb", "1", 10200, "8000"},
    {Video, 701, ".3gp", "h263", "", "176*144", 128000, "12", "", "libfaac", "2", 48000, "16000"},
    {Video, 702, ".3g2", "mpeg4", "", "176*144", 128000, "12", "", "libopencore_amrnb", "1", 10200, "8000"},
    {Video, 703, ".3g2", "mpeg4", "", "176*144", 128000, "12", "", "libfaac", "2", 48000, "32000"},
    {Video, 704, ".3gp", "mpeg4", "", "176*144", 128000, "12", "", "libopencore_amrnb", "1", 10200, "8000"},
    {Video, 705, ".3gp", "mpeg4", "", "320*240", 128000, "15", "", "libfaac", "2", 32000, "16000"},
    {Video, 706, ".avi", "h263", "", "352*288", 256000, "15", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 707, ".mp4", "mpeg4", "", "352*288", 128000, "15", "", "libfaac", "2", 128000, "44100"},
    {Audio, 708, ".amr", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "libopencore_amrnb", "1", 7400, "8000"},
    {Video, 709, ".mp4", "mpeg4", "", "352*288", 160000, "15", "", "libfaac", "2", 64000, "44100"},
    {Video, 710, ".mp4", "mpeg4", "", "352*288", 128000, "12", "", "libfaac", "2", 32000, "32000"},
    {Video, 711, ".avi", "mpeg4", "DX50", "320*240", 256000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 712, ".mov", "", "", "320*240", 256000, "25", "", "libfaac", "2", 128000, "44100"},
    {Video, 713, ".mp4", "mpeg4", "", "176*144", 128000, "12", "", "libfaac", "2", 32000, "32000"},
    {Video, 800, ".mp4", "libx264", "", "320*240", 768000, "25", "", "libfaac", "2", 192000, "48000"},
    {Video, 801, ".mp4", "libx264", "", "640*480", 1000000, "25", "", "libfaac", "2", 192000, "48000"},
    {Video, 802, ".mp4", "libx264", "", "1280*720", 1000000, "25", "", "libfaac", "2", 192000, "48000"},
    {Video, 803, ".mp4", "mpeg4", "", "640*480", 1200000, "25", "", "libfaac", "2", 192000, "48000"},
    {Video, 804, ".mp4", "libxvid", "", "640*480", 600000, "25", "", "libfaac", "2", 192000, "48000"},
    {Video, 900, ".mp4", "libx264", "", "640*480", 1200000, "29.97", "", "libfaac", "2", 192000, "48000"},
    {Video, 901, ".mpeg", "mpeg2video", "", "1280*720", 1200000, "25", "", "ac3", "2", 192000, "48000"},  // the title shows "(*.mpg)"
    {Video, 902, ".mpg", "mpeg2video", "", "1280*720", 1200000, "25", "", "ac3", "2", 192000, "48000"},
    {Video, 903, ".mp4", "mpeg4", "", "640*480", 1200000, "25", "", "libmp3lame", "2", 192000, "48000"},
    {Video, 904, ".mp4", "mpeg4", "", "1280*720", 1200000, "25", "", "libfaac", "2", 128000, "48000"},
    {Video, 905, ".wmv", "wmv2", "", "640*480", 1200000, "25", "", "wmav2", "2", 128000, "48000"},
    {Video, 906, ".avi", "wmv2", "", "1280*720", 1200000, "25", "", "libmp3lame", "2", 128000, "48000"},  // the title shows "(*.wmv)"
    {Video, 907, ".avi", "msmpeg4v2", "", "1280*720", 1200000, "25", "", "libmp3lame", "2", 128000, "48000"},
    {Video, 908, ".avi", "msmpeg4", "", "1280*720", 1200000, "25", "", "libmp3lame", "2", 128000, "48000"},
    {Video, 909, ".mp4", "msmpeg4v1", "", "1280*720", 1200000, "25", "", "libmp3lame", "2", 128000, "48000"},  // the title shows "(*.avi)"
    {Video, 1000, ".avi", "mpeg4", "", "480*272", 1000000, "25", "", "libmp3lame", "2", 128000, "48000"},
    {Video, 1001, ".avi", "mpeg4", "", "720*480", 1000000, "25", "", "libmp3lame", "2", 128000, "48000"},
    {Video, 1002, ".avi", "mpeg4", "", "320*240", 768000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 1003, ".mp4", "mpeg4", "", "320*240", 512000, "25", "", "libfaac", "2", 128000, "44100"},
    {Video, 1004, ".mp4", "libx264", "", "320*240", 768000, "25", "", "libfaac", "2", 128000, "44100"},
    {Video, 1005, ".mp4", "libxvid", "", "320*240", 768000, "25", "", "libfaac", "2", 128000, "44100"},
    {Video, 1006, ".wmv", "wmv2", "", "320*240", 1000000, "25", "", "wmav2", "2", 128000, "44100"},
    {Video, 1007, ".avi", "mpeg4", "", "640*480", 1000000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 1100, ".mp4", "mpeg4", "", "320*240", 528000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 1101, ".mp4", "mpeg4", "", "", 768000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 1102, ".mp4", "libx264", "", "", 1200000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 1103, ".mp4", "libx264", "", "320*240", 1200000, "25", "", "libfaac", "2", 128000, "44100"},
    {Video, 1104, ".mp4", "libx264", "", "", 1200000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 1200, ".flv", "", "", "", 1200000, "25", "", "libmp3lame", "2", 128000, "22050"},
    {Video, 1201, ".swf", "", "", "", 528000, "25", "", "libmp3lame", "2", 128000, "22050"},
    {Audio, 1202, ".flv", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "libmp3lame", "2", 128000, "22050", Keeps(kFileExt)},
    {Audio, 1203, ".swf", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "libmp3lame", "2", 128000, "22050", Keeps(kFileExt)},
    {Video, 1300, ".mp4", "mpeg4", "", "640*480", 1200000, "30", "", "libfaac", "2", 128000, "32000"},
    {Video, 1301, ".mp4", "libx264", "", "720*576", 1200000, "30", "", "libfaac", "2", 128000, "48000"},
    {Video, 1302, ".mp4", "libxvid", "", "640*480", 1200000, "30", "", "libfaac", "2", 128000, "24000"},
    {Video, 1303, ".mp4", "libx264", "", "720*576", 1200000, "30", "", "libfaac", "2", 128000, "48000"},
    {Video, 1304, ".mp4", "mpeg4", "", "640*480", 1200000, "25", "", "libfaac", "2", 128000, "24000"},
    {Video, 1305, ".mp4", "mpeg4", "DX50", "640*480", 1200000, "25", "", "libfaac", "2", 128000, "24000"},
    {Video, 1400, ".mpg", "mpeg1video", "", "", 528000, "25", "", "", "2", 128000, "44100"},
    {Video, 1401, ".mpg", "mpeg1video", "", "", 528000, "25", "", "", "2", 128000, "44100"},
    {Video, 1402, ".mpg", "mpeg2video", "", "", 816000, "25", "", "", "2", 128000, "44100"},
    {Video, 1403, ".mp4", "mpeg4", "", "", 816000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 1404, ".mpg", "mpeg2video", "", "1280*720", 1600000, "25", "", "libfaac", "2", 128000, "48000"},
    {Video, 1405, ".mp4", "mpeg4", "", "1280*720", 1600000, "25", "", "libmp3lame", "2", 128000, "48000"},
    {Video, 1406, ".mpg", "mpeg2video", "", "", 816000, "25", "", "", "2", 128000, "44100"},
    {Video, 1407, ".mpg", "mpeg2video", "", "", 816000, "25", "", "", "2", 128000, "44100"},
    {Disc, 1408, ".mpg", "", "", "", -1000, "", "", "", "", -1000, "", Sets(kTargetType, "dvd")},
    {Disc, 1409, ".mpg", "", "", "", -1000, "", "", "", "", -1000, "", Sets(kTargetType, "svcd")},
    {Disc, 1410, ".mpg", "", "", "", -1000, "", "", "", "", -1000, "", Sets(kTargetType, "vcd")},
    {Video, 1500, ".swf", "", "", "", 528000, "25", "", "libmp3lame", "2", 128000, "22050"},
    {Video, 1501, ".swf", "", "", "", 528000, "25", "", "libmp3lame", "2", 128000, "22050"},
    {Video, 1502, ".swf", "", "", "", 528000, "25", "", "libmp3lame", "2", 128000, "22050"},
    {Video, 1503, ".swf", "", "", "", 528000, "25", "", "libmp3lame", "2", 128000, "22050"},
    {Video, 1504, ".flv", "", "", "", 1200000, "25", "", "libmp3lame", "2", 128000, "22050"},
    {Audio, 1505, ".swf", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "libmp3lame", "2", 128000, "22050", Keeps(kFileExt)},
    {Audio, 1506, ".flv", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "libmp3lame", "2", 128000, "22050", Keeps(kFileExt)},
    {Video, 1600, ".avi", "mpeg4", "DX50", "", 816000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 1601, ".avi", "libx264", "", "1280*720", 1600000, "25", "", "libmp3lame", "2", 256000, "48000"},
    {Video, 1602, ".avi", "mpeg4", "XVID", "", 816000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 1603, ".avi", "libxvid", "", "", 816000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 1604, ".avi", "mpeg4", "DX50", "", 816000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 1605, ".avi", "mpeg4", "XVID", "", 816000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 1606, ".avi", "libxvid", "", "1280*720", 1600000, "25", "", "libmp3lame", "2", 128000, "48000"},
    {Video, 1700, ".mkv", "mpeg4", "", "", 816000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 1701, ".mkv", "libx264", "", "1280*720", 1600000, "25", "", "libmp3lame", "2", 256000, "48000"},
    {Video, 1702, ".mkv", "mpeg4", "XVID", "", 816000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 1703, ".mkv", "libxvid", "", "", 816000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 1704, ".mkv", "mpeg4", "DX50", "", 816000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 1705, ".mkv", "mpeg4", "XVID", "", 816000, "25", "", "libmp3lame", "2", 128000, "44100"},
    {Video, 1706, ".mkv", "libxvid", "", "1280*720", 1600000, "25", "", "libmp3lame", "2", 128000, "48000"},
};

// A constexpr variable, so every row is converted during compilation. A conversion that cannot be
// evaluated there stops the build.
constexpr auto kDefaults = ConvertRows<FormatDefaults>(kRows, ToDefaults);

}  // namespace

// The span covers kDefaults for the whole run and is the only way out of this file to the
// defaults.
std::span<const FormatDefaults> Defaults() { return kDefaults; }

}  // namespace orbanu::first_generation
