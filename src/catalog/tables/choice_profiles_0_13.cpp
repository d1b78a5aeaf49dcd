/*
 * Gives each format of list keys 0 and 2 to 13 of the main window's catalog its choice profile.
 * For each selector it holds a list id from choice_lists.cpp and the zero-based index of the item
 * shown first, plus a flag for a format without video. An index counts into the pool array that
 * its id names, so one index can show different texts: key 100's {"VBR-01", 6} shows "900 kbps",
 * and key 101's {"VBR-02", 6} shows "1200 kbps". The 104 rows keep ascending key order, as the
 * binary search in FindChoiceProfile requires.
 */
#include "catalog/tables/choice_tables.h"

namespace orbanu::current {
namespace {

// Names for the last column, which is true only for a format without video. Every row here except
// 504, 505, 1405 and 1406 carries kVideo.
constexpr bool kVideo = false;
// This bool is local to this file and unrelated to choice_pool::kNoVideo, the one-item list that
// VBR-10, FPS-03 and ASP-02 name. The four rows that carry it point all four video selectors at
// one-item lists (RES-04 and those kNoVideo ids), so index 0 is the only index their video columns
// can hold.
constexpr bool kNoVideo = true;  // audio-only: the video selectors are locked

// Columns: key, then list and default index of the resolution, video bitrate,
// frame rate, aspect, audio bitrate and sample rate selectors, then video.
constexpr ChoiceProfile kProfiles[] = {
    // List key 0, category "AVI视频" (menu index 6), keys 100 to 108.
    {100, {"RES-01", 0}, {"VBR-01", 6}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {101, {"RES-01", 19}, {"VBR-02", 6}, {"FPS-01", 10}, {"ASP-01", 0}, {"ABR-01", 13}, {"SR-01", 4}, kVideo},
    {102, {"RES-01", 12}, {"VBR-01", 4}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {103, {"RES-01", 0}, {"VBR-03", 2}, {"FPS-01", 5}, {"ASP-01", 0}, {"ABR-01", 8}, {"SR-01", 3}, kVideo},
    {104, {"RES-01", 0}, {"VBR-03", 3}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {105, {"RES-01", 0}, {"VBR-03", 5}, {"FPS-01", 10}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {106, {"RES-01", 0}, {"VBR-03", 3}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {107, {"RES-01", 0}, {"VBR-03", 4}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {108, {"RES-01", 0}, {"VBR-03", 4}, {"FPS-01", 10}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    // List key 2, category "MP4视频" (menu index 8), keys 300 to 306.
    {300, {"RES-02", 4}, {"VBR-04", 3}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {301, {"RES-01", 0}, {"VBR-04", 4}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {302, {"RES-01", 0}, {"VBR-04", 4}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {303, {"RES-01", 0}, {"VBR-04", 4}, {"FPS-01", 10}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {304, {"RES-01", 0}, {"VBR-04", 4}, {"FPS-01", 10}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {305, {"RES-01", 0}, {"VBR-04", 4}, {"FPS-01", 10}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {306, {"RES-01", 4}, {"VBR-05", 4}, {"FPS-01", 10}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    // List key 3, category "MPEG视频" (menu index 9), keys 400 to 410.
    {400, {"RES-01", 0}, {"VBR-06", 4}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {401, {"RES-01", 4}, {"VBR-04", 3}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {402, {"RES-01", 0}, {"VBR-06", 3}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {403, {"RES-01", 0}, {"VBR-07", 3}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {404, {"RES-03", 3}, {"VBR-08", 2}, {"FPS-02", 2}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 5}, kVideo},
    {405, {"RES-03", 3}, {"VBR-08", 2}, {"FPS-02", 3}, {"ASP-01", 0}, {"ABR-01", 13}, {"SR-01", 5}, kVideo},
    {406, {"RES-01", 11}, {"VBR-09", 3}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {407, {"RES-01", 4}, {"VBR-04", 2}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 8}, {"SR-01", 3}, kVideo},
    {408, {"RES-01", 12}, {"VBR-04", 4}, {"FPS-01", 10}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {409, {"RES-01", 8}, {"VBR-04", 2}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {410, {"RES-01", 4}, {"VBR-04", 2}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    // List key 4, category "FLV视频" (menu index 10), keys 500 to 505.
    {500, {"RES-01", 0}, {"VBR-04", 3}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-02", 1}, kVideo},
    {501, {"RES-01", 0}, {"VBR-04", 3}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-02", 1}, kVideo},
    {502, {"RES-01", 0}, {"VBR-04", 3}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-02", 1}, kVideo},
    {503, {"RES-01", 0}, {"VBR-04", 3}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-02", 1}, kVideo},
    {504, {"RES-04", 0}, {"VBR-10", 0}, {"FPS-03", 0}, {"ASP-02", 0}, {"ABR-01", 10}, {"SR-02", 1}, kNoVideo},
    {505, {"RES-04", 0}, {"VBR-10", 0}, {"FPS-03", 0}, {"ASP-02", 0}, {"ABR-01", 10}, {"SR-02", 1}, kNoVideo},
    // List key 5, category "iPad视频" (menu index 2), keys 600 to 610.
    {600, {"RES-05", 0}, {"VBR-11", 5}, {"FPS-04", 5}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-03", 2}, kVideo},
    {601, {"RES-05", 2}, {"VBR-11", 5}, {"FPS-04", 5}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-03", 3}, kVideo},
    {602, {"RES-05", 0}, {"VBR-11", 4}, {"FPS-04", 5}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-03", 2}, kVideo},
    {603, {"RES-05", 6}, {"VBR-11", 6}, {"FPS-04", 5}, {"ASP-01", 0}, {"ABR-02", 3}, {"SR-03", 4}, kVideo},
    {604, {"RES-05", 0}, {"VBR-11", 4}, {"FPS-04", 5}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-03", 1}, kVideo},
    {605, {"RES-05", 0}, {"VBR-11", 5}, {"FPS-04", 4}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-03", 3}, kVideo},
    {606, {"RES-05", 10}, {"VBR-11", 6}, {"FPS-04", 5}, {"ASP-01", 0}, {"ABR-02", 3}, {"SR-03", 4}, kVideo},
    {607, {"RES-06", 0}, {"VBR-12", 3}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 5}, kVideo},
    {608, {"RES-06", 9}, {"VBR-13", 6}, {"FPS-01", 10}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 5}, kVideo},
    {609, {"RES-06", 0}, {"VBR-14", 3}, {"FPS-02", 1}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 5}, kVideo},
    {610, {"RES-06", 9}, {"VBR-03", 5}, {"FPS-01", 10}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    // List key 6, category "iPhone视频" (menu index 0), keys 700 to 714.
    {700, {"RES-07", 7}, {"VBR-15", 3}, {"FPS-05", 7}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {701, {"RES-07", 12}, {"VBR-15", 3}, {"FPS-05", 7}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {702, {"RES-07", 20}, {"VBR-16", 5}, {"FPS-05", 8}, {"ASP-01", 2}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {703, {"RES-07", 20}, {"VBR-16", 7}, {"FPS-05", 8}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {704, {"RES-07", 24}, {"VBR-16", 8}, {"FPS-05", 8}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {705, {"RES-08", 12}, {"VBR-15", 3}, {"FPS-05", 7}, {"ASP-01", 2}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {706, {"RES-09", 12}, {"VBR-16", 5}, {"FPS-05", 8}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {707, {"RES-08", 3}, {"VBR-15", 3}, {"FPS-05", 7}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 2}, kVideo},
    {708, {"RES-08", 6}, {"VBR-15", 3}, {"FPS-05", 7}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {709, {"RES-10", 0}, {"VBR-07", 3}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 5}, kVideo},
    {710, {"RES-10", 19}, {"VBR-17", 5}, {"FPS-01", 10}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 5}, kVideo},
    {711, {"RES-10", 0}, {"VBR-14", 3}, {"FPS-02", 1}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 5}, kVideo},
    {712, {"RES-10", 19}, {"VBR-03", 5}, {"FPS-01", 10}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {713, {"RES-11", 9}, {"VBR-18", 5}, {"FPS-05", 8}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {714, {"RES-10", 19}, {"VBR-08", 2}, {"FPS-02", 2}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 5}, kVideo},
    // List key 7, category "iPod视频" (menu index 3), keys 800 to 813.
    {800, {"RES-12", 3}, {"VBR-15", 4}, {"FPS-05", 7}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {801, {"RES-12", 3}, {"VBR-15", 2}, {"FPS-05", 7}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {802, {"RES-12", 3}, {"VBR-15", 3}, {"FPS-05", 7}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {803, {"RES-12", 6}, {"VBR-15", 3}, {"FPS-05", 7}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {804, {"RES-12", 6}, {"VBR-15", 3}, {"FPS-05", 7}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {805, {"RES-12", 6}, {"VBR-15", 5}, {"FPS-05", 7}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {806, {"RES-12", 6}, {"VBR-15", 2}, {"FPS-05", 7}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {807, {"RES-13", 6}, {"VBR-15", 3}, {"FPS-05", 7}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {808, {"RES-13", 11}, {"VBR-15", 3}, {"FPS-05", 7}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {809, {"RES-13", 11}, {"VBR-15", 5}, {"FPS-05", 7}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {810, {"RES-13", 11}, {"VBR-15", 2}, {"FPS-05", 7}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {811, {"RES-13", 9}, {"VBR-15", 3}, {"FPS-05", 7}, {"ASP-01", 2}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {812, {"RES-13", 3}, {"VBR-15", 3}, {"FPS-05", 7}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {813, {"RES-13", 6}, {"VBR-15", 3}, {"FPS-05", 7}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    // List key 8, category "PSP视频" (menu index 5), keys 900 to 904.
    {900, {"RES-14", 0}, {"VBR-19", 3}, {"FPS-06", 2}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {901, {"RES-14", 1}, {"VBR-19", 4}, {"FPS-06", 2}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {902, {"RES-14", 1}, {"VBR-19", 5}, {"FPS-06", 2}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {903, {"RES-14", 1}, {"VBR-19", 2}, {"FPS-06", 2}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    {904, {"RES-14", 4}, {"VBR-19", 4}, {"FPS-06", 2}, {"ASP-01", 0}, {"ABR-02", 2}, {"SR-04", 3}, kVideo},
    // List key 9, category "MKV视频" (menu index 11), keys 1000 to 1006.
    {1000, {"RES-01", 0}, {"VBR-04", 3}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {1001, {"RES-01", 19}, {"VBR-08", 2}, {"FPS-02", 2}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 5}, kVideo},
    {1002, {"RES-01", 4}, {"VBR-04", 2}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {1003, {"RES-01", 0}, {"VBR-06", 4}, {"FPS-01", 10}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {1004, {"RES-01", 4}, {"VBR-09", 3}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {1005, {"RES-01", 0}, {"VBR-04", 2}, {"FPS-01", 5}, {"ASP-01", 0}, {"ABR-01", 8}, {"SR-01", 3}, kVideo},
    {1006, {"RES-01", 19}, {"VBR-08", 2}, {"FPS-02", 2}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 5}, kVideo},
    // List key 10, category "MOV视频" (menu index 12), keys 1100 to 1103.
    {1100, {"RES-01", 0}, {"VBR-17", 5}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 5}, kVideo},
    {1101, {"RES-01", 19}, {"VBR-13", 7}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 5}, kVideo},
    {1102, {"RES-01", 11}, {"VBR-01", 6}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 5}, kVideo},
    {1103, {"RES-01", 0}, {"VBR-07", 2}, {"FPS-01", 5}, {"ASP-01", 0}, {"ABR-01", 8}, {"SR-01", 3}, kVideo},
    // List key 11, category "ASF视频" (menu index 13), keys 1200 to 1203.
    {1200, {"RES-01", 0}, {"VBR-01", 6}, {"FPS-01", 0}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 5}, kVideo},
    {1201, {"RES-01", 19}, {"VBR-01", 9}, {"FPS-01", 10}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 5}, kVideo},
    {1202, {"RES-01", 11}, {"VBR-04", 3}, {"FPS-01", 0}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 5}, kVideo},
    {1203, {"RES-01", 4}, {"VBR-04", 2}, {"FPS-01", 6}, {"ASP-01", 0}, {"ABR-01", 8}, {"SR-01", 4}, kVideo},
    // List key 12, category "WMV视频" (menu index 14), keys 1300 to 1303.
    {1300, {"RES-01", 0}, {"VBR-20", 4}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {1301, {"RES-01", 19}, {"VBR-21", 7}, {"FPS-01", 10}, {"ASP-01", 0}, {"ABR-01", 12}, {"SR-01", 5}, kVideo},
    {1302, {"RES-01", 12}, {"VBR-22", 5}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-01", 4}, kVideo},
    {1303, {"RES-01", 5}, {"VBR-09", 2}, {"FPS-01", 5}, {"ASP-01", 0}, {"ABR-01", 9}, {"SR-01", 3}, kVideo},
    // List key 13, category "SWF视频" (menu index 15), keys 1400 to 1406.
    {1400, {"RES-10", 0}, {"VBR-04", 3}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-02", 1}, kVideo},
    {1401, {"RES-10", 19}, {"VBR-04", 5}, {"FPS-01", 10}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-02", 1}, kVideo},
    {1402, {"RES-10", 4}, {"VBR-09", 3}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-02", 1}, kVideo},
    {1403, {"RES-10", 4}, {"VBR-04", 2}, {"FPS-01", 5}, {"ASP-01", 0}, {"ABR-01", 8}, {"SR-02", 1}, kVideo},
    {1404, {"RES-10", 0}, {"VBR-04", 3}, {"FPS-01", 9}, {"ASP-01", 0}, {"ABR-01", 10}, {"SR-02", 1}, kVideo},
    {1405, {"RES-04", 0}, {"VBR-10", 0}, {"FPS-03", 0}, {"ASP-02", 0}, {"ABR-01", 10}, {"SR-02", 1}, kNoVideo},
    {1406, {"RES-04", 0}, {"VBR-10", 0}, {"FPS-03", 0}, {"ASP-02", 0}, {"ABR-01", 10}, {"SR-02", 1}, kNoVideo},
};

}  // namespace

// Exposes the rows as a span over static storage, valid for the whole run. Each key is
// FormatKey(list key, format index); the last MPEG row is FormatKey(3, 10) = 10 + (3 + 1) * 100 =
// 410. Each default index here lies inside its list; for example, RES-07's index 24 is its last
// item, 1920*1080. A row whose index or list id changes has to stay inside its list the same way.
std::span<const ChoiceProfile> Profiles_0_13() { return kProfiles; }

}  // namespace orbanu::current
