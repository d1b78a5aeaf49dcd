/*
 * Builds the format chooser's item tables for list keys 0 and 2 to 13. Each kListN is a constexpr
 * array of OutputFormat rows, each holding a caption and a picture index that is 0 or 1. The
 * trailing comment on a row is its position in the array, so inserting or removing a row shifts
 * the index of every later row. The key ranges in the comments above each list follow (list key +
 * 1) × 100 + item index; for example, list key 3, item 10 gives 410. kLists gathers the arrays,
 * FormatLists_0_13 exposes them, and CurrentCatalog puts this half ahead of the 14 to 34 half.
 */
#include "catalog/tables/current_catalog_parts.h"

namespace orbanu::current {
namespace {

// Captions of the format chooser in list order, with the item picture.

// List key 0, category "AVI视频" (menu index 6), keys 100 to 108.
constexpr OutputFormat kList0[] = {
    {"AVI - 标准音频视频交错格式(*.avi)", 0},  // 0
    {"AVI - HD高清晰的AVI视频格式(*.avi)", 1},  // 1
    {"AVI - 优化的AVI视频格式(*.avi)", 0},  // 2
    {"AVI - 高压缩的AVI视频格式(*.avi)", 1},  // 3
    {"AVI - 采用DivX5编码的AVI视频格式(*.avi)", 0},  // 4
    {"AVI - 采用DivX编码的AVI视频格式(*.avi)", 1},  // 5
    {"AVI - 采用XviD-1编码的AVI视频格式(*.avi)", 0},  // 6
    {"AVI - 采用XviD-2编码的AVI视频格式(*.avi)", 1},  // 7
    {"AVI - 采用MPEG-4编码的AVI视频格式(*.avi)", 0},  // 8
};

// List key 2, category "MP4视频" (menu index 8), keys 300 to 306.
constexpr OutputFormat kList2[] = {
    {"MP4 - MP4机播放的MP4视频格式(*.mp4)", 0},  // 0
    {"MP4 - 电脑上使用的MP4视频格式(*.mp4)", 1},  // 1
    {"MP4 - MPEG-4视频高清晰视频格式(*.mp4)", 0},  // 2
    {"MP4 - MP4 AVC视频格式(*.mp4)", 1},  // 3
    {"MP4 - MP4 H264编码视频格式(*.mp4)", 0},  // 4
    {"MP4 - HD高清电视MP4视频格式(*.mp4)", 1},  // 5
    {"MP4 - 手机常用MP4视频格式(*.mp4)", 0},  // 6
};

// List key 3, category "MPEG视频" (menu index 9), keys 400 to 410.
constexpr OutputFormat kList3[] = {
    {"MPEG - MPG标准视频(*.mpg)", 0},  // 0
    {"MPEG - MPEG-1标准视频(*.mpg)", 1},  // 1
    {"MPEG - MPEG-2标准视频(*.mpg)", 0},  // 2
    {"MP4 - MPEG-4标准视频(*.mp4)", 1},  // 3
    {"HD高清 - MPEG-2高清HD视频(*.mpg)", 0},  // 4
    {"HD高清 - MPEG-4高清HD视频(*.mp4)", 1},  // 5
    {"MPEG - MPEG-2优化视频(*.mpg)", 0},  // 6
    {"MPEG - MPEG-2高压缩视频(*.mpg)", 1},  // 7
    {"DVD - DVD格式高清晰视频(*.mpg)", 0},  // 8
    {"SVCD - SVCD格式标清视频(*.mpg)", 1},  // 9
    {"VCD - VCD格式清晰视频(*.mpg)", 0},  // 10
};

// List key 4, category "FLV视频" (menu index 10), keys 500 to 505.
constexpr OutputFormat kList4[] = {
    {"FLV - FLV在线网络视频(*.flv)", 0},  // 0
    {"FLV - HD高清FLV在线网络视频(*.flv)", 1},  // 1
    {"SWF - SWF动画视频FLASH动画视频(*.swf)", 0},  // 2
    {"SWF - HD高清SWF动画视频FLASH动画视频(*.swf)", 1},  // 3
    {"FLV - FLV在线网络音频格式(*.flv)", 0},  // 4
    {"SWF - SWF动画视频FLASH动画音频格式(*.swf)", 1},  // 5
};

// List key 5, category "iPad视频" (menu index 2), keys 600 to 610.
constexpr OutputFormat kList5[] = {
    {"iPad - iPad标准视频格式(*.mp4)", 0},  // 0
    {"iPad - iPad高清视频格式H.264编码(*.mp4)", 1},  // 1
    {"iPad - iPad MPEG-4视频格式 XviD编码 (*.mp4)", 0},  // 2
    {"iPad - iPad 720P HD高清晰视频MPEG-4(*.mp4)", 1},  // 3
    {"iPad - iPad 优化视频方案1(*.mp4)", 0},  // 4
    {"iPad - iPad 优化视频方案2(*.mp4)", 1},  // 5
    {"iPad - iPad 1080P FHD全高清晰视频MPEG-4(*.mp4)", 0},  // 6
    {"iPad - iPad 标准MOV视频(*.mov)", 1},  // 7
    {"iPad - iPad 高清MOV视频(*.mov)", 0},  // 8
    {"iPad - iPad 标准AVI视频(*.avi)", 1},  // 9
    {"iPad - iPad 高清AVI视频(*.avi)", 0},  // 10
};

// List key 6, category "iPhone视频" (menu index 0), keys 700 to 714.
constexpr OutputFormat kList6[] = {
    {"iPhone - 标准iPhone MPEG-4视频(*.mp4)", 0},  // 0
    {"iPhone - MPEG-4视频480P(*.mp4)", 1},  // 1
    {"iPhone - 高清iPhone MPEG-4视频720P(*.mp4)", 0},  // 2
    {"iPhone - 高清iPhone H264视频720P(*.mp4)", 1},  // 3
    {"iPhone - 高清iPhone H264视频1080P(*.mp4)", 0},  // 4
    {"iPhone - MPEG-4视频宽屏(*.mp4)", 1},  // 5
    {"iPhone - MPEG-4高清晰视频(*.mp4)", 0},  // 6
    {"iPhone - MPEG-4视频(320X240)(*.mp4)", 1},  // 7
    {"iPhone - MPEG-4视频(480X320)(*.mp4)", 0},  // 8
    {"iPhone - 标准MOV视频(*.mov)", 1},  // 9
    {"iPhone - 高清MOV视频(*.mov)", 0},  // 10
    {"iPhone - 标准AVI视频-Xvid(*.avi)", 1},  // 11
    {"iPhone - 高清DivX视频(*.avi)", 0},  // 12
    {"iPhone - 高清AVI视频(*.avi)", 1},  // 13
    {"iPhone - 高清WMV视频(*.wmv)", 0},  // 14
};

// List key 7, category "iPod视频" (menu index 3), keys 800 to 813.
constexpr OutputFormat kList7[] = {
    {"iPod - (320X240) 高清晰视频(*.mp4)", 0},  // 0
    {"iPod - (320X240) 高压缩视频(*.mp4)", 1},  // 1
    {"iPod - (320X240) 标准视频(*.mp4)", 0},  // 2
    {"iPod - Video2 TV OutPut视频(*.mp4)", 1},  // 3
    {"iPod - Video2 (640X480)视频(*.mp4)", 0},  // 4
    {"iPod - Video2 (640X480)高清晰视频(*.mp4)", 1},  // 5
    {"iPod - Video2 (640X480)高压缩视频(*.mp4)", 0},  // 6
    {"iPod - touch MPEG-4视频(*.mp4)", 1},  // 7
    {"iPod - touch MPEG-4 480P视频(*.mp4)", 0},  // 8
    {"iPod - touch MPEG-4 480P高清晰视频(*.mp4)", 1},  // 9
    {"iPod - touch MPEG-4 480P高压缩视频(*.mp4)", 0},  // 10
    {"iPod - touch MPEG-4 480P宽屏视频(*.mp4)", 1},  // 11
    {"iPod - touch MPEG-4 (320X240)视频(*.mp4)", 0},  // 12
    {"iPod - touch MPEG-4 (480X320)视频(*.mp4)", 1},  // 13
};

// List key 8, category "PSP视频" (menu index 5), keys 900 to 904.
constexpr OutputFormat kList8[] = {
    {"PSP MPEG-4视频(*.mp4)", 0},  // 0
    {"PSP AVC MPEG-4视频(*.mp4)", 1},  // 1
    {"PSP 高清晰MPEG-4视频(*.mp4)", 0},  // 2
    {"PSP 高压缩MPEG-4视频(*.mp4)", 1},  // 3
    {"PSP Video MPEG-4视频480P(*.mp4)", 0},  // 4
};

// List key 9, category "MKV视频" (menu index 11), keys 1000 to 1006.
constexpr OutputFormat kList9[] = {
    {"MKV - MKV标准视频(*.mkv)", 0},  // 0
    {"MKV - HD高清MKV视频，采用H.264编码(*.mkv)", 1},  // 1
    {"MKV - 网络上常用的MKV视频，采用XivD编码(*.mkv)", 0},  // 2
    {"MKV - 电脑上常用的MKV标准视频，采用XivD编码(*.mkv)", 1},  // 3
    {"MKV - 优化的MKV视频，采用DivX编码(*.mkv)", 0},  // 4
    {"MKV - 高压缩的MKV视频，采用XivD编码(*.mkv)", 1},  // 5
    {"MKV - 高清的HD MKV视频，采用XivD编码(*.mkv)", 0},  // 6
};

// List key 10, category "MOV视频" (menu index 12), keys 1100 to 1103.
constexpr OutputFormat kList10[] = {
    {"MOV - 标准MOV视频格式(*.mov)", 0},  // 0
    {"MOV - 高清MOV视频格式(*.mov)", 1},  // 1
    {"MOV - 优化MOV视频格式(*.mov)", 0},  // 2
    {"MOV - 高压缩MOV视频格式(*.mov)", 1},  // 3
};

// List key 11, category "ASF视频" (menu index 13), keys 1200 to 1203.
constexpr OutputFormat kList11[] = {
    {"ASF - 标准ASF视频格式(*.asf)", 0},  // 0
    {"ASF - HD高清ASF视频格式(*.asf)", 1},  // 1
    {"ASF - 优化ASF视频格式(*.asf)", 0},  // 2
    {"ASF - 高压缩ASF视频格式(*.asf)", 1},  // 3
};

// List key 12, category "WMV视频" (menu index 14), keys 1300 to 1303.
constexpr OutputFormat kList12[] = {
    {"WMV - 标准WMV视频格式(*.wmv)", 0},  // 0
    {"WMV - 高清WMV视频格式(*.wmv)", 1},  // 1
    {"WMV - 优化WMV视频格式(*.wmv)", 0},  // 2
    {"WMV - 高压缩WMV视频格式(*.wmv)", 1},  // 3
};

// List key 13, category "SWF视频" (menu index 15), keys 1400 to 1406.
constexpr OutputFormat kList13[] = {
    {"SWF - 标准的SWF视频格式(*.swf)", 0},  // 0
    {"SWF - 高清的SWF动画视频FLASH动画视频(*.swf)", 1},  // 1
    {"SWF - 优化的SWF视频格式(*.swf)", 0},  // 2
    {"SWF - 高压缩的SWF视频格式(*.swf)", 1},  // 3
    {"FLV - FLV在线网络视频(*.flv)", 0},  // 4
    {"SWF - SWF动画视频FLASH动画音频格式(*.swf)", 1},  // 5
    {"FLV - FLV在线网络音频格式(*.flv)", 0},  // 6
};

// Pairs each list key with its item array, in ascending key order; no list here has key 1. Each
// key is the FormatListKey of exactly one category in kCategories, where the picture index equals
// the key. For example, key 0 belongs to "AVI视频" at menu index 6, so a key and its category entry
// must change together. The array length comes from the initializer, so a new list needs only its
// own array and a row here. The rows are constexpr, so they refer to the kListN arrays rather than
// owning copies of the items.
constexpr FormatList kLists[] = {
    {0, kList0},
    {2, kList2},
    {3, kList3},
    {4, kList4},
    {5, kList5},
    {6, kList6},
    {7, kList7},
    {8, kList8},
    {9, kList9},
    {10, kList10},
    {11, kList11},
    {12, kList12},
    {13, kList13},
};

}  // namespace

// Returns a view of the 13 rows of kLists, with no copy. kLists and every kListN are
// namespace-scope constexpr arrays with static storage, so the view stays valid for the whole
// program. The rows CurrentCatalog copies into its static vector still refer to these same arrays.
// Callers get read-only access. Changing a caption or picture therefore means editing the arrays
// above, not the joined vector.
std::span<const FormatList> FormatLists_0_13() { return kLists; }

}  // namespace orbanu::current
