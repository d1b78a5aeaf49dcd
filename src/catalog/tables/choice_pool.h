/*
 * Holds the selector item lists as constexpr arrays of string_view over literals, grouped as
 * resolution, video bitrate, frame rate, audio bitrate, sample rate and aspect mode. The catalogs
 * name these arrays through ids, and profiles pick an item by its zero-based index. Inserting,
 * removing or reordering an item therefore moves the default of every profile that names the list.
 * A keep text appears only as the first item of some resolution, frame rate and aspect lists. No
 * bitrate or sample rate list holds the automatic texts.
 */
#pragma once
// Every distinct list of selector items that the catalogs show, held once.
// Each catalog names these lists under ids of its own; where two catalogs
// show the same items, their ids name the same array. Inline variables, so
// that every unit that includes this header refers to the one array.
// Items stay as listed, irregular order included.

#include <string_view>

namespace orbanu::choice_pool {

// Numbered as the main window's catalog numbers its lists, whose three
// lists "无视频" (VBR-10, FPS-03, ASP-02) are the one kNoVideo; lists that
// only the older catalogs show follow its last number of their kind.

// Resolution lists.
inline constexpr std::string_view kRes01[] = {
    "保持原分辨率", "128*96", "176*144", "240*176", "320*240", "352*240", "352*288", "384*288",
    "480*480", "480*576", "640*368", "640*480", "704*480", "704*576", "720*480", "720*576",
    "800*600", "852*480", "1024*768", "1280*720", "1280*1024", "1600*1024", "1600*1200",
    "1920*1080", "1920*1200", "1920*1440", "2048*1536", "2560*1600"
};
// kRes01's first 19 items, ending at 1024*768, so indices 0 to 18 show the same text in both.
inline constexpr std::string_view kRes02[] = {
    "保持原分辨率", "128*96", "176*144", "240*176", "320*240", "352*240", "352*288", "384*288",
    "480*480", "480*576", "640*368", "640*480", "704*480", "704*576", "720*480", "720*576",
    "800*600", "852*480", "1024*768"
};
// The keep text, then only sizes from 1024*768 up; profiles 404 and 405 pick index 3, which is
// 1280*1024.
inline constexpr std::string_view kRes03[] = {
    "保持原分辨率", "1024*768", "1280*720", "1280*1024", "1600*1024", "1600*1200", "1920*1080",
    "1920*1200", "1920*1440", "2048*1536", "2560*1600"
};
// The single item of an audio-only format's resolution selector. It is a different text from the
// kNoVideo item that the other video selectors show.
inline constexpr std::string_view kRes04[] = {"该格式无视频"};
// The keep text plus sizes from 640*480. Its 960*540 appears in no other list of the main window's
// table, and index 10 is 1920*1080.
inline constexpr std::string_view kRes05[] = {
    "保持原分辨率", "640*480", "720*480", "720*576", "960*540", "1024*768", "1280*720",
    "1280*1024", "1600*1024", "1600*1200", "1920*1080", "1920*1200", "2048*1536",
    "2560*1600"
};
// Index 9 is 1280*720, which profiles 608 and 610 pick; kRes24 is this list without 1920*1200.
inline constexpr std::string_view kRes06[] = {
    "保持原分辨率", "640*480", "704*480", "704*576", "720*480", "720*576", "800*600", "852*480",
    "1024*768", "1280*720", "1280*1024", "1600*1024", "1600*1200", "1920*1080",
    "1920*1200", "2048*1536", "2560*1600"
};
// The keep text, then kRes08's first 12 sizes in their order, then 704*480 to 1920*1080; index 7
// is 480*320 and index 20 is 1280*720.
inline constexpr std::string_view kRes07[] = {
    "保持原分辨率", "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*320",
    "480*368", "512*384", "640*272", "640*353", "640*480", "704*480", "704*576", "720*480",
    "720*576", "800*600", "852*480", "1024*768", "1280*720", "1280*1024", "1600*1024",
    "1600*1200", "1920*1080"
};
// Has no keep text, so any chosen item names a size. Index 12, its last item 720*406, is profile
// 705's default.
inline constexpr std::string_view kRes08[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*320", "480*368",
    "512*384", "640*272", "640*353", "640*480", "720*406"
};
// kRes08 followed by 704*480 to 1920*1080, so indices 0 to 12 match kRes08; profile 706 also picks
// 720*406 at index 12.
inline constexpr std::string_view kRes09[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*320", "480*368",
    "512*384", "640*272", "640*353", "640*480", "720*406", "704*480", "704*576", "720*480",
    "720*576", "800*600", "852*480", "1024*768", "1280*720", "1280*1024", "1600*1024",
    "1600*1200", "1920*1080"
};
// kRes01 without 1920*1440, 27 items; the shared prefix keeps index 19 at 1280*720 in both lists.
inline constexpr std::string_view kRes10[] = {
    "保持原分辨率", "128*96", "176*144", "240*176", "320*240", "352*240", "352*288", "384*288",
    "480*480", "480*576", "640*368", "640*480", "704*480", "704*576", "720*480", "720*576",
    "800*600", "852*480", "1024*768", "1280*720", "1280*1024", "1600*1024", "1600*1200",
    "1920*1080", "1920*1200", "2048*1536", "2560*1600"
};
// kRes16 followed by 1280*720, 1440*1080 and 1920*1080; index 9 is 1280*720, the default of
// profile 713.
inline constexpr std::string_view kRes11[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*272", "640*480",
    "704*576", "1280*720", "1440*1080", "1920*1080"
};
// Seven sizes and no keep text; index 3 is 320*240 and index 6 is 640*480.
inline constexpr std::string_view kRes12[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "640*480"
};
// kRes08 without its last item 720*406, so index 11 is 640*480.
inline constexpr std::string_view kRes13[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*320", "480*368",
    "512*384", "640*272", "640*353", "640*480"
};
// Index 0 is 320*240, 1 is 368*208 and 4 is 720*480, the indices that profiles 900 to 904 pick.
inline constexpr std::string_view kRes14[] = {
    "320*240", "368*208", "480*272", "640*480", "720*480"
};
// Eleven small sizes from 112*96 to 320*240, with no keep text.
inline constexpr std::string_view kRes15[] = {
    "112*96", "128*96", "160*112", "160*120", "176*144", "192*144", "208*176", "220*176",
    "320*208", "320*224", "320*240"
};
// kRes12 with 480*272 inserted before 640*480 and 704*576 appended.
inline constexpr std::string_view kRes16[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*272", "640*480",
    "704*576"
};
// Three sizes from 1280*720 up; kRes19 puts 704*576 in front of them.
inline constexpr std::string_view kRes17[] = {"1280*720", "1440*1080", "1920*1080"};
// Sixteen sizes from 640*480 to 2560*1600 without a keep text; kRes23 is the keep text plus this
// list less 1920*1440.
inline constexpr std::string_view kRes18[] = {
    "640*480", "704*576", "720*480", "720*576", "800*600", "852*480", "1024*768",
    "1280*720", "1280*1024", "1600*1024", "1600*1200", "1920*1080", "1920*1200",
    "1920*1440", "2048*1536", "2560*1600"
};
// kRes17 with 704*576 ahead, so each of kRes17's sizes sits one index higher here.
inline constexpr std::string_view kRes19[] = {"704*576", "1280*720", "1440*1080", "1920*1080"};
// kRes11 without 480*272, so from 640*480 on each index is one lower than in kRes11.
inline constexpr std::string_view kRes20[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "640*480", "704*576",
    "1280*720", "1440*1080", "1920*1080"
};
// Every item of kRes02 plus 400*242, 480*272 and 800*480, which move each later size to a higher
// index.
inline constexpr std::string_view kRes21[] = {
    "保持原分辨率", "128*96", "176*144", "240*176", "320*240", "352*240", "352*288", "384*288",
    "400*242", "480*272", "480*480", "480*576", "640*368", "640*480", "704*480", "704*576",
    "720*480", "720*576", "800*480", "800*600", "852*480", "1024*768"
};
// kRes07 with 2048*1536 and 2560*1600 appended; indices 0 to 24 match kRes07.
inline constexpr std::string_view kRes22[] = {
    "保持原分辨率", "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*320",
    "480*368", "512*384", "640*272", "640*353", "640*480", "704*480", "704*576", "720*480",
    "720*576", "800*600", "852*480", "1024*768", "1280*720", "1280*1024", "1600*1024",
    "1600*1200", "1920*1080", "2048*1536", "2560*1600"
};
// The keep text followed by kRes18 without 1920*1440.
inline constexpr std::string_view kRes23[] = {
    "保持原分辨率", "640*480", "704*576", "720*480", "720*576", "800*600", "852*480", "1024*768",
    "1280*720", "1280*1024", "1600*1024", "1600*1200", "1920*1080", "1920*1200",
    "2048*1536", "2560*1600"
};
// kRes06 without 1920*1200, so only the last two sizes sit one index lower.
inline constexpr std::string_view kRes24[] = {
    "保持原分辨率", "640*480", "704*480", "704*576", "720*480", "720*576", "800*600", "852*480",
    "1024*768", "1280*720", "1280*1024", "1600*1024", "1600*1200", "1920*1080",
    "2048*1536", "2560*1600"
};
// The keep text, then kRes01 from 480*480 on, without 1920*1440.
inline constexpr std::string_view kRes25[] = {
    "保持原分辨率", "480*480", "480*576", "640*368", "640*480", "704*480", "704*576", "720*480",
    "720*576", "800*600", "852*480", "1024*768", "1280*720", "1280*1024", "1600*1024",
    "1600*1200", "1920*1080", "1920*1200", "2048*1536", "2560*1600"
};
// kRes15 with 352*288 and 480*360 appended.
inline constexpr std::string_view kRes26[] = {
    "112*96", "128*96", "160*112", "160*120", "176*144", "192*144", "208*176", "220*176",
    "320*208", "320*224", "320*240", "352*288", "480*360"
};
// kRes12 with 1280*720 appended.
inline constexpr std::string_view kRes27[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "640*480", "1280*720"
};
// Ends with the same three sizes as kRes14, but starts 160*120, 320*240 where kRes14 starts
// 320*240, 368*208.
inline constexpr std::string_view kRes28[] = {
    "160*120", "320*240", "480*272", "640*480", "720*480"
};
// Two sizes only, with no keep text.
inline constexpr std::string_view kRes29[] = {"320*240", "640*480"};
// kRes05's items 1 to 6 without the keep text, so index i here is index i+1 there.
inline constexpr std::string_view kRes30[] = {
    "640*480", "720*480", "720*576", "960*540", "1024*768", "1280*720"
};

// Video bitrate lists.
inline constexpr std::string_view kVbr01[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "768 kbps", "816 kbps", "900 kbps",
    "1000 kbps", "1200 kbps", "1600 kbps", "1800 kbps", "2000 kbps", "2500 kbps",
    "3000 kbps", "3500 kbps"
};
// Drops kVbr01's 600 and 900 kbps and adds 4500 kbps. Index 6 is therefore 1200 kbps here but 900
// kbps in kVbr01, so profiles 100 and 101 both pick 6 yet show different rates.
inline constexpr std::string_view kVbr02[] = {
    "128 kbps", "288 kbps", "528 kbps", "768 kbps", "816 kbps", "1000 kbps", "1200 kbps",
    "1600 kbps", "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps", "3500 kbps",
    "4500 kbps"
};
// Twelve rates from 128 to 3500 kbps, without 600, 768 or 900 kbps.
inline constexpr std::string_view kVbr03[] = {
    "128 kbps", "288 kbps", "528 kbps", "816 kbps", "1000 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps", "3500 kbps"
};
// Eight rates up to 2000 kbps. Index 3 is 816 kbps and index 4 is 1200 kbps, the defaults of
// profiles 300 to 305.
inline constexpr std::string_view kVbr04[] = {
    "128 kbps", "288 kbps", "528 kbps", "816 kbps", "1200 kbps", "1600 kbps", "1800 kbps",
    "2000 kbps"
};
// kVbr09 with 2500 kbps appended.
inline constexpr std::string_view kVbr05[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "816 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps", "2500 kbps"
};
// kVbr03 cut off after 2000 kbps.
inline constexpr std::string_view kVbr06[] = {
    "128 kbps", "288 kbps", "528 kbps", "816 kbps", "1000 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps"
};
// kVbr06 with 768 kbps in place of 1000 kbps, so index 3 is 768 kbps.
inline constexpr std::string_view kVbr07[] = {
    "128 kbps", "288 kbps", "528 kbps", "768 kbps", "816 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps"
};
// Starts at 816 kbps, so index 2 is 1600 kbps, the default of profiles 404, 405, 714, 1001 and
// 1006.
inline constexpr std::string_view kVbr08[] = {
    "816 kbps", "1200 kbps", "1600 kbps", "1800 kbps", "2000 kbps", "2500 kbps",
    "3000 kbps", "4000 kbps"
};
// kVbr06 with 600 kbps in place of 1000 kbps, placed before 816 kbps.
inline constexpr std::string_view kVbr09[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "816 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps"
};
// kVbr15 is its first nine items and kVbr16 its first eleven, so indices 0 to 8 name the same rate
// in all three lists.
inline constexpr std::string_view kVbr11[] = {
    "192 kbps", "384 kbps", "600 kbps", "768 kbps", "1000 kbps", "1200 kbps", "1500 kbps",
    "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps", "3500 kbps"
};
// kVbr13 without 1000 kbps.
inline constexpr std::string_view kVbr12[] = {
    "128 kbps", "288 kbps", "528 kbps", "768 kbps", "816 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps", "3500 kbps"
};
// kVbr03 with 768 kbps inserted before 816 kbps.
inline constexpr std::string_view kVbr13[] = {
    "128 kbps", "288 kbps", "528 kbps", "768 kbps", "816 kbps", "1000 kbps", "1200 kbps",
    "1600 kbps", "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps", "3500 kbps"
};
// kVbr03 with its last rate, 3500 kbps, replaced by 4000 kbps.
inline constexpr std::string_view kVbr14[] = {
    "128 kbps", "288 kbps", "528 kbps", "816 kbps", "1000 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps", "4000 kbps"
};
// The first nine items of kVbr11; index 3 is 768 kbps.
inline constexpr std::string_view kVbr15[] = {
    "192 kbps", "384 kbps", "600 kbps", "768 kbps", "1000 kbps", "1200 kbps", "1500 kbps",
    "1800 kbps", "2000 kbps"
};
// The first eleven items of kVbr11; index 8 is 2000 kbps, profile 704's default.
inline constexpr std::string_view kVbr16[] = {
    "192 kbps", "384 kbps", "600 kbps", "768 kbps", "1000 kbps", "1200 kbps", "1500 kbps",
    "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps"
};
// kVbr13 without 3500 kbps.
inline constexpr std::string_view kVbr17[] = {
    "128 kbps", "288 kbps", "528 kbps", "768 kbps", "816 kbps", "1000 kbps", "1200 kbps",
    "1600 kbps", "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps"
};
// kVbr16 with 4000 kbps appended.
inline constexpr std::string_view kVbr18[] = {
    "192 kbps", "384 kbps", "600 kbps", "768 kbps", "1000 kbps", "1200 kbps", "1500 kbps",
    "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps", "4000 kbps"
};
// Seven rates from 216 to 1500 kbps; index 3 is 768 kbps.
inline constexpr std::string_view kVbr19[] = {
    "216 kbps", "384 kbps", "512 kbps", "768 kbps", "1000 kbps", "1200 kbps", "1500 kbps"
};
// kVbr09 with 1000 kbps inserted before 1200 kbps; index 4 is 816 kbps.
inline constexpr std::string_view kVbr20[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "816 kbps", "1000 kbps", "1200 kbps",
    "1600 kbps", "1800 kbps", "2000 kbps"
};
// kVbr20 extended by 2500, 3000, 3500 and 4000 kbps; index 7 is 1600 kbps, profile 1301's default.
inline constexpr std::string_view kVbr21[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "816 kbps", "1000 kbps", "1200 kbps",
    "1600 kbps", "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps", "3500 kbps",
    "4000 kbps"
};
// kVbr09 with 768 kbps inserted before 816 kbps, so index 5 is 816 kbps.
inline constexpr std::string_view kVbr22[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "768 kbps", "816 kbps", "1200 kbps",
    "1600 kbps", "1800 kbps", "2000 kbps"
};
// The only video bitrate list of the main window's table that goes below 128 kbps; it runs from 8
// to 384 kbps.
inline constexpr std::string_view kVbr23[] = {
    "8 kbps", "16 kbps", "24 kbps", "32 kbps", "48 kbps", "56 kbps", "64 kbps", "80 kbps",
    "96 kbps", "128 kbps", "160 kbps", "192 kbps", "256 kbps", "320 kbps", "384 kbps"
};
// kVbr01 with 4000 kbps appended.
inline constexpr std::string_view kVbr24[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "768 kbps", "816 kbps", "900 kbps",
    "1000 kbps", "1200 kbps", "1600 kbps", "1800 kbps", "2000 kbps", "2500 kbps",
    "3000 kbps", "3500 kbps", "4000 kbps"
};
// kVbr04 with 2500 kbps appended.
inline constexpr std::string_view kVbr25[] = {
    "128 kbps", "288 kbps", "528 kbps", "816 kbps", "1200 kbps", "1600 kbps", "1800 kbps",
    "2000 kbps", "2500 kbps"
};
// kVbr05 with 3000 kbps appended.
inline constexpr std::string_view kVbr26[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "816 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps"
};
// kVbr11 from 600 kbps on, so index i here is index i+2 there.
inline constexpr std::string_view kVbr27[] = {
    "600 kbps", "768 kbps", "1000 kbps", "1200 kbps", "1500 kbps", "1800 kbps",
    "2000 kbps", "2500 kbps", "3000 kbps", "3500 kbps"
};
// kVbr27 with 4000 kbps appended.
inline constexpr std::string_view kVbr28[] = {
    "600 kbps", "768 kbps", "1000 kbps", "1200 kbps", "1500 kbps", "1800 kbps",
    "2000 kbps", "2500 kbps", "3000 kbps", "3500 kbps", "4000 kbps"
};
// kVbr20 with 2500 and 3000 kbps appended.
inline constexpr std::string_view kVbr29[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "816 kbps", "1000 kbps", "1200 kbps",
    "1600 kbps", "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps"
};
// kVbr21 from 528 kbps on, without 3500 kbps.
inline constexpr std::string_view kVbr30[] = {
    "528 kbps", "600 kbps", "816 kbps", "1000 kbps", "1200 kbps", "1600 kbps", "1800 kbps",
    "2000 kbps", "2500 kbps", "3000 kbps", "4000 kbps"
};
// Nine rates from 528 to 4000 kbps; it differs from kVbr32 only at index 1, which holds 768 kbps
// here and 600 kbps there.
inline constexpr std::string_view kVbr31[] = {
    "528 kbps", "768 kbps", "816 kbps", "1200 kbps", "1600 kbps", "1800 kbps", "2000 kbps",
    "3000 kbps", "4000 kbps"
};
// Shares every index with kVbr31 except index 1.
inline constexpr std::string_view kVbr32[] = {
    "528 kbps", "600 kbps", "816 kbps", "1200 kbps", "1600 kbps", "1800 kbps", "2000 kbps",
    "3000 kbps", "4000 kbps"
};
// kVbr23 with 512 and 600 kbps appended.
inline constexpr std::string_view kVbr33[] = {
    "8 kbps", "16 kbps", "24 kbps", "32 kbps", "48 kbps", "56 kbps", "64 kbps", "80 kbps",
    "96 kbps", "128 kbps", "160 kbps", "192 kbps", "256 kbps", "320 kbps", "384 kbps", "512 kbps",
    "600 kbps"
};

// Frame rate lists.
inline constexpr std::string_view kFps01[] = {
    "保持原帧速率", "10.00", "13.00", "15.00", "18.00", "20.00", "23.00", "23.97", "24.00",
    "25.00", "29.97", "30.00"
};
// Index 1 is 25.00, 2 is 29.97 and 3 is 30.00.
inline constexpr std::string_view kFps02[] = {"保持原帧速率", "25.00", "29.97", "30.00"};
// Writes 23.98 where kFps01 writes 23.97; index 5 is 30.00.
inline constexpr std::string_view kFps04[] = {
    "保持原帧速率", "23.98", "24.00", "25.00", "29.97", "30.00"
};
// Index 7 is 25.00 and 8 is 29.97. Every profile of list keys 6 and 7 that names this list picks
// one of the two.
inline constexpr std::string_view kFps05[] = {
    "保持原帧速率", "10.00", "12.00", "15.00", "20.00", "23.98", "24.00", "25.00", "29.97",
    "30.00"
};
// Has no keep text; profiles 900 to 904 pick index 2, which is 29.97.
inline constexpr std::string_view kFps06[] = {"15.00", "23.98", "29.97"};
// Whole numbers without decimals, unlike each other frame rate list of the main window's table.
inline constexpr std::string_view kFps07[] = {"1", "2", "3", "5", "10", "12", "15"};
// kFps07 with 25 appended.
inline constexpr std::string_view kFps08[] = {"1", "2", "3", "5", "10", "12", "15", "25"};

// Audio bitrate lists.
inline constexpr std::string_view kAbr01[] = {
    "16 kbps", "24 kbps", "32 kbps", "40 kbps", "48 kbps", "56 kbps", "64 kbps", "80 kbps",
    "96 kbps", "112 kbps", "128 kbps", "144 kbps", "160 kbps", "192 kbps", "224 kbps",
    "256 kbps", "320 kbps"
};
// Five rates; index 2 is 128 kbps, the same rate as kAbr01's index 10.
inline constexpr std::string_view kAbr02[] = {
    "64 kbps", "96 kbps", "128 kbps", "160 kbps", "192 kbps"
};
// Six whole rates from 5 to 12 kbps.
inline constexpr std::string_view kAbr03[] = {
    "5 kbps", "6 kbps", "7 kbps", "8 kbps", "10 kbps", "12 kbps"
};
// The only audio bitrate list with decimal rates, and its items vary in their number of decimal
// places.
inline constexpr std::string_view kAbr04[] = {
    "4.75 kbps", "5.15 kbps", "5.9 kbps", "6.7 kbps", "7.4 kbps", "7.95 kbps", "10.2 kbps",
    "12.2 kbps"
};
// Eight rates from 48 to 128 kbps, including 116 kbps.
inline constexpr std::string_view kAbr05[] = {
    "48 kbps", "56 kbps", "64 kbps", "80 kbps", "96 kbps", "112 kbps", "116 kbps",
    "128 kbps"
};
// kAbr05 with 32 kbps in front, so each of its rates sits one index higher here.
inline constexpr std::string_view kAbr06[] = {
    "32 kbps", "48 kbps", "56 kbps", "64 kbps", "80 kbps", "96 kbps", "112 kbps", "116 kbps",
    "128 kbps"
};

// Sample rate lists.
inline constexpr std::string_view kSr01[] = {"11025", "16000", "22050", "32000", "44100", "48000"};
// Index 1 is 22050, the default of every profile of list keys 4 and 13.
inline constexpr std::string_view kSr02[] = {"11025", "22050", "44100"};
// Adds 24000 and starts at 22050; index 2 is 32000 and index 4 is 48000.
inline constexpr std::string_view kSr03[] = {"22050", "24000", "32000", "44100", "48000"};
// kSr03 without 24000, so index 3 is 48000.
inline constexpr std::string_view kSr04[] = {"22050", "32000", "44100", "48000"};
// A single rate, so the selector offers no other choice.
inline constexpr std::string_view kSr05[] = {"8000"};
// kSr01 with 8000 in front.
inline constexpr std::string_view kSr06[] = {
    "8000", "11025", "16000", "22050", "32000", "44100", "48000"
};

// Aspect mode lists.
inline constexpr std::string_view kAsp01[] = {
    "保持原视频模式", "普通视频4:3模式", "宽屏视频16:9模式", "宽屏视频37:20模式", "宽屏视频47:20模式"
};
// kAsp01's first two items: the keep text and the 4:3 mode.
inline constexpr std::string_view kAsp03[] = {"保持原视频模式", "普通视频4:3模式"};

// The one item of the video bitrate, frame rate and aspect selectors for a
// format without video.
inline constexpr std::string_view kNoVideo[] = {"无视频"};

}  // namespace orbanu::choice_pool
