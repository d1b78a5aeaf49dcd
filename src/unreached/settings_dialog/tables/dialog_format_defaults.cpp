/*
 * Sets out, per format key, what the Settings dialog writes into the main window's Video_ job
 * fields when a format is applied, with 109 entries for the same keys as the choice profiles. Row
 * turns one table row into a FormatDefaults: it copies the twelve given columns and adds seven
 * more assignments, six of which depend on the key. kDefaults is built from those calls as a
 * compile-time constant, and Defaults exposes it to the dialog's catalog. The dialog prepares
 * settings with resetFirst false, so a kKeep cell leaves a field as an earlier format or the user
 * set it.
 */
#include "unreached/settings_dialog/tables/dialog_catalog_parts.h"

namespace orbanu::dialog {
namespace {

// Picks out the 16 audio-only keys: the whole 常用音频 category (200-212), 708 in 3GP, and the last
// two Flash formats. These match the rows marked kNoVideo in the choice profiles. Row keeps their
// filters and sets Video_DisableVideo to true. Example: IsAudioOnly(708) is true and
// IsAudioOnly(707) is false.
constexpr bool IsAudioOnly(int key) { return (key >= 200 && key <= 212) || key == 708 || key == 1202 || key == 1203; }

// One entry: its columns as the table gives them, plus the assignments that
// every entry makes, with their exceptions. "" assigns the empty text and
// kKeep leaves the field as it was.
constexpr FormatDefaults Row(int key, std::string_view outputExt, TextCell fileExt,
                             TextCell videoCodec, TextCell videoTag, TextCell frameSize,
                             IntCell videoBitrate, TextCell frameRate, TextCell aspect,
                             TextCell audioCodec, TextCell channels, TextCell sampleRate,
                             IntCell audioBitrate) {
  FormatDefaults d;
  d.key = key;
  // outputExt is a plain string, so every row must name one, while Video_FileExt is a cell that
  // may be kKeep. The two can differ: key 206 gives ".ra" against ".rm", 211 gives ".m4a" against
  // ".alac", and 306 gives ".wmv" against ".asf". Rows 111-114, 1202 and 1203 keep the earlier
  // Video_FileExt.
  d.outputExt = outputExt;
  d.Video_FileExt = fileExt;
  d.Video_VideoCodec = videoCodec;
  // Only rows 100, 102 and 711 give a video tag. Rows 114 and 305 and all audio-only rows keep the
  // earlier tag, and every other row clears it.
  d.Video_VideoTag = videoTag;
  d.Video_FrameSize = frameSize;
  // Both bitrates are IntCells that take a plain number, such as 816000 for key 100, or kKeep.
  // Keys 111-113 give -1000 for both bitrates.
  d.Video_VideoBitrate = videoBitrate;
  d.Video_FrameRate = frameRate;
  d.Video_FrameAspectRatio = aspect;
  d.Video_AudioCodec = audioCodec;
  d.Video_AudioChannels = channels;
  d.Video_AudioSampleRate = sampleRate;
  // Audio-only rows still set all four audio columns; key 212, for example, gives
  // "libopencore_amrnb", "1", "8000" and 7400. Key 708 repeats key 212 exactly, but inside the 3GP
  // category.
  d.Video_AudioBitrate = audioBitrate;

  // The three disc keys share three rules below: the norm "PAL", a kept timestamp flag, and a
  // target type of their own. Key 114 sits next to them in the table but is not one of them.
  const bool disc = key >= 111 && key <= 113;  // DVD, SVCD, VCD
  // Every non-disc key, audio-only ones included, gets the empty text here. Applying a non-disc
  // format therefore clears a norm left behind by a disc format.
  d.Video_NormType = disc ? TextCell("PAL") : TextCell("");
  // No row leaves this field alone: all 109 keys set it to the empty text.
  d.Video_FileFormat = "";
  // Only key 114 keeps the earlier volume, and all 108 other keys write "256". Key 114 also keeps
  // most of its table columns, changing only the video codec, the frame size and the output
  // extension.
  d.Video_AudioVolume = key == 114 ? kKeep : TextCell("256");
  // The tests run in order, but their ranges do not overlap. 111, 112 and 113 each write their own
  // disc type, 403-406 keep the earlier value, and every other key clears the field. Example: key
  // 404 fails the three equality tests, falls in 403-406 and gets kKeep; key 407 fails all four
  // tests and gets "".
  d.Video_TargetType = key == 111 ? TextCell("dvd")
                       : key == 112 ? TextCell("svcd")
                       : key == 113 ? TextCell("vcd")
                       : key >= 403 && key <= 406 ? kKeep
                                                  : TextCell("");
  // Disc keys keep the timestamp setting; all other keys, 114 included, clear it.
  d.Video_CopyTimestamp = disc ? kKeep : TextCell("");
  // Kept for 111-114 and the 16 audio-only keys, and cleared for the other 89. Example: key 700 is
  // in neither group, so its filters become the empty text; key 708 is audio-only, so its filters
  // stay as they were.
  d.Video_VideoFilters = (key >= 111 && key <= 114) || IsAudioOnly(key) ? kKeep : TextCell("");
  // Only audio-only keys write this flag, and they always write true. No row writes false, so with
  // resetFirst false, a video format applied after an audio-only one leaves the flag as it was.
  d.Video_DisableVideo = IsAudioOnly(key) ? BoolCell(true) : kKeep;
  // Row is constexpr, so it runs while kDefaults is constant-initialized and no table work happens
  // at run time.
  return d;
}

// Columns: key, output extension, file ext, video codec, tag, frame size,
// video bitrate, frame rate, aspect, audio codec, channels, sample rate,
// audio bitrate.
constexpr FormatDefaults kDefaults[] = {
    // Category 0 "常用视频", keys 100-114.
    Row(100, ".avi", ".avi", "mpeg4", "XVID", "", 816000, "25", "", "libmp3lame", "2", "44100", 128000),
    Row(101, ".mp4", ".mp4", "mpeg4", "", "", 816000, "25", "", "libmp3lame", "2", "44100", 128000),
    Row(102, ".avi", ".avi", "mpeg4", "DX50", "", 816000, "25", "", "libmp3lame", "2", "44100", 128000),
    Row(103, ".mov", ".mov", "", "", "", 816000, "25", "", "libfaac", "2", "44100", 128000),
    Row(104, ".avi", ".avi", "libxvid", "", "", 816000, "25", "", "libmp3lame", "2", "44100", 128000),
    Row(105, ".mkv", ".mkv", "mpeg4", "", "", 1200000, "25", "", "libmp3lame", "2", "44100", 128000),
    Row(106, ".mpg", ".mpg", "mpeg1video", "", "", 528000, "25", "", "", "2", "44100", 128000),
    Row(107, ".mpg", ".mpg", "mpeg2video", "", "", 816000, "25", "", "", "2", "44100", 128000),
    Row(108, ".asf", ".asf", "msmpeg4", "", "", 816000, "25", "", "wmav2", "2", "44100", 128000),
    Row(109, ".3gp", ".3gp", "mpeg4", "", "176*144", 128000, "12", "4:3", "libfaac", "1", "8000", 12000),
    Row(110, ".wmv", ".wmv", "wmv2", "", "", 816000, "25", "", "wmav2", "2", "44100", 128000),
    Row(111, ".mpg", kKeep, "", "", "", -1000, "", "", "", "", "", -1000),
    Row(112, ".mpg", kKeep, "", "", "", -1000, "", "", "", "", "", -1000),
    Row(113, ".mpg", kKeep, "", "", "", -1000, "", "", "", "", "", -1000),
    Row(114, ".rm", kKeep, "rv20", kKeep, "320*240", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep),
    // Category 1 "常用音频", keys 200-212.
    Row(200, ".mp3", ".mp3", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "libmp3lame", "2", "48000", 128000),
    Row(201, ".wma", ".wma", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "wmav2", "2", "48000", 128000),
    Row(202, ".wav", ".wav", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "", "2", "48000", 128000),
    Row(203, ".aac", ".aac", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "libfaac", "2", "48000", 128000),
    Row(204, ".m4a", ".m4a", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "", "2", "48000", 128000),
    Row(205, ".ogg", ".ogg", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "libvorbis", "2", "48000", 128000),
    Row(206, ".ra", ".rm", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "", "2", "48000", 128000),
    Row(207, ".ac3", ".ac3", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "ac3", "2", "48000", 128000),
    Row(208, ".aiff", ".aiff", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "", "2", "48000", 128000),
    Row(209, ".mp2", ".mp2", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "", "2", "44100", 128000),
    Row(210, ".flac", ".flac", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "flac", "2", "48000", 128000),
    Row(211, ".m4a", ".alac", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "alac", "2", "48000", 128000),
    Row(212, ".amr", ".amr", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "libopencore_amrnb", "1", "8000", 7400),
    // Category 2 "HD视频", keys 300-309.
    Row(300, ".avi", ".avi", "mpeg4", "", "1280*720", 1600000, "25", "", "libmp3lame", "2", "48000", 128000),
    Row(301, ".avi", ".avi", "libxvid", "", "1280*720", 1600000, "25", "", "libmp3lame", "2", "48000", 128000),
    Row(302, ".mp4", ".mp4", "libx264", "", "1280*720", 1600000, "25", "", "libmp3lame", "2", "48000", 256000),
    Row(303, ".mp4", ".mp4", "mpeg4", "", "1280*720", 1600000, "25", "", "libmp3lame", "2", "48000", 128000),
    Row(304, ".mov", ".mov", "", "", "1280*720", 1600000, "25", "", "libfaac", "2", "48000", 128000),
    Row(305, ".asf", ".asf", "msmpeg4", kKeep, "1280*720", 1600000, "25", "", "wmav2", "2", "48000", 128000),
    Row(306, ".wmv", ".asf", "wmv2", "", "1280*720", 1600000, "25", "", "wmav2", "2", "48000", 128000),
    Row(307, ".vob", ".vob", "", "", "1280*720", 1600000, "25", "", "libfaac", "2", "48000", 128000),
    Row(308, ".mpg", ".mpg", "mpeg2video", "", "1280*720", 1600000, "25", "", "libfaac", "2", "48000", 128000),
    Row(309, ".mkv", ".mkv", "mpeg4", "", "1280*720", 1600000, "25", "", "libfaac", "2", "48000", 192000),
    // Category 3 "iPod视频", keys 400-413.
    Row(400, ".mp4", ".mp4", "libx264", "", "320*240", 512000, "25", "", "libfaac", "2", "48000", 128000),
    Row(401, ".mp4", ".mp4", "libxvid", "", "320*240", 768000, "25", "", "libfaac", "2", "48000", 128000),
    Row(402, ".mp4", ".mp4", "libxvid", "", "640*480", 768000, "25", "", "libfaac", "2", "48000", 128000),
    Row(403, ".mp4", ".mp4", "libxvid", "", "640*480", 768000, "25", "", "libfaac", "2", "48000", 128000),
    Row(404, ".mp4", ".mp4", "mpeg4", "", "640*480", 600000, "25", "", "libfaac", "2", "48000", 128000),
    Row(405, ".mp4", ".mp4", "libx264", "", "640*480", 1200000, "25", "", "libfaac", "2", "48000", 128000),
    Row(406, ".mp4", ".mp4", "libxvid", "", "640*480", 512000, "25", "", "libfaac", "2", "48000", 128000),
    Row(407, ".mp4", ".mp4", "mpeg4", "", "320*240", 600000, "25", "", "libfaac", "2", "48000", 128000),
    Row(408, ".mp4", ".mp4", "libxvid", "", "640*480", 7680000, "25", "", "libfaac", "2", "48000", 128000),
    Row(409, ".mp4", ".mp4", "libx264", "", "640*480", 1200000, "25", "", "libfaac", "2", "48000", 128000),
    Row(410, ".mp4", ".mp4", "libxvid", "", "640*480", 512000, "25", "", "libfaac", "2", "48000", 128000),
    Row(411, ".mp4", ".mp4", "libxvid", "", "640*480", 1200000, "25", "16:9", "libfaac", "2", "48000", 128000),
    Row(412, ".mp4", ".mp4", "libxvid", "", "320*240", 768000, "25", "", "libfaac", "2", "48000", 128000),
    Row(413, ".mp4", ".mp4", "libxvid", "", "480*320", 1000000, "25", "", "libfaac", "2", "48000", 128000),
    // Category 4 "iPhone视频", keys 500-505.
    Row(500, ".mp4", ".mp4", "mpeg4", "", "320*240", 600000, "25", "", "libfaac", "2", "48000", 128000),
    Row(501, ".mp4", ".mp4", "libxvid", "", "640*480", 1000000, "25", "", "libfaac", "2", "48000", 128000),
    Row(502, ".mp4", ".mp4", "mpeg4", "", "640*480", 600000, "25", "16:9", "libfaac", "2", "48000", 128000),
    Row(503, ".mp4", ".mp4", "libx264", "", "320*240", 1200000, "25", "", "libfaac", "2", "48000", 128000),
    Row(504, ".mp4", ".mp4", "mpeg4", "", "320*240", 600000, "25", "", "libfaac", "2", "48000", 128000),
    Row(505, ".mp4", ".mp4", "mpeg4", "", "480*320", 768000, "25", "", "libfaac", "2", "48000", 128000),
    // Category 5 "PSP视频", keys 600-604.
    Row(600, ".mp4", ".mp4", "mpeg4", "", "320*240", 600000, "29.97", "", "libfaac", "2", "48000", 128000),
    Row(601, ".mp4", ".mp4", "libx264", "", "320*240", 768000, "29.97", "", "libfaac", "2", "48000", 128000),
    Row(602, ".mp4", ".mp4", "libx264", "", "320*240", 1200000, "29.97", "", "libfaac", "2", "48000", 128000),
    Row(603, ".mp4", ".mp4", "libxvid", "", "320*240", 384000, "29.97", "", "libfaac", "2", "48000", 128000),
    Row(604, ".mp4", ".mp4", "libx264", "", "640*480", 1000000, "29.97", "", "libfaac", "2", "48000", 128000),
    // Category 6 "3GP视频", keys 700-713.
    Row(700, ".3gp", ".3gp", "h263", "", "176*144", 128000, "12", "", "libamr_nb", "1", "8000", 12000),
    Row(701, ".3gp", ".3gp", "h263", "", "176*144", 128000, "12", "", "libfaac", "2", "16000", 48000),
    Row(702, ".3gp", ".3gp", "mpeg4", "", "176*144", 128000, "12", "", "libamr_nb", "1", "8000", 12000),
    Row(703, ".3g2", ".3g2", "mpeg4", "", "176*144", 128000, "12", "", "libfaac", "2", "32000", 48000),
    Row(704, ".3gp", ".3gp", "mpeg4", "", "176*144", 128000, "12", "", "libamr_nb", "1", "8000", 10200),
    Row(705, ".3gp", ".3gp", "mpeg4", "", "320*240", 128000, "15", "", "libfaac", "2", "16000", 32000),
    Row(706, ".avi", ".avi", "h263", "", "352*288", 256000, "15", "", "libmp3lame", "2", "44100", 128000),
    Row(707, ".mp4", ".mp4", "mpeg4", "", "352*288", 128000, "15", "", "libfaac", "2", "44100", 128000),
    Row(708, ".amr", ".amr", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "libopencore_amrnb", "1", "8000", 7400),
    Row(709, ".mp4", ".mp4", "mpeg4", "", "352*288", 160000, "15", "", "libfaac", "2", "44100", 64000),
    Row(710, ".mp4", ".mp4", "mpeg4", "", "352*288", 128000, "12", "", "libfaac", "2", "32000", 32000),
    Row(711, ".avi", ".avi", "mpeg4", "DX50", "320*240", 256000, "25", "", "libmp3lame", "2", "44100", 128000),
    Row(712, ".mov", ".mov", "", "", "320*240", 256000, "25", "", "libfaac", "2", "44100", 128000),
    Row(713, ".mp4", ".mp4", "mpeg4", "", "176*144", 128000, "12", "", "libfaac", "2", "32000", 32000),
    // Category 7 "APPLE视频", keys 800-804.
    Row(800, ".mp4", ".mp4", "libx264", "", "320*240", 768000, "25", "", "libfaac", "2", "48000", 192000),
    Row(801, ".mp4", ".mp4", "libx264", "", "640*480", 1000000, "25", "", "libfaac", "2", "48000", 192000),
    Row(802, ".mp4", ".mp4", "libx264", "", "1280*720", 1000000, "25", "", "libfaac", "2", "48000", 192000),
    Row(803, ".mp4", ".mp4", "mpeg4", "", "640*480", 1200000, "25", "", "libfaac", "2", "48000", 192000),
    Row(804, ".mp4", ".mp4", "libxvid", "", "640*480", 600000, "25", "", "libfaac", "2", "48000", 192000),
    // Category 8 "XboX视频", keys 900-909.
    Row(900, ".mp4", ".mp4", "libx264", "", "640*480", 1200000, "29.97", "", "libfaac", "2", "48000", 192000),
    Row(901, ".mpeg", ".mpeg", "mpeg2video", "", "1280*720", 1200000, "25", "", "ac3", "2", "48000", 192000),
    Row(902, ".mpg", ".mpg", "mpeg2video", "", "1280*720", 1200000, "25", "", "ac3", "2", "48000", 192000),
    Row(903, ".mp4", ".mp4", "mpeg4", "", "640*480", 1200000, "25", "", "libmp3lame", "2", "48000", 192000),
    Row(904, ".mp4", ".mp4", "mpeg4", "", "1280*720", 1200000, "25", "", "libfaac", "2", "48000", 128000),
    Row(905, ".wmv", ".wmv", "wmv2", "", "640*480", 1200000, "25", "", "wmav2", "2", "48000", 128000),
    Row(906, ".avi", ".avi", "wmv2", "", "1280*720", 1200000, "25", "", "libmp3lame", "2", "48000", 128000),
    Row(907, ".avi", ".avi", "msmpeg4v2", "", "1280*720", 1200000, "25", "", "libmp3lame", "2", "48000", 128000),
    Row(908, ".avi", ".avi", "msmpeg4", "", "1280*720", 1200000, "25", "", "libmp3lame", "2", "48000", 128000),
    Row(909, ".mp4", ".mp4", "msmpeg4v1", "", "1280*720", 1200000, "25", "", "libmp3lame", "2", "48000", 128000),
    // Category 9 "PMP视频", keys 1000-1007.
    Row(1000, ".avi", ".avi", "mpeg4", "", "480*272", 1000000, "25", "", "libmp3lame", "2", "48000", 128000),
    Row(1001, ".avi", ".avi", "mpeg4", "", "720*480", 1000000, "25", "", "libmp3lame", "2", "48000", 128000),
    Row(1002, ".avi", ".avi", "mpeg4", "", "320*240", 768000, "25", "", "libmp3lame", "2", "44100", 128000),
    Row(1003, ".mp4", ".mp4", "mpeg4", "", "320*240", 512000, "25", "", "libfaac", "2", "44100", 128000),
    Row(1004, ".mp4", ".mp4", "libx264", "", "320*240", 768000, "25", "", "libfaac", "2", "44100", 128000),
    Row(1005, ".mp4", ".mp4", "libxvid", "", "320*240", 768000, "25", "", "libfaac", "2", "44100", 128000),
    Row(1006, ".wmv", ".wmv", "wmv2", "", "320*240", 1000000, "25", "", "wmav2", "2", "44100", 128000),
    Row(1007, ".avi", ".avi", "mpeg4", "", "640*480", 1000000, "25", "", "libmp3lame", "2", "44100", 128000),
    // Category 10 "MP4视频", keys 1100-1104.
    Row(1100, ".mp4", ".mp4", "mpeg4", "", "320*240", 528000, "25", "", "libmp3lame", "2", "44100", 128000),
    Row(1101, ".mp4", ".mp4", "mpeg4", "", "", 768000, "25", "", "libmp3lame", "2", "44100", 128000),
    Row(1102, ".mp4", ".mp4", "libx264", "", "", 1200000, "25", "", "libmp3lame", "2", "44100", 128000),
    Row(1103, ".mp4", ".mp4", "libx264", "", "320*240", 1200000, "25", "", "libfaac", "2", "44100", 128000),
    Row(1104, ".mp4", ".mp4", "libx264", "", "", 1200000, "25", "", "libmp3lame", "2", "44100", 128000),
    // Category 11 "Flash视频", keys 1200-1203.
    Row(1200, ".flv", ".flv", "", "", "", 1200000, "25", "", "libmp3lame", "2", "22050", 128000),
    Row(1201, ".swf", ".swf", "", "", "", 528000, "25", "", "libmp3lame", "2", "22050", 128000),
    Row(1202, ".flv", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "libmp3lame", "2", "22050", 128000),
    Row(1203, ".swf", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, "libmp3lame", "2", "22050", 128000),
};

}  // namespace

// Hands out all 109 rows as a span over the static array, valid for the whole run.
// SettingsDialogCatalog passes this span into the dialog's catalog with the other four tables.
std::span<const FormatDefaults> Defaults() { return kDefaults; }

}  // namespace orbanu::dialog
