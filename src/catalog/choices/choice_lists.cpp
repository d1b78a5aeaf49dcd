/*
 * Holds fixed lists of choice texts for output settings, namely picture sizes, video bitrates,
 * frame rates, audio bitrates, sample rates and aspect modes, each a constexpr array of
 * string_view literals. kChoiceLists gathers them under keys such as "RES-01", and ChoiceLists
 * hands that table out. Every array and text has static storage, so the views stay valid for the
 * whole run and nothing is allocated. Size items are written "W*H" and frame-rate items as
 * decimals, the forms PictureSizeFromText and DecimalFromText read. Several lists open with a
 * Chinese text that no shown reader takes.
 */
#include "catalog/choices/choice_tables.h"

namespace orbanu::current {
namespace {

// Resolution lists.
constexpr std::string_view kRes01[] = {
    "保持原分辨率", "128*96", "176*144", "240*176", "320*240", "352*240", "352*288", "384*288",
    "480*480", "480*576", "640*368", "640*480", "704*480", "704*576", "720*480", "720*576",
    "800*600", "852*480", "1024*768", "1280*720", "1280*1024", "1600*1024", "1600*1200",
    "1920*1080", "1920*1200", "1920*1440", "2048*1536", "2560*1600"
};
// The first 19 items of kRes01, ending at "1024*768".
constexpr std::string_view kRes02[] = {
    "保持原分辨率", "128*96", "176*144", "240*176", "320*240", "352*240", "352*288", "384*288",
    "480*480", "480*576", "640*368", "640*480", "704*480", "704*576", "720*480", "720*576",
    "800*600", "852*480", "1024*768"
};
// Opens with the same non-size item as kRes01, followed only by sizes from "1024*768" up.
constexpr std::string_view kRes03[] = {
    "保持原分辨率", "1024*768", "1280*720", "1280*1024", "1600*1024", "1600*1200", "1920*1080",
    "1920*1200", "1920*1440", "2048*1536", "2560*1600"
};
// A one-item list whose text has no '*', 'x' or 'X', so PictureSizeFromText gives nothing for it.
// kVbr10, kFps03 and kAsp02 are likewise single items with no number.
constexpr std::string_view kRes04[] = {"该格式无视频"};
constexpr std::string_view kRes05[] = {
    "保持原分辨率", "640*480", "720*480", "720*576", "960*540", "1024*768", "1280*720",
    "1280*1024", "1600*1024", "1600*1200", "1920*1080", "1920*1200", "2048*1536",
    "2560*1600"
};
constexpr std::string_view kRes06[] = {
    "保持原分辨率", "640*480", "704*480", "704*576", "720*480", "720*576", "800*600", "852*480",
    "1024*768", "1280*720", "1280*1024", "1600*1024", "1600*1200", "1920*1080",
    "1920*1200", "2048*1536", "2560*1600"
};
// Not sorted by size: "176*144" comes before "160*120". Code that needs the smallest or largest
// size must scan the list rather than take an end.
constexpr std::string_view kRes07[] = {
    "保持原分辨率", "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*320",
    "480*368", "512*384", "640*272", "640*353", "640*480", "704*480", "704*576", "720*480",
    "720*576", "800*600", "852*480", "1024*768", "1280*720", "1280*1024", "1600*1024",
    "1600*1200", "1920*1080"
};
// Starts with a size rather than the opening text of kRes01, so its first item already reads as a
// PictureSize. It ends at "720*406".
constexpr std::string_view kRes08[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*320", "480*368",
    "512*384", "640*272", "640*353", "640*480", "720*406"
};
// kRes08 followed by "704*480" through "1920*1080", so "720*406" sits between "640*480" and
// "704*480".
constexpr std::string_view kRes09[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*320", "480*368",
    "512*384", "640*272", "640*353", "640*480", "720*406", "704*480", "704*576", "720*480",
    "720*576", "800*600", "852*480", "1024*768", "1280*720", "1280*1024", "1600*1024",
    "1600*1200", "1920*1080"
};
// kRes01 without "1920*1440".
constexpr std::string_view kRes10[] = {
    "保持原分辨率", "128*96", "176*144", "240*176", "320*240", "352*240", "352*288", "384*288",
    "480*480", "480*576", "640*368", "640*480", "704*480", "704*576", "720*480", "720*576",
    "800*600", "852*480", "1024*768", "1280*720", "1280*1024", "1600*1024", "1600*1200",
    "1920*1080", "1920*1200", "2048*1536", "2560*1600"
};
// One of the four lists holding "1440*1080", with kRes17, kRes19 and kRes20.
constexpr std::string_view kRes11[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*272", "640*480",
    "704*576", "1280*720", "1440*1080", "1920*1080"
};
// The first six items of kRes11, then "640*480".
constexpr std::string_view kRes12[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "640*480"
};
// kRes08 without its last item, "720*406".
constexpr std::string_view kRes13[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*320", "480*368",
    "512*384", "640*272", "640*353", "640*480"
};
// Five sizes, the widest "720*480".
constexpr std::string_view kRes14[] = {
    "320*240", "368*208", "480*272", "640*480", "720*480"
};
// Small sizes only; the largest is "320*240".
constexpr std::string_view kRes15[] = {
    "112*96", "128*96", "160*112", "160*120", "176*144", "192*144", "208*176", "220*176",
    "320*208", "320*224", "320*240"
};
// The first nine items of kRes11, ending at "704*576".
constexpr std::string_view kRes16[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*272", "640*480",
    "704*576"
};
// Three sizes, each at least 720 pixels high.
constexpr std::string_view kRes17[] = {"1280*720", "1440*1080", "1920*1080"};
// kRes23 without its opening text and with "1920*1440" added.
constexpr std::string_view kRes18[] = {
    "640*480", "704*576", "720*480", "720*576", "800*600", "852*480", "1024*768",
    "1280*720", "1280*1024", "1600*1024", "1600*1200", "1920*1080", "1920*1200",
    "1920*1440", "2048*1536", "2560*1600"
};
// The last four items of kRes11.
constexpr std::string_view kRes19[] = {"704*576", "1280*720", "1440*1080", "1920*1080"};
// kRes12 followed by the last four items of kRes11.
constexpr std::string_view kRes20[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "640*480", "704*576",
    "1280*720", "1440*1080", "1920*1080"
};
// kRes02 with "400*242", "480*272" and "800*480" inserted among its items.
constexpr std::string_view kRes21[] = {
    "保持原分辨率", "128*96", "176*144", "240*176", "320*240", "352*240", "352*288", "384*288",
    "400*242", "480*272", "480*480", "480*576", "640*368", "640*480", "704*480", "704*576",
    "720*480", "720*576", "800*480", "800*600", "852*480", "1024*768"
};
// kRes07 with "2048*1536" and "2560*1600" appended.
constexpr std::string_view kRes22[] = {
    "保持原分辨率", "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*320",
    "480*368", "512*384", "640*272", "640*353", "640*480", "704*480", "704*576", "720*480",
    "720*576", "800*600", "852*480", "1024*768", "1280*720", "1280*1024", "1600*1024",
    "1600*1200", "1920*1080", "2048*1536", "2560*1600"
};
constexpr std::string_view kRes23[] = {
    "保持原分辨率", "640*480", "704*576", "720*480", "720*576", "800*600", "852*480", "1024*768",
    "1280*720", "1280*1024", "1600*1024", "1600*1200", "1920*1080", "1920*1200",
    "2048*1536", "2560*1600"
};
// kRes06 without "1920*1200".
constexpr std::string_view kRes24[] = {
    "保持原分辨率", "640*480", "704*480", "704*576", "720*480", "720*576", "800*600", "852*480",
    "1024*768", "1280*720", "1280*1024", "1600*1024", "1600*1200", "1920*1080",
    "2048*1536", "2560*1600"
};
// The opening text of kRes10 followed by its items from "480*480" on.
constexpr std::string_view kRes25[] = {
    "保持原分辨率", "480*480", "480*576", "640*368", "640*480", "704*480", "704*576", "720*480",
    "720*576", "800*600", "852*480", "1024*768", "1280*720", "1280*1024", "1600*1024",
    "1600*1200", "1920*1080", "1920*1200", "2048*1536", "2560*1600"
};

// Video bitrate lists.
constexpr std::string_view kVbr01[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "768 kbps", "816 kbps", "900 kbps",
    "1000 kbps", "1200 kbps", "1600 kbps", "1800 kbps", "2000 kbps", "2500 kbps",
    "3000 kbps", "3500 kbps"
};
// Items keep a blank and the unit " kbps", and no reader in output_values takes a blank, so none
// of them reads a bitrate item whole. This list is kVbr13 with "4500 kbps" added.
constexpr std::string_view kVbr02[] = {
    "128 kbps", "288 kbps", "528 kbps", "768 kbps", "816 kbps", "1000 kbps", "1200 kbps",
    "1600 kbps", "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps", "3500 kbps",
    "4500 kbps"
};
constexpr std::string_view kVbr03[] = {
    "128 kbps", "288 kbps", "528 kbps", "816 kbps", "1000 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps", "3500 kbps"
};
constexpr std::string_view kVbr04[] = {
    "128 kbps", "288 kbps", "528 kbps", "816 kbps", "1200 kbps", "1600 kbps", "1800 kbps",
    "2000 kbps"
};
constexpr std::string_view kVbr05[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "816 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps", "2500 kbps"
};
constexpr std::string_view kVbr06[] = {
    "128 kbps", "288 kbps", "528 kbps", "816 kbps", "1000 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps"
};
// kVbr22 without "600 kbps".
constexpr std::string_view kVbr07[] = {
    "128 kbps", "288 kbps", "528 kbps", "768 kbps", "816 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps"
};
constexpr std::string_view kVbr08[] = {
    "816 kbps", "1200 kbps", "1600 kbps", "1800 kbps", "2000 kbps", "2500 kbps",
    "3000 kbps", "4000 kbps"
};
// kVbr05 without its last item, "2500 kbps".
constexpr std::string_view kVbr09[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "816 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps"
};
// A single item with no number; see kRes04.
constexpr std::string_view kVbr10[] = {"无视频"};
constexpr std::string_view kVbr11[] = {
    "192 kbps", "384 kbps", "600 kbps", "768 kbps", "1000 kbps", "1200 kbps", "1500 kbps",
    "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps", "3500 kbps"
};
constexpr std::string_view kVbr12[] = {
    "128 kbps", "288 kbps", "528 kbps", "768 kbps", "816 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps", "3500 kbps"
};
// kVbr02 without "4500 kbps".
constexpr std::string_view kVbr13[] = {
    "128 kbps", "288 kbps", "528 kbps", "768 kbps", "816 kbps", "1000 kbps", "1200 kbps",
    "1600 kbps", "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps", "3500 kbps"
};
constexpr std::string_view kVbr14[] = {
    "128 kbps", "288 kbps", "528 kbps", "816 kbps", "1000 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps", "4000 kbps"
};
// The first nine items of kVbr11.
constexpr std::string_view kVbr15[] = {
    "192 kbps", "384 kbps", "600 kbps", "768 kbps", "1000 kbps", "1200 kbps", "1500 kbps",
    "1800 kbps", "2000 kbps"
};
// kVbr11 without "3500 kbps".
constexpr std::string_view kVbr16[] = {
    "192 kbps", "384 kbps", "600 kbps", "768 kbps", "1000 kbps", "1200 kbps", "1500 kbps",
    "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps"
};
constexpr std::string_view kVbr17[] = {
    "128 kbps", "288 kbps", "528 kbps", "768 kbps", "816 kbps", "1000 kbps", "1200 kbps",
    "1600 kbps", "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps"
};
// kVbr16 with "4000 kbps" added.
constexpr std::string_view kVbr18[] = {
    "192 kbps", "384 kbps", "600 kbps", "768 kbps", "1000 kbps", "1200 kbps", "1500 kbps",
    "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps", "4000 kbps"
};
// The only video list starting at "216 kbps".
constexpr std::string_view kVbr19[] = {
    "216 kbps", "384 kbps", "512 kbps", "768 kbps", "1000 kbps", "1200 kbps", "1500 kbps"
};
constexpr std::string_view kVbr20[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "816 kbps", "1000 kbps", "1200 kbps",
    "1600 kbps", "1800 kbps", "2000 kbps"
};
// kVbr24 without "768 kbps" and "900 kbps".
constexpr std::string_view kVbr21[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "816 kbps", "1000 kbps", "1200 kbps",
    "1600 kbps", "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps", "3500 kbps",
    "4000 kbps"
};
constexpr std::string_view kVbr22[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "768 kbps", "816 kbps", "1200 kbps",
    "1600 kbps", "1800 kbps", "2000 kbps"
};
// Runs from "8 kbps" to "384 kbps", below every other VBR list.
constexpr std::string_view kVbr23[] = {
    "8 kbps", "16 kbps", "24 kbps", "32 kbps", "48 kbps", "56 kbps", "64 kbps", "80 kbps",
    "96 kbps", "128 kbps", "160 kbps", "192 kbps", "256 kbps", "320 kbps", "384 kbps"
};
// kVbr01 with "4000 kbps" added.
constexpr std::string_view kVbr24[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "768 kbps", "816 kbps", "900 kbps",
    "1000 kbps", "1200 kbps", "1600 kbps", "1800 kbps", "2000 kbps", "2500 kbps",
    "3000 kbps", "3500 kbps", "4000 kbps"
};
constexpr std::string_view kVbr25[] = {
    "128 kbps", "288 kbps", "528 kbps", "816 kbps", "1200 kbps", "1600 kbps", "1800 kbps",
    "2000 kbps", "2500 kbps"
};
constexpr std::string_view kVbr26[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "816 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps"
};
constexpr std::string_view kVbr27[] = {
    "600 kbps", "768 kbps", "1000 kbps", "1200 kbps", "1500 kbps", "1800 kbps",
    "2000 kbps", "2500 kbps", "3000 kbps", "3500 kbps"
};
// kVbr27 with "4000 kbps" added.
constexpr std::string_view kVbr28[] = {
    "600 kbps", "768 kbps", "1000 kbps", "1200 kbps", "1500 kbps", "1800 kbps",
    "2000 kbps", "2500 kbps", "3000 kbps", "3500 kbps", "4000 kbps"
};
constexpr std::string_view kVbr29[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "816 kbps", "1000 kbps", "1200 kbps",
    "1600 kbps", "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps"
};
constexpr std::string_view kVbr30[] = {
    "528 kbps", "600 kbps", "816 kbps", "1000 kbps", "1200 kbps", "1600 kbps", "1800 kbps",
    "2000 kbps", "2500 kbps", "3000 kbps", "4000 kbps"
};
constexpr std::string_view kVbr31[] = {
    "528 kbps", "768 kbps", "816 kbps", "1200 kbps", "1600 kbps", "1800 kbps", "2000 kbps",
    "3000 kbps", "4000 kbps"
};
constexpr std::string_view kVbr32[] = {
    "528 kbps", "600 kbps", "816 kbps", "1200 kbps", "1600 kbps", "1800 kbps", "2000 kbps",
    "3000 kbps", "4000 kbps"
};

// Frame rate lists.
constexpr std::string_view kFps01[] = {
    "保持原帧速率", "10.00", "13.00", "15.00", "18.00", "20.00", "23.00", "23.97", "24.00",
    "25.00", "29.97", "30.00"
};
// Only the opening text and three common rates.
constexpr std::string_view kFps02[] = {"保持原帧速率", "25.00", "29.97", "30.00"};
constexpr std::string_view kFps03[] = {"无视频"};
// Holds "23.98" where kFps01 holds "23.97". DecimalFromText keeps them apart: 2398 and 2397, each
// with 2 decimals.
constexpr std::string_view kFps04[] = {
    "保持原帧速率", "23.98", "24.00", "25.00", "29.97", "30.00"
};
constexpr std::string_view kFps05[] = {
    "保持原帧速率", "10.00", "12.00", "15.00", "20.00", "23.98", "24.00", "25.00", "29.97",
    "30.00"
};
// No opening text; every item is a rate.
constexpr std::string_view kFps06[] = {"15.00", "23.98", "29.97"};
// Whole numbers without a point, so "15" reads as 15 with 0 decimals while "15.00" in kFps05 reads
// as 1500 with 2. The defaulted == of DecimalNumber compares both fields, so the two are unequal
// even though the rate is the same.
constexpr std::string_view kFps07[] = {"1", "2", "3", "5", "10", "12", "15"};

// Audio bitrate lists.
constexpr std::string_view kAbr01[] = {
    "16 kbps", "24 kbps", "32 kbps", "40 kbps", "48 kbps", "56 kbps", "64 kbps", "80 kbps",
    "96 kbps", "112 kbps", "128 kbps", "144 kbps", "160 kbps", "192 kbps", "224 kbps",
    "256 kbps", "320 kbps"
};
constexpr std::string_view kAbr02[] = {
    "64 kbps", "96 kbps", "128 kbps", "160 kbps", "192 kbps"
};
constexpr std::string_view kAbr03[] = {
    "5 kbps", "6 kbps", "7 kbps", "8 kbps", "10 kbps", "12 kbps"
};
// Decimal bitrates with one or two places, such as "5.9 kbps" and "4.75 kbps".
constexpr std::string_view kAbr04[] = {
    "4.75 kbps", "5.15 kbps", "5.9 kbps", "6.7 kbps", "7.4 kbps", "7.95 kbps", "10.2 kbps",
    "12.2 kbps"
};
constexpr std::string_view kAbr05[] = {
    "48 kbps", "56 kbps", "64 kbps", "80 kbps", "96 kbps", "112 kbps", "116 kbps",
    "128 kbps"
};

// Sample rate lists.
constexpr std::string_view kSr01[] = {"11025", "16000", "22050", "32000", "44100", "48000"};
constexpr std::string_view kSr02[] = {"11025", "22050", "44100"};
constexpr std::string_view kSr03[] = {"22050", "24000", "32000", "44100", "48000"};
constexpr std::string_view kSr04[] = {"22050", "32000", "44100", "48000"};
constexpr std::string_view kSr05[] = {"8000"};
// "8000" followed by the items of kSr01. Sample rates are plain digits with no unit, unlike the
// bitrate lists.
constexpr std::string_view kSr06[] = {
    "8000", "11025", "16000", "22050", "32000", "44100", "48000"
};

// Aspect lists.
constexpr std::string_view kAsp01[] = {
    "保持原视频模式", "普通视频4:3模式", "宽屏视频16:9模式", "宽屏视频37:20模式", "宽屏视频47:20模式"
};
constexpr std::string_view kAsp02[] = {"无视频"};
// The first two items of kAsp01. Each ratio sits inside other characters, so AspectRatioFromText
// on a whole item gives nothing: the part before ':' is not all digits.
constexpr std::string_view kAsp03[] = {"保持原视频模式", "普通视频4:3模式"};

// 78 entries in groups (25 RES, 32 VBR, 7 FPS, 5 ABR, 6 SR, 3 ASP). Each key ends in the number of
// the array it names.
constexpr ChoiceList kChoiceLists[] = {
    {"RES-01", kRes01}, {"RES-02", kRes02}, {"RES-03", kRes03}, {"RES-04", kRes04},
    {"RES-05", kRes05}, {"RES-06", kRes06}, {"RES-07", kRes07}, {"RES-08", kRes08},
    {"RES-09", kRes09}, {"RES-10", kRes10}, {"RES-11", kRes11}, {"RES-12", kRes12},
    {"RES-13", kRes13}, {"RES-14", kRes14}, {"RES-15", kRes15}, {"RES-16", kRes16},
    {"RES-17", kRes17}, {"RES-18", kRes18}, {"RES-19", kRes19}, {"RES-20", kRes20},
    {"RES-21", kRes21}, {"RES-22", kRes22}, {"RES-23", kRes23}, {"RES-24", kRes24},
    {"RES-25", kRes25},
    {"VBR-01", kVbr01}, {"VBR-02", kVbr02}, {"VBR-03", kVbr03}, {"VBR-04", kVbr04},
    {"VBR-05", kVbr05}, {"VBR-06", kVbr06}, {"VBR-07", kVbr07}, {"VBR-08", kVbr08},
    {"VBR-09", kVbr09}, {"VBR-10", kVbr10}, {"VBR-11", kVbr11}, {"VBR-12", kVbr12},
    {"VBR-13", kVbr13}, {"VBR-14", kVbr14}, {"VBR-15", kVbr15}, {"VBR-16", kVbr16},
    {"VBR-17", kVbr17}, {"VBR-18", kVbr18}, {"VBR-19", kVbr19}, {"VBR-20", kVbr20},
    {"VBR-21", kVbr21}, {"VBR-22", kVbr22}, {"VBR-23", kVbr23}, {"VBR-24", kVbr24},
    {"VBR-25", kVbr25}, {"VBR-26", kVbr26}, {"VBR-27", kVbr27}, {"VBR-28", kVbr28},
    {"VBR-29", kVbr29}, {"VBR-30", kVbr30}, {"VBR-31", kVbr31}, {"VBR-32", kVbr32},
    {"FPS-01", kFps01}, {"FPS-02", kFps02}, {"FPS-03", kFps03}, {"FPS-04", kFps04},
    {"FPS-05", kFps05}, {"FPS-06", kFps06}, {"FPS-07", kFps07},
    {"ABR-01", kAbr01}, {"ABR-02", kAbr02}, {"ABR-03", kAbr03}, {"ABR-04", kAbr04},
    {"ABR-05", kAbr05},
    {"SR-01", kSr01}, {"SR-02", kSr02}, {"SR-03", kSr03}, {"SR-04", kSr04},
    {"SR-05", kSr05}, {"SR-06", kSr06},
    {"ASP-01", kAsp01}, {"ASP-02", kAsp02}, {"ASP-03", kAsp03},
};

}  // namespace

// A span over the static table, so callers see all 78 entries without a copy, and the view stays
// valid for the whole run.
std::span<const ChoiceList> ChoiceLists() { return kChoiceLists; }

}  // namespace orbanu::current
