/*
 * Holds the Settings dialog's fixed choice texts for its six selectors: resolution, video bitrate,
 * frame rate, audio bitrate, sample rate and aspect mode lists, each a constexpr array of display
 * strings. kChoiceLists pairs every array with a string id whose middle part names the list's kind
 * and whose number repeats the array's suffix, and ChoiceLists hands that table out as a span. The
 * arrays and the table have static storage in an anonymous namespace, so the span stays valid for
 * the whole run and no caller can change a text. A caller reaches a list only through its id.
 */
#include "settings_dialog/tables/dialog_catalog_parts.h"

namespace orbanu::dialog {
namespace {

// Resolution lists.
constexpr std::string_view kRes01[] = {
    "保持原分辨率", "128*96", "176*144", "240*176", "320*240", "352*240", "352*288", "384*288",
    "480*480", "480*576", "640*368", "640*480", "704*480", "704*576", "720*480", "720*576",
    "800*600", "852*480", "1024*768", "1280*720", "1280*1024", "1600*1024", "1600*1200",
    "1920*1080", "1920*1200", "1920*1440", "2048*1536", "2560*1600"
};
// Unlike kRes01 and kRes04, this list has no "保持原分辨率" item, so a selector filled from it offers
// only concrete sizes.
constexpr std::string_view kRes02[] = {
    "112*96", "128*96", "160*112", "160*120", "176*144", "192*144", "208*176", "220*176",
    "320*208", "320*224", "320*240"
};
// A one-item list: a selector filled from it has nothing to choose but this text. kVbr06, kFps03
// and kAsp03 are the matching one-item lists for three of the other selectors.
constexpr std::string_view kRes03[] = {
    "该格式无视频"
};
constexpr std::string_view kRes04[] = {
    "保持原分辨率", "1024*768", "1280*720", "1280*1024", "1600*1024", "1600*1200", "1920*1080",
    "1920*1200", "1920*1440", "2048*1536", "2560*1600"
};
// Items appear in array order, which is not sorted by size: 176*144 comes before 160*120. kRes06,
// kRes07, kRes10, kRes11, kRes15 and kRes16 keep the same order.
constexpr std::string_view kRes05[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "640*480"
};
constexpr std::string_view kRes06[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*320", "480*368",
    "512*384", "640*272", "640*353", "640*480"
};
// kRes06 with 720*406 added at the end.
constexpr std::string_view kRes07[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*320", "480*368",
    "512*384", "640*272", "640*353", "640*480", "720*406"
};
constexpr std::string_view kRes08[] = {
    "320*240", "368*208", "480*272", "640*480", "720*480"
};
// kRes02 followed by 352*288 and 480*360.
constexpr std::string_view kRes09[] = {
    "112*96", "128*96", "160*112", "160*120", "176*144", "192*144", "208*176", "220*176",
    "320*208", "320*224", "320*240", "352*288", "480*360"
};
constexpr std::string_view kRes10[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "640*480", "1280*720"
};
constexpr std::string_view kRes11[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*272", "640*480",
    "704*576"
};
constexpr std::string_view kRes12[] = {
    "1280*720", "1440*1080", "1920*1080"
};
constexpr std::string_view kRes13[] = {
    "640*480", "704*576", "720*480", "720*576", "800*600", "852*480", "1024*768", "1280*720",
    "1280*1024", "1600*1024", "1600*1200", "1920*1080", "1920*1200", "1920*1440", "2048*1536",
    "2560*1600"
};
constexpr std::string_view kRes14[] = {
    "704*576", "1280*720", "1440*1080", "1920*1080"
};
// kRes10 with 704*576 inserted before 1280*720, and 1440*1080 and 1920*1080 appended. kRes16
// extends kRes11 the same way with the three HD sizes.
constexpr std::string_view kRes15[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "640*480", "704*576",
    "1280*720", "1440*1080", "1920*1080"
};
constexpr std::string_view kRes16[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*272", "640*480",
    "704*576", "1280*720", "1440*1080", "1920*1080"
};
constexpr std::string_view kRes17[] = {
    "160*120", "320*240", "480*272", "640*480", "720*480"
};
constexpr std::string_view kRes18[] = {
    "320*240", "640*480"
};
// The first 19 items of kRes01, ending at 1024*768. It is a separate array, so a change to kRes01
// does not reach it.
constexpr std::string_view kRes19[] = {
    "保持原分辨率", "128*96", "176*144", "240*176", "320*240", "352*240", "352*288", "384*288",
    "480*480", "480*576", "640*368", "640*480", "704*480", "704*576", "720*480", "720*576",
    "800*600", "852*480", "1024*768"
};
// Video bitrate lists.
constexpr std::string_view kVbr01[] = {
    "128 kbps", "288 kbps", "528 kbps", "816 kbps", "1200 kbps", "1600 kbps", "1800 kbps",
    "2000 kbps"
};
// Video bitrate lists 02, 03 and 05 are each kVbr01 with one extra value (768, 1000 and 600 kbps),
// placed in ascending order.
constexpr std::string_view kVbr02[] = {
    "128 kbps", "288 kbps", "528 kbps", "768 kbps", "816 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps"
};
constexpr std::string_view kVbr03[] = {
    "128 kbps", "288 kbps", "528 kbps", "816 kbps", "1000 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps"
};
// Starts far lower than the other video lists, at 8 kbps. kVbr10 is this list with 512 and 600
// kbps appended.
constexpr std::string_view kVbr04[] = {
    "8 kbps", "16 kbps", "24 kbps", "32 kbps", "48 kbps", "56 kbps", "64 kbps", "80 kbps",
    "96 kbps", "128 kbps", "160 kbps", "192 kbps", "256 kbps", "320 kbps", "384 kbps"
};
constexpr std::string_view kVbr05[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "816 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps"
};
constexpr std::string_view kVbr06[] = {
    "无视频"
};
constexpr std::string_view kVbr07[] = {
    "816 kbps", "1200 kbps", "1600 kbps", "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps",
    "4000 kbps"
};
constexpr std::string_view kVbr08[] = {
    "192 kbps", "384 kbps", "600 kbps", "768 kbps", "1000 kbps", "1200 kbps", "1500 kbps",
    "1800 kbps", "2000 kbps"
};
constexpr std::string_view kVbr09[] = {
    "216 kbps", "384 kbps", "512 kbps", "768 kbps", "1000 kbps", "1200 kbps", "1500 kbps"
};
constexpr std::string_view kVbr10[] = {
    "8 kbps", "16 kbps", "24 kbps", "32 kbps", "48 kbps", "56 kbps", "64 kbps", "80 kbps",
    "96 kbps", "128 kbps", "160 kbps", "192 kbps", "256 kbps", "320 kbps", "384 kbps", "512 kbps",
    "600 kbps"
};
// Frame rate lists.
constexpr std::string_view kFps01[] = {
    "保持原帧速率", "10.00", "13.00", "15.00", "18.00", "20.00", "23.00", "23.97", "24.00", "25.00",
    "29.97", "30.00"
};
// Whole-number texts without decimals, unlike the two-decimal texts of kFps01. kFps07 is this list
// plus "25".
constexpr std::string_view kFps02[] = {
    "1", "2", "3", "5", "10", "12", "15"
};
constexpr std::string_view kFps03[] = {
    "无视频"
};
constexpr std::string_view kFps04[] = {
    "保持原帧速率", "25.00", "29.97", "30.00"
};
// This list spells the rate 23.98 where kFps01 has 23.97. The two spellings are distinct texts.
constexpr std::string_view kFps05[] = {
    "保持原帧速率", "10.00", "12.00", "15.00", "20.00", "23.98", "24.00", "25.00", "29.97", "30.00"
};
constexpr std::string_view kFps06[] = {
    "15.00", "23.98", "29.97"
};
constexpr std::string_view kFps07[] = {
    "1", "2", "3", "5", "10", "12", "15", "25"
};
// Audio bitrate lists.
constexpr std::string_view kAbr01[] = {
    "16 kbps", "24 kbps", "32 kbps", "40 kbps", "48 kbps", "56 kbps", "64 kbps", "80 kbps",
    "96 kbps", "112 kbps", "128 kbps", "144 kbps", "160 kbps", "192 kbps", "224 kbps", "256 kbps",
    "320 kbps"
};
constexpr std::string_view kAbr02[] = {
    "5 kbps", "6 kbps", "7 kbps", "8 kbps", "10 kbps", "12 kbps"
};
// The only audio list with fractional kbps values.
constexpr std::string_view kAbr03[] = {
    "4.75 kbps", "5.15 kbps", "5.9 kbps", "6.7 kbps", "7.4 kbps", "7.95 kbps", "10.2 kbps",
    "12.2 kbps"
};
constexpr std::string_view kAbr04[] = {
    "64 kbps", "96 kbps", "128 kbps", "160 kbps", "192 kbps"
};
// kAbr06 is this list with 32 kbps placed first.
constexpr std::string_view kAbr05[] = {
    "48 kbps", "56 kbps", "64 kbps", "80 kbps", "96 kbps", "112 kbps", "116 kbps", "128 kbps"
};
constexpr std::string_view kAbr06[] = {
    "32 kbps", "48 kbps", "56 kbps", "64 kbps", "80 kbps", "96 kbps", "112 kbps", "116 kbps",
    "128 kbps"
};
// Sample rate lists.
constexpr std::string_view kAsr01[] = {
    "11025", "16000", "22050", "32000", "44100", "48000"
};
// Sample rates are bare numbers with no unit, unlike the bitrate texts.
constexpr std::string_view kAsr02[] = {
    "8000"
};
constexpr std::string_view kAsr03[] = {
    "22050", "32000", "44100", "48000"
};
constexpr std::string_view kAsr04[] = {
    "8000", "11025", "16000", "22050", "32000", "44100", "48000"
};
constexpr std::string_view kAsr05[] = {
    "11025", "22050", "44100"
};
// Aspect mode lists.
constexpr std::string_view kAsp01[] = {
    "保持原视频模式", "普通视频4:3模式", "宽屏视频16:9模式", "宽屏视频37:20模式", "宽屏视频47:20模式"
};
// The first two items of kAsp01.
constexpr std::string_view kAsp02[] = {
    "保持原视频模式", "普通视频4:3模式"
};
constexpr std::string_view kAsp03[] = {
    "无视频"
};

// Fifty entries, one per array: 19 resolution, 10 video bitrate, 7 frame rate, 6 audio bitrate, 5
// sample rate and 3 aspect lists. Each id's number repeats its array's suffix, so a new list needs
// both its array and a row here. The span yields the rows in this order.
constexpr ChoiceList kChoiceLists[] = {
    {"DLG-RES-01", kRes01},
    {"DLG-RES-02", kRes02},
    {"DLG-RES-03", kRes03},
    {"DLG-RES-04", kRes04},
    {"DLG-RES-05", kRes05},
    {"DLG-RES-06", kRes06},
    {"DLG-RES-07", kRes07},
    {"DLG-RES-08", kRes08},
    {"DLG-RES-09", kRes09},
    {"DLG-RES-10", kRes10},
    {"DLG-RES-11", kRes11},
    {"DLG-RES-12", kRes12},
    {"DLG-RES-13", kRes13},
    {"DLG-RES-14", kRes14},
    {"DLG-RES-15", kRes15},
    {"DLG-RES-16", kRes16},
    {"DLG-RES-17", kRes17},
    {"DLG-RES-18", kRes18},
    {"DLG-RES-19", kRes19},
    {"DLG-VBR-01", kVbr01},
    {"DLG-VBR-02", kVbr02},
    {"DLG-VBR-03", kVbr03},
    {"DLG-VBR-04", kVbr04},
    {"DLG-VBR-05", kVbr05},
    {"DLG-VBR-06", kVbr06},
    {"DLG-VBR-07", kVbr07},
    {"DLG-VBR-08", kVbr08},
    {"DLG-VBR-09", kVbr09},
    {"DLG-VBR-10", kVbr10},
    {"DLG-FPS-01", kFps01},
    {"DLG-FPS-02", kFps02},
    {"DLG-FPS-03", kFps03},
    {"DLG-FPS-04", kFps04},
    {"DLG-FPS-05", kFps05},
    {"DLG-FPS-06", kFps06},
    {"DLG-FPS-07", kFps07},
    {"DLG-ABR-01", kAbr01},
    {"DLG-ABR-02", kAbr02},
    {"DLG-ABR-03", kAbr03},
    {"DLG-ABR-04", kAbr04},
    {"DLG-ABR-05", kAbr05},
    {"DLG-ABR-06", kAbr06},
    {"DLG-ASR-01", kAsr01},
    {"DLG-ASR-02", kAsr02},
    {"DLG-ASR-03", kAsr03},
    {"DLG-ASR-04", kAsr04},
    {"DLG-ASR-05", kAsr05},
    {"DLG-ASP-01", kAsp01},
    {"DLG-ASP-02", kAsp02},
    {"DLG-ASP-03", kAsp03},
};

}  // namespace

// The span covers all of kChoiceLists in declaration order. Because the table has static storage,
// the span may be kept after the call.
std::span<const ChoiceList> ChoiceLists() { return kChoiceLists; }

}  // namespace orbanu::dialog
