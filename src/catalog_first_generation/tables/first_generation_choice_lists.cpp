/*
 * Holds the first generation's fixed option texts for the six selectors as arrays of string views,
 * and pairs each array with a five-character list id in one table that ChoiceLists hands out. A
 * profile's ChoiceRef names a list by that id; FillSelectorsForKey looks the list up, converts
 * each item from UTF-8 with its explicit length, adds the items to the combo box in array order
 * and then selects the profile's default index. A default index therefore counts positions in
 * these arrays. All the data is constexpr with static storage, so the table stays valid for the
 * whole run.
 */
#include "catalog_first_generation/tables/first_generation_parts.h"

namespace orbanu::first_generation {
namespace {

// The lists in the order of their labels: resolution (FGR), video bitrate
// (FGV), frame rate (FGF), aspect mode (FGA), audio bitrate (FGB) and sample
// rate (FGS). Items stay as listed, irregular order included.
constexpr std::string_view kFGR01[] = {
    "保持原分辨率", "128*96", "176*144", "240*176", "320*240", "352*240", "352*288", "384*288",
    "480*480", "480*576", "640*368", "640*480", "704*480", "704*576", "720*480", "720*576",
    "800*600", "852*480", "1024*768", "1280*720", "1280*1024", "1600*1024", "1600*1200",
    "1920*1080", "1920*1200", "1920*1440", "2048*1536", "2560*1600"
};
// Unlike kFGR01, kFGR04 and kFGR19, this list opens with a size rather than a text entry, so a
// default index of 0 here selects 112*96.
constexpr std::string_view kFGR02[] = {
    "112*96", "128*96", "160*112", "160*120", "176*144", "192*144", "208*176", "220*176",
    "320*208", "320*224", "320*240"
};
// A one-item list: a profile pointing here can only use default index 0, and any larger index
// passed to SetItemIndex would fall outside the box's items.
constexpr std::string_view kFGR03[] = {
    "该格式无视频"
};
constexpr std::string_view kFGR04[] = {
    "保持原分辨率", "1024*768", "1280*720", "1280*1024", "1600*1024", "1600*1200", "1920*1080",
    "1920*1200", "1920*1440", "2048*1536", "2560*1600"
};
// 176*144 stands before 160*120 here and in several lists below; sorting would move every default
// index that points past the swap to a different size.
constexpr std::string_view kFGR05[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "640*480"
};
constexpr std::string_view kFGR06[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*320", "480*368",
    "512*384", "640*272", "640*353", "640*480"
};
// The same items as kFGR06 with 720*406 appended, so indices shared with kFGR06 name the same
// sizes.
constexpr std::string_view kFGR07[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*320", "480*368",
    "512*384", "640*272", "640*353", "640*480", "720*406"
};
constexpr std::string_view kFGR08[] = {
    "320*240", "368*208", "480*272", "640*480", "720*480"
};
constexpr std::string_view kFGR09[] = {
    "112*96", "128*96", "160*112", "160*120", "176*144", "192*144", "208*176", "220*176",
    "320*208", "320*224", "320*240", "352*288", "480*360"
};
constexpr std::string_view kFGR10[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "640*480", "1280*720"
};
constexpr std::string_view kFGR11[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*272", "640*480",
    "704*576"
};
// Three items, so defaults that point here must lie in 0 to 2.
constexpr std::string_view kFGR12[] = {
    "1280*720", "1440*1080", "1920*1080"
};
constexpr std::string_view kFGR13[] = {
    "640*480", "704*576", "720*480", "720*576", "800*600", "852*480", "1024*768", "1280*720",
    "1280*1024", "1600*1024", "1600*1200", "1920*1080", "1920*1200", "1920*1440", "2048*1536",
    "2560*1600"
};
constexpr std::string_view kFGR14[] = {
    "704*576", "1280*720", "1440*1080", "1920*1080"
};
constexpr std::string_view kFGR15[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "640*480", "704*576",
    "1280*720", "1440*1080", "1920*1080"
};
constexpr std::string_view kFGR16[] = {
    "128*96", "176*144", "160*120", "320*240", "352*288", "368*208", "480*272", "640*480",
    "704*576", "1280*720", "1440*1080", "1920*1080"
};
constexpr std::string_view kFGR17[] = {
    "160*120", "320*240", "480*272", "640*480", "720*480"
};
constexpr std::string_view kFGR18[] = {
    "320*240", "640*480"
};
constexpr std::string_view kFGR19[] = {
    "保持原分辨率", "128*96", "176*144", "240*176", "320*240", "352*240", "352*288", "384*288",
    "480*480", "480*576", "640*368", "640*480", "704*480", "704*576", "720*480", "720*576",
    "800*600", "852*480", "1024*768"
};
constexpr std::string_view kFGR20[] = {
    "640*480", "720*480", "720*576", "960*540", "1024*768", "1280*720"
};
// The texts are shown in the box as they stand; nothing in this file turns them into numbers.
constexpr std::string_view kFGV01[] = {
    "128 kbps", "288 kbps", "528 kbps", "816 kbps", "1200 kbps", "1600 kbps", "1800 kbps",
    "2000 kbps"
};
constexpr std::string_view kFGV02[] = {
    "128 kbps", "288 kbps", "528 kbps", "768 kbps", "816 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps"
};
constexpr std::string_view kFGV03[] = {
    "128 kbps", "288 kbps", "528 kbps", "816 kbps", "1000 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps"
};
// Starts at 8 kbps, far below the other video bitrate lists; kFGV10 repeats these fifteen items
// and adds 512 and 600 kbps at the end.
constexpr std::string_view kFGV04[] = {
    "8 kbps", "16 kbps", "24 kbps", "32 kbps", "48 kbps", "56 kbps", "64 kbps", "80 kbps",
    "96 kbps", "128 kbps", "160 kbps", "192 kbps", "256 kbps", "320 kbps", "384 kbps"
};
constexpr std::string_view kFGV05[] = {
    "128 kbps", "288 kbps", "528 kbps", "600 kbps", "816 kbps", "1200 kbps", "1600 kbps",
    "1800 kbps", "2000 kbps"
};
// The single item of this list is a text entry rather than a rate, so index 0 is its only valid
// default.
constexpr std::string_view kFGV06[] = {
    "无视频"
};
constexpr std::string_view kFGV07[] = {
    "816 kbps", "1200 kbps", "1600 kbps", "1800 kbps", "2000 kbps", "2500 kbps", "3000 kbps",
    "4000 kbps"
};
constexpr std::string_view kFGV08[] = {
    "192 kbps", "384 kbps", "600 kbps", "768 kbps", "1000 kbps", "1200 kbps", "1500 kbps",
    "1800 kbps", "2000 kbps"
};
constexpr std::string_view kFGV09[] = {
    "216 kbps", "384 kbps", "512 kbps", "768 kbps", "1000 kbps", "1200 kbps", "1500 kbps"
};
constexpr std::string_view kFGV10[] = {
    "8 kbps", "16 kbps", "24 kbps", "32 kbps", "48 kbps", "56 kbps", "64 kbps", "80 kbps",
    "96 kbps", "128 kbps", "160 kbps", "192 kbps", "256 kbps", "320 kbps", "384 kbps",
    "512 kbps", "600 kbps"
};
// The frame rates here carry two decimals, while kFGF02 and kFGF07 hold whole numbers without any,
// so the same rate can appear as different text in different lists.
constexpr std::string_view kFGF01[] = {
    "保持原帧速率", "10.00", "13.00", "15.00", "18.00", "20.00", "23.00", "23.97", "24.00", "25.00",
    "29.97", "30.00"
};
constexpr std::string_view kFGF02[] = {
    "1", "2", "3", "5", "10", "12", "15"
};
constexpr std::string_view kFGF03[] = {
    "无视频"
};
constexpr std::string_view kFGF04[] = {
    "保持原帧速率", "25.00", "29.97", "30.00"
};
constexpr std::string_view kFGF05[] = {
    "保持原帧速率", "10.00", "12.00", "15.00", "20.00", "23.98", "24.00", "25.00", "29.97", "30.00"
};
constexpr std::string_view kFGF06[] = {
    "15.00", "23.98", "29.97"
};
constexpr std::string_view kFGF07[] = {
    "1", "2", "3", "5", "10", "12", "15", "25"
};
constexpr std::string_view kFGF08[] = {
    "保持原帧速率", "23.98", "24.00", "25.00", "29.97", "30.00"
};
// This is an aspect mode list, and kFillOrder fills the aspect selector last, so its change
// handler runs after the other five selectors already hold their defaults.
constexpr std::string_view kFGA01[] = {
    "保持原视频模式", "普通视频4:3模式", "宽屏视频16:9模式", "宽屏视频37:20模式", "宽屏视频47:20模式"
};
constexpr std::string_view kFGA02[] = {
    "保持原视频模式", "普通视频4:3模式"
};
constexpr std::string_view kFGA03[] = {
    "无视频"
};
constexpr std::string_view kFGB01[] = {
    "16 kbps", "24 kbps", "32 kbps", "40 kbps", "48 kbps", "56 kbps", "64 kbps", "80 kbps",
    "96 kbps", "112 kbps", "128 kbps", "144 kbps", "160 kbps", "192 kbps", "224 kbps",
    "256 kbps", "320 kbps"
};
constexpr std::string_view kFGB02[] = {
    "5 kbps", "6 kbps", "7 kbps", "8 kbps", "10 kbps", "12 kbps"
};
// These eight texts match kModeRates in the AMR-NB encoder divided by 1000, in the same order; for
// example, 12200 becomes 12.2 kbps.
constexpr std::string_view kFGB03[] = {
    "4.75 kbps", "5.15 kbps", "5.9 kbps", "6.7 kbps", "7.4 kbps", "7.95 kbps", "10.2 kbps",
    "12.2 kbps"
};
constexpr std::string_view kFGB04[] = {
    "64 kbps", "96 kbps", "128 kbps", "160 kbps", "192 kbps"
};
constexpr std::string_view kFGB05[] = {
    "48 kbps", "56 kbps", "64 kbps", "80 kbps", "96 kbps", "112 kbps", "116 kbps", "128 kbps"
};
constexpr std::string_view kFGB06[] = {
    "32 kbps", "48 kbps", "56 kbps", "64 kbps", "80 kbps", "96 kbps", "112 kbps", "116 kbps",
    "128 kbps"
};
constexpr std::string_view kFGS01[] = {
    "11025", "16000", "22050", "32000", "44100", "48000"
};
// A single rate of 8000, the only rate NearestSampleRate returns for the in-house AMR-NB encoder.
constexpr std::string_view kFGS02[] = {
    "8000"
};
constexpr std::string_view kFGS03[] = {
    "22050", "32000", "44100", "48000"
};
constexpr std::string_view kFGS04[] = {
    "8000", "11025", "16000", "22050", "32000", "44100", "48000"
};
constexpr std::string_view kFGS05[] = {
    "11025", "22050", "44100"
};
constexpr std::string_view kFGS06[] = {
    "22050", "24000", "32000", "44100", "48000"
};

// Each row binds an id to its array, and the array's length comes from its type, so adding an item
// needs no count anywhere. A new array must also get a row here, or no ChoiceRef can reach it.
constexpr ChoiceList kChoiceLists[] = {
    {"FGR01", kFGR01},
    {"FGR02", kFGR02},
    {"FGR03", kFGR03},
    {"FGR04", kFGR04},
    {"FGR05", kFGR05},
    {"FGR06", kFGR06},
    {"FGR07", kFGR07},
    {"FGR08", kFGR08},
    {"FGR09", kFGR09},
    {"FGR10", kFGR10},
    {"FGR11", kFGR11},
    {"FGR12", kFGR12},
    {"FGR13", kFGR13},
    {"FGR14", kFGR14},
    {"FGR15", kFGR15},
    {"FGR16", kFGR16},
    {"FGR17", kFGR17},
    {"FGR18", kFGR18},
    {"FGR19", kFGR19},
    {"FGR20", kFGR20},
    {"FGV01", kFGV01},
    {"FGV02", kFGV02},
    {"FGV03", kFGV03},
    {"FGV04", kFGV04},
    {"FGV05", kFGV05},
    {"FGV06", kFGV06},
    {"FGV07", kFGV07},
    {"FGV08", kFGV08},
    {"FGV09", kFGV09},
    {"FGV10", kFGV10},
    {"FGF01", kFGF01},
    {"FGF02", kFGF02},
    {"FGF03", kFGF03},
    {"FGF04", kFGF04},
    {"FGF05", kFGF05},
    {"FGF06", kFGF06},
    {"FGF07", kFGF07},
    {"FGF08", kFGF08},
    {"FGA01", kFGA01},
    {"FGA02", kFGA02},
    {"FGA03", kFGA03},
    {"FGB01", kFGB01},
    {"FGB02", kFGB02},
    {"FGB03", kFGB03},
    {"FGB04", kFGB04},
    {"FGB05", kFGB05},
    {"FGB06", kFGB06},
    {"FGS01", kFGS01},
    {"FGS02", kFGS02},
    {"FGS03", kFGS03},
    {"FGS04", kFGS04},
    {"FGS05", kFGS05},
    {"FGS06", kFGS06},
};

}  // namespace

// Returns a view of the static table itself; the arrays are not copied.
std::span<const ChoiceList> ChoiceLists() { return kChoiceLists; }

}  // namespace orbanu::first_generation
