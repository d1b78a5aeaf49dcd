/*
 * Lists, for each of the Settings dialog's 109 format keys, which choice list fills each of the
 * six selectors, the default index within that list, and whether the format has video. P takes one
 * table row with its columns in the table's order and packs them into a ChoiceProfile, whose
 * member order differs. kProfiles holds the rows, grouped by category in ascending key order, and
 * Profiles hands them out as one span for the dialog's catalog. The list ids name lists from the
 * dialog's choice-list table. The keys are the same 109 as in its format-defaults table, so a
 * format added to one table needs a row in the other.
 */
#include "unreached/settings_dialog/tables/dialog_catalog_parts.h"

namespace orbanu::dialog {
namespace {

// kVideo and kNoVideo give names to the last column, which is a no-video flag. False there means
// the format has video, so kVideo is false. Every row ends with one of these two names, never with
// a bare bool.
constexpr bool kVideo = false;
// Marks an audio-only format. The 16 rows that carry it (keys 200-212, 708, 1202 and 1203) are
// exactly the keys that IsAudioOnly picks out in the format-defaults table, where they also get
// Video_DisableVideo set to true. Each of these rows points its resolution, video bitrate, frame
// rate and aspect columns at DLG-RES-03, DLG-VBR-06, DLG-FPS-03 and DLG-ASP-03, all at index 0.
// Keep the two tables in step when a format changes between audio-only and video.
constexpr bool kNoVideo = true;  // the four video selectors end disabled

// Columns as the table gives them: key, then list and default index of the
// resolution, video bitrate, frame rate, audio bitrate, sample rate and
// aspect mode selectors, then whether the format has video.
constexpr ChoiceProfile P(int key, ChoiceRef resolution, ChoiceRef videoBitrate,
                          ChoiceRef frameRate, ChoiceRef audioBitrate, ChoiceRef sampleRate,
                          ChoiceRef aspect, bool noVideo) {
  // The fields go in ChoiceProfile's own order, with the aspect mode right after the frame rate.
  // P's parameters, like the table columns, put the aspect mode after the sample rate. Aggregate
  // initialization is positional, so writing the fields in parameter order would put each row's
  // audio bitrate reference where the aspect belongs and shift the sample rate and aspect along
  // with it. Example: for key 411, {"DLG-ASP-01", 2} arrives as the sixth argument and becomes the
  // fifth initializer, right after {"DLG-FPS-05", 7}.
  return {key, resolution, videoBitrate, frameRate, aspect, audioBitrate, sampleRate, noVideo};
}

// Holds one row per format key, 109 in all, with key = (category index + 1) * 100 + format index;
// key 413, for example, is category 3's format 13. Each ChoiceRef pairs a list id with the index
// of the item to preselect in that list. Many rows repeat another row except for the key: 200,
// 201, 205 and 207-209 match, as do 700 and 702. Rows 109 and 700 differ only in the aspect list,
// DLG-ASP-02 against DLG-ASP-01.
constexpr ChoiceProfile kProfiles[] = {
    // Category 0 "常用视频", keys 100-114.
    P(100, {"DLG-RES-01", 0}, {"DLG-VBR-01", 3}, {"DLG-FPS-01", 9}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(101, {"DLG-RES-01", 0}, {"DLG-VBR-02", 3}, {"DLG-FPS-01", 9}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(102, {"DLG-RES-01", 0}, {"DLG-VBR-03", 4}, {"DLG-FPS-01", 9}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(103, {"DLG-RES-01", 0}, {"DLG-VBR-02", 3}, {"DLG-FPS-01", 9}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 5}, {"DLG-ASP-01", 0}, kVideo),
    P(104, {"DLG-RES-01", 0}, {"DLG-VBR-03", 4}, {"DLG-FPS-01", 0}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(105, {"DLG-RES-01", 0}, {"DLG-VBR-01", 4}, {"DLG-FPS-01", 10}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(106, {"DLG-RES-01", 4}, {"DLG-VBR-01", 3}, {"DLG-FPS-01", 9}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(107, {"DLG-RES-01", 0}, {"DLG-VBR-01", 3}, {"DLG-FPS-01", 9}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(108, {"DLG-RES-01", 0}, {"DLG-VBR-01", 3}, {"DLG-FPS-01", 0}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 5}, {"DLG-ASP-01", 0}, kVideo),
    P(109, {"DLG-RES-02", 4}, {"DLG-VBR-04", 9}, {"DLG-FPS-02", 5}, {"DLG-ABR-02", 5}, {"DLG-ASR-02", 0}, {"DLG-ASP-02", 0}, kVideo),
    P(110, {"DLG-RES-01", 0}, {"DLG-VBR-05", 3}, {"DLG-FPS-01", 9}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(111, {"DLG-RES-01", 12}, {"DLG-VBR-01", 4}, {"DLG-FPS-01", 10}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(112, {"DLG-RES-01", 8}, {"DLG-VBR-01", 2}, {"DLG-FPS-01", 9}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(113, {"DLG-RES-01", 4}, {"DLG-VBR-01", 2}, {"DLG-FPS-01", 9}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(114, {"DLG-RES-01", 4}, {"DLG-VBR-01", 2}, {"DLG-FPS-01", 9}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-01", 0}, kVideo),
    // Category 1 "常用音频", keys 200-212.
    P(200, {"DLG-RES-03", 0}, {"DLG-VBR-06", 0}, {"DLG-FPS-03", 0}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-03", 0}, kNoVideo),
    P(201, {"DLG-RES-03", 0}, {"DLG-VBR-06", 0}, {"DLG-FPS-03", 0}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-03", 0}, kNoVideo),
    P(202, {"DLG-RES-03", 0}, {"DLG-VBR-06", 0}, {"DLG-FPS-03", 0}, {"DLG-ABR-01", 13}, {"DLG-ASR-01", 5}, {"DLG-ASP-03", 0}, kNoVideo),
    P(203, {"DLG-RES-03", 0}, {"DLG-VBR-06", 0}, {"DLG-FPS-03", 0}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 5}, {"DLG-ASP-03", 0}, kNoVideo),
    P(204, {"DLG-RES-03", 0}, {"DLG-VBR-06", 0}, {"DLG-FPS-03", 0}, {"DLG-ABR-01", 9}, {"DLG-ASR-01", 4}, {"DLG-ASP-03", 0}, kNoVideo),
    P(205, {"DLG-RES-03", 0}, {"DLG-VBR-06", 0}, {"DLG-FPS-03", 0}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-03", 0}, kNoVideo),
    P(206, {"DLG-RES-03", 0}, {"DLG-VBR-06", 0}, {"DLG-FPS-03", 0}, {"DLG-ABR-01", 9}, {"DLG-ASR-01", 4}, {"DLG-ASP-03", 0}, kNoVideo),
    P(207, {"DLG-RES-03", 0}, {"DLG-VBR-06", 0}, {"DLG-FPS-03", 0}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-03", 0}, kNoVideo),
    P(208, {"DLG-RES-03", 0}, {"DLG-VBR-06", 0}, {"DLG-FPS-03", 0}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-03", 0}, kNoVideo),
    P(209, {"DLG-RES-03", 0}, {"DLG-VBR-06", 0}, {"DLG-FPS-03", 0}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-03", 0}, kNoVideo),
    P(210, {"DLG-RES-03", 0}, {"DLG-VBR-06", 0}, {"DLG-FPS-03", 0}, {"DLG-ABR-01", 13}, {"DLG-ASR-01", 5}, {"DLG-ASP-03", 0}, kNoVideo),
    P(211, {"DLG-RES-03", 0}, {"DLG-VBR-06", 0}, {"DLG-FPS-03", 0}, {"DLG-ABR-01", 12}, {"DLG-ASR-01", 5}, {"DLG-ASP-03", 0}, kNoVideo),
    P(212, {"DLG-RES-03", 0}, {"DLG-VBR-06", 0}, {"DLG-FPS-03", 0}, {"DLG-ABR-03", 4}, {"DLG-ASR-02", 0}, {"DLG-ASP-03", 0}, kNoVideo),
    // Category 2 "HD视频", keys 300-309.
    P(300, {"DLG-RES-04", 2}, {"DLG-VBR-07", 2}, {"DLG-FPS-04", 2}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 5}, {"DLG-ASP-01", 0}, kVideo),
    P(301, {"DLG-RES-04", 2}, {"DLG-VBR-07", 1}, {"DLG-FPS-04", 3}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 5}, {"DLG-ASP-01", 0}, kVideo),
    P(302, {"DLG-RES-04", 2}, {"DLG-VBR-07", 1}, {"DLG-FPS-04", 2}, {"DLG-ABR-01", 13}, {"DLG-ASR-01", 5}, {"DLG-ASP-01", 0}, kVideo),
    P(303, {"DLG-RES-04", 3}, {"DLG-VBR-07", 2}, {"DLG-FPS-04", 3}, {"DLG-ABR-01", 13}, {"DLG-ASR-01", 5}, {"DLG-ASP-01", 0}, kVideo),
    P(304, {"DLG-RES-04", 3}, {"DLG-VBR-07", 2}, {"DLG-FPS-04", 2}, {"DLG-ABR-01", 12}, {"DLG-ASR-01", 5}, {"DLG-ASP-01", 0}, kVideo),
    P(305, {"DLG-RES-04", 3}, {"DLG-VBR-07", 1}, {"DLG-FPS-04", 2}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 5}, {"DLG-ASP-01", 0}, kVideo),
    P(306, {"DLG-RES-04", 3}, {"DLG-VBR-07", 2}, {"DLG-FPS-04", 2}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 5}, {"DLG-ASP-01", 0}, kVideo),
    P(307, {"DLG-RES-04", 2}, {"DLG-VBR-07", 1}, {"DLG-FPS-04", 2}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 5}, {"DLG-ASP-01", 0}, kVideo),
    P(308, {"DLG-RES-04", 3}, {"DLG-VBR-07", 2}, {"DLG-FPS-04", 2}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 5}, {"DLG-ASP-01", 0}, kVideo),
    P(309, {"DLG-RES-04", 3}, {"DLG-VBR-07", 2}, {"DLG-FPS-04", 3}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 5}, {"DLG-ASP-01", 0}, kVideo),
    // Category 3 "iPod视频", keys 400-413.
    P(400, {"DLG-RES-05", 3}, {"DLG-VBR-08", 4}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(401, {"DLG-RES-05", 3}, {"DLG-VBR-08", 2}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(402, {"DLG-RES-05", 3}, {"DLG-VBR-08", 3}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(403, {"DLG-RES-05", 6}, {"DLG-VBR-08", 3}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(404, {"DLG-RES-05", 6}, {"DLG-VBR-08", 3}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(405, {"DLG-RES-05", 6}, {"DLG-VBR-08", 5}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(406, {"DLG-RES-05", 6}, {"DLG-VBR-08", 2}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(407, {"DLG-RES-06", 6}, {"DLG-VBR-08", 3}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(408, {"DLG-RES-06", 11}, {"DLG-VBR-08", 3}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(409, {"DLG-RES-06", 11}, {"DLG-VBR-08", 5}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(410, {"DLG-RES-06", 11}, {"DLG-VBR-08", 2}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(411, {"DLG-RES-06", 9}, {"DLG-VBR-08", 3}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 2}, kVideo),
    P(412, {"DLG-RES-06", 3}, {"DLG-VBR-08", 3}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(413, {"DLG-RES-06", 6}, {"DLG-VBR-08", 3}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    // Category 4 "iPhone视频", keys 500-505.
    P(500, {"DLG-RES-06", 6}, {"DLG-VBR-08", 3}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(501, {"DLG-RES-06", 11}, {"DLG-VBR-08", 3}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(502, {"DLG-RES-07", 12}, {"DLG-VBR-08", 3}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 2}, kVideo),
    P(503, {"DLG-RES-07", 11}, {"DLG-VBR-08", 5}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(504, {"DLG-RES-07", 3}, {"DLG-VBR-08", 3}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(505, {"DLG-RES-07", 6}, {"DLG-VBR-08", 3}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    // Category 5 "PSP视频", keys 600-604.
    P(600, {"DLG-RES-08", 0}, {"DLG-VBR-09", 3}, {"DLG-FPS-06", 2}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(601, {"DLG-RES-08", 1}, {"DLG-VBR-09", 4}, {"DLG-FPS-06", 2}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(602, {"DLG-RES-08", 1}, {"DLG-VBR-09", 5}, {"DLG-FPS-06", 2}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(603, {"DLG-RES-08", 1}, {"DLG-VBR-09", 2}, {"DLG-FPS-06", 2}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(604, {"DLG-RES-08", 4}, {"DLG-VBR-09", 4}, {"DLG-FPS-06", 2}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    // Category 6 "3GP视频", keys 700-713.
    P(700, {"DLG-RES-02", 4}, {"DLG-VBR-04", 9}, {"DLG-FPS-02", 5}, {"DLG-ABR-02", 5}, {"DLG-ASR-02", 0}, {"DLG-ASP-01", 0}, kVideo),
    P(701, {"DLG-RES-02", 4}, {"DLG-VBR-04", 9}, {"DLG-FPS-02", 5}, {"DLG-ABR-05", 0}, {"DLG-ASR-04", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(702, {"DLG-RES-02", 4}, {"DLG-VBR-04", 9}, {"DLG-FPS-02", 5}, {"DLG-ABR-02", 5}, {"DLG-ASR-02", 0}, {"DLG-ASP-01", 0}, kVideo),
    P(703, {"DLG-RES-02", 4}, {"DLG-VBR-04", 9}, {"DLG-FPS-02", 5}, {"DLG-ABR-05", 0}, {"DLG-ASR-04", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(704, {"DLG-RES-09", 4}, {"DLG-VBR-04", 9}, {"DLG-FPS-02", 5}, {"DLG-ABR-02", 5}, {"DLG-ASR-02", 0}, {"DLG-ASP-01", 0}, kVideo),
    P(705, {"DLG-RES-09", 4}, {"DLG-VBR-04", 9}, {"DLG-FPS-02", 5}, {"DLG-ABR-05", 0}, {"DLG-ASR-04", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(706, {"DLG-RES-09", 4}, {"DLG-VBR-04", 9}, {"DLG-FPS-02", 5}, {"DLG-ABR-05", 0}, {"DLG-ASR-04", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(707, {"DLG-RES-09", 4}, {"DLG-VBR-10", 10}, {"DLG-FPS-07", 6}, {"DLG-ABR-05", 0}, {"DLG-ASR-04", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(708, {"DLG-RES-03", 0}, {"DLG-VBR-06", 0}, {"DLG-FPS-03", 0}, {"DLG-ABR-03", 4}, {"DLG-ASR-02", 0}, {"DLG-ASP-03", 0}, kNoVideo),
    P(709, {"DLG-RES-09", 4}, {"DLG-VBR-10", 9}, {"DLG-FPS-07", 5}, {"DLG-ABR-06", 0}, {"DLG-ASR-04", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(710, {"DLG-RES-09", 4}, {"DLG-VBR-10", 9}, {"DLG-FPS-07", 5}, {"DLG-ABR-06", 0}, {"DLG-ASR-04", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(711, {"DLG-RES-09", 4}, {"DLG-VBR-10", 9}, {"DLG-FPS-07", 5}, {"DLG-ABR-06", 0}, {"DLG-ASR-04", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(712, {"DLG-RES-09", 4}, {"DLG-VBR-10", 9}, {"DLG-FPS-07", 5}, {"DLG-ABR-06", 0}, {"DLG-ASR-04", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(713, {"DLG-RES-09", 4}, {"DLG-VBR-10", 9}, {"DLG-FPS-07", 5}, {"DLG-ABR-06", 0}, {"DLG-ASR-04", 4}, {"DLG-ASP-01", 0}, kVideo),
    // Category 7 "APPLE视频", keys 800-804.
    P(800, {"DLG-RES-05", 3}, {"DLG-VBR-08", 3}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(801, {"DLG-RES-05", 6}, {"DLG-VBR-08", 3}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(802, {"DLG-RES-10", 7}, {"DLG-VBR-08", 6}, {"DLG-FPS-05", 8}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(803, {"DLG-RES-05", 6}, {"DLG-VBR-08", 7}, {"DLG-FPS-05", 8}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(804, {"DLG-RES-05", 6}, {"DLG-VBR-08", 2}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    // Category 8 "XboX视频", keys 900-909.
    P(900, {"DLG-RES-11", 7}, {"DLG-VBR-08", 5}, {"DLG-FPS-05", 8}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(901, {"DLG-RES-12", 0}, {"DLG-VBR-08", 5}, {"DLG-FPS-05", 9}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(902, {"DLG-RES-12", 0}, {"DLG-VBR-08", 5}, {"DLG-FPS-05", 9}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(903, {"DLG-RES-11", 7}, {"DLG-VBR-08", 4}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(904, {"DLG-RES-13", 7}, {"DLG-VBR-08", 5}, {"DLG-FPS-05", 9}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(905, {"DLG-RES-11", 7}, {"DLG-VBR-08", 5}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(906, {"DLG-RES-14", 2}, {"DLG-VBR-08", 7}, {"DLG-FPS-05", 9}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(907, {"DLG-RES-15", 8}, {"DLG-VBR-08", 7}, {"DLG-FPS-05", 9}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(908, {"DLG-RES-16", 9}, {"DLG-VBR-08", 5}, {"DLG-FPS-05", 8}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(909, {"DLG-RES-15", 8}, {"DLG-VBR-08", 7}, {"DLG-FPS-05", 9}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    // Category 9 "PMP视频", keys 1000-1007.
    P(1000, {"DLG-RES-17", 2}, {"DLG-VBR-08", 4}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(1001, {"DLG-RES-17", 4}, {"DLG-VBR-08", 4}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(1002, {"DLG-RES-17", 1}, {"DLG-VBR-08", 2}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(1003, {"DLG-RES-18", 0}, {"DLG-VBR-08", 3}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(1004, {"DLG-RES-18", 0}, {"DLG-VBR-08", 3}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(1005, {"DLG-RES-18", 0}, {"DLG-VBR-08", 5}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(1006, {"DLG-RES-18", 0}, {"DLG-VBR-08", 3}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    P(1007, {"DLG-RES-17", 3}, {"DLG-VBR-08", 3}, {"DLG-FPS-05", 7}, {"DLG-ABR-04", 2}, {"DLG-ASR-03", 3}, {"DLG-ASP-01", 0}, kVideo),
    // Category 10 "MP4视频", keys 1100-1104.
    P(1100, {"DLG-RES-19", 4}, {"DLG-VBR-01", 3}, {"DLG-FPS-01", 9}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(1101, {"DLG-RES-01", 0}, {"DLG-VBR-01", 4}, {"DLG-FPS-01", 9}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(1102, {"DLG-RES-01", 0}, {"DLG-VBR-01", 4}, {"DLG-FPS-01", 9}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(1103, {"DLG-RES-01", 0}, {"DLG-VBR-01", 4}, {"DLG-FPS-01", 10}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-01", 0}, kVideo),
    P(1104, {"DLG-RES-01", 0}, {"DLG-VBR-01", 4}, {"DLG-FPS-01", 10}, {"DLG-ABR-01", 10}, {"DLG-ASR-01", 4}, {"DLG-ASP-01", 0}, kVideo),
    // Category 11 "Flash视频", keys 1200-1203.
    P(1200, {"DLG-RES-01", 0}, {"DLG-VBR-01", 3}, {"DLG-FPS-01", 9}, {"DLG-ABR-01", 10}, {"DLG-ASR-05", 1}, {"DLG-ASP-01", 0}, kVideo),
    P(1201, {"DLG-RES-01", 0}, {"DLG-VBR-01", 3}, {"DLG-FPS-01", 9}, {"DLG-ABR-01", 10}, {"DLG-ASR-05", 1}, {"DLG-ASP-01", 0}, kVideo),
    P(1202, {"DLG-RES-03", 0}, {"DLG-VBR-06", 0}, {"DLG-FPS-03", 0}, {"DLG-ABR-01", 10}, {"DLG-ASR-05", 1}, {"DLG-ASP-03", 0}, kNoVideo),
    P(1203, {"DLG-RES-03", 0}, {"DLG-VBR-06", 0}, {"DLG-FPS-03", 0}, {"DLG-ABR-01", 10}, {"DLG-ASR-05", 1}, {"DLG-ASP-03", 0}, kNoVideo),
};

}  // namespace

// Returns a span over the static array, so all 109 rows it covers stay valid for the whole run.
// SettingsDialogCatalog passes this span into the catalog together with the other four tables.
std::span<const ChoiceProfile> Profiles() { return kProfiles; }

}  // namespace orbanu::dialog
