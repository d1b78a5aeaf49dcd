/*
 * Builds the format chooser's item tables for list keys 14 to 34, in the same shape as the 0 to 13
 * half. There are 14 lists here. Lists 25, 26, 27 and 29 carry only audio captions, and 31 mixes
 * video with one MP3 row. Every picture index is 0 or 1. The comment key ranges again follow (list
 * key + 1) × 100 + item index; for example, list key 29, item 12 gives 3012, and list key 31, item
 * 15 gives 3215. The header comments say Defaults_14_34 and Profiles_14_34 cover this same key
 * range, so a list moved across the 13/14 boundary would have to move in those tables too.
 */
#include "catalog/tables/current_catalog_parts.h"

namespace orbanu::current {
namespace {

// Captions of the format chooser in list order, with the item picture.

// List key 14, category "DVD视频" (menu index 16), keys 1500 to 1507.
constexpr OutputFormat kList14[] = {
    {"DVD - PAL视频格式(*.mpg)", 0},  // 0
    {"DVD - NTSC视频格式(*.mpg)", 1},  // 1
    {"VOB  - DVD视频格式(*.vob)", 0},  // 2
    {"HD DVD - HD DVD高清视频格式(*.mpg)", 1},  // 3
    {"SVCD - PAL视频格式(*.mpg)", 0},  // 4
    {"SVCD - NTSC视频格式(*.mpg)", 1},  // 5
    {"VCD - PAL视频格式(*.mpg)", 0},  // 6
    {"VCD - NTSC视频格式(*.mpg)", 1},  // 7
};

// List key 15, category "HD高清" (menu index 17), keys 1600 to 1609.
constexpr OutputFormat kList15[] = {
    {"HD - 高清AVI视频格式DivX视频编码(*.avi)", 0},  // 0
    {"HD - 高清AVI视频格式XviD视频编码(*.avi)", 1},  // 1
    {"HD - 高清AVI视频格式H.264视频编码(*.avi)", 0},  // 2
    {"HD - 高清MPEG-4视频格式(*.mp4)", 1},  // 3
    {"HD - 高清MOV视频格式(*.mov)", 0},  // 4
    {"HD - 高清ASF视频格式(*.asf)", 1},  // 5
    {"HD - 高清WMV视频格式(*.wmv)", 0},  // 6
    {"HD - 高清DVD视频格式(*.vob)", 1},  // 7
    {"HD - 高清MPEG-2视频格式(*.mpg)", 0},  // 8
    {"HD - 高清MKV视频格式(*.mkv)", 1},  // 9
};

// List key 16, category "VCD视频" (menu index 18), keys 1700 to 1707.
constexpr OutputFormat kList16[] = {
    {"VCD - PAL视频格式(*.mpg)", 0},  // 0
    {"VCD - NTSC视频格式(*.mpg)", 1},  // 1
    {"SVCD - PAL视频格式(*.mpg)", 0},  // 2
    {"SVCD - NTSC视频格式(*.mpg)", 1},  // 3
    {"DVD - PAL视频格式(*.mpg)", 0},  // 4
    {"DVD - NTSC视频格式(*.mpg)", 1},  // 5
    {"VOB  - DVD视频格式(*.vob)", 0},  // 6
    {"HD DVD - HD DVD高清视频格式(*.mpg)", 1},  // 7
};

// List key 17, category "电脑视频" (menu index 1), keys 1800 to 1814.
constexpr OutputFormat kList17[] = {
    {"AVI - 音频视频交错格式(*.avi)", 0},  // 0
    {"MP4 - MPEG-4视频格式(*.mp4)", 1},  // 1
    {"DivX - 视频格式(*.avi)", 0},  // 2
    {"MOV - 苹果QuickTime视频格式(*.mov)", 1},  // 3
    {"XviD - 视频格式(*.avi)", 0},  // 4
    {"MKV - Matroska视频格式(*.mkv)", 1},  // 5
    {"MPEG-1  视频格式(*.mpg)", 0},  // 6
    {"MPEG-2  视频格式(*.mpg)", 1},  // 7
    {"ASF - 高级流视频格式(*.asf)", 0},  // 8
    {"3GP - 视频格式(*.3gp)", 1},  // 9
    {"WMV - 视频格式(*.wmv)", 0},  // 10
    {"DVD - 视频格式(*.mpg)", 1},  // 11
    {"SVCD - 视频格式(*.mpg)", 0},  // 12
    {"VCD - 视频格式(*.mpg)", 1},  // 13
    {"RM - REAL视频格式(*.rm)", 0},  // 14
};

// List key 19, category "Xbox视频" (menu index 4), keys 2000 to 2009.
constexpr OutputFormat kList19[] = {
    {"Xbox360 HD H.264视频(*.mp4)", 0},  // 0
    {"Xbox360 MCE HD MPEG-2视频(*.mpg)", 1},  // 1
    {"Xbox360 MCE HD MPEG-2视频(*.mpg)", 0},  // 2
    {"Xbox360 MPEG-4视频(*.mp4)", 1},  // 3
    {"Xbox360 MP4高清晰视频(*.mp4)", 0},  // 4
    {"Xbox360 WMV视频(*.wmv)", 1},  // 5
    {"Xbox360 WMV HDTV视频(*.wmv)", 0},  // 6
    {"Xbox360 MCE 高清晰AVI视频(*.avi)", 1},  // 7
    {"Xbox360 MCE 高清晰AVI视频(*.avi)", 0},  // 8
    {"Xbox360 MCE 高清晰AVI视频(*.avi)", 1},  // 9
};

// List key 20, category "MP5视频" (menu index 20), keys 2100 to 2108.
constexpr OutputFormat kList20[] = {
    {"AVI - AVI视频格式DivX视频编码(*.avi)", 0},  // 0
    {"AVI - AVI视频格式XviD视频编码(*.avi)", 1},  // 1
    {"AVI - AVI视频格式H.264视频编码(*.mp4)", 0},  // 2
    {"MP4 - MPEG-4视频格式(*.mp4)", 1},  // 3
    {"MOV - MOV视频格式(*.mov)", 0},  // 4
    {"ASF - ASF视频格式(*.asf)", 1},  // 5
    {"WMV - WMV视频格式(*.wmv)", 0},  // 6
    {"MPEG-2 - MPEG-2视频格式(*.mpg)", 0},  // 7
    {"MKV - MKV视频格式(*.mkv)", 1},  // 8
};

// List key 21, category "DV视频" (menu index 21), keys 2200 to 2204.
constexpr OutputFormat kList21[] = {
    {"AVCHD - 高清AVI H.264编码视频格式(*.avi)", 0},  // 0
    {"AVI - 高清AVI视频格式DivX视频编码(*.avi)", 1},  // 1
    {"AVI - 高清AVI视频格式XviD视频编码(*.avi)", 0},  // 2
    {"MP4 - 高清AVCHD H.264编码视频格式(*.mp4)", 1},  // 3
    {"MP4 - 高清MPEG-4视频格式(*.mp4)", 0},  // 4
};

// List key 22, category "H.264视频" (menu index 22), keys 2300 to 2303.
constexpr OutputFormat kList22[] = {
    {"AVI - 高清AVI H.264编码视频格式(*.avi)", 0},  // 0
    {"MP4 - 高清MPEG-4 H.264编码视频格式(*.mp4)", 1},  // 1
    {"MKV - 高清MKV H.264编码视频格式(*.mkv)", 0},  // 2
    {"MPEG-4 - 高清MPEG-4  H.264编码视频格式(*.mp4)", 1},  // 3
};

// List key 25, category "MP3音频" (menu index 23), keys 2600 to 2603.
constexpr OutputFormat kList25[] = {
    {"MP3 - 高清晰MP3音频格式(*.mp3)", 0},  // 0
    {"MP3 - 高压缩MP3音频格式(*.mp3)", 1},  // 1
    {"MP3 - 优化MP3音频格式(*.mp3)", 0},  // 2
    {"MP3 - 标准MP3音频格式(*.mp3)", 1},  // 3
};

// List key 26, category "CD音频" (menu index 24), keys 2700 to 2703.
constexpr OutputFormat kList26[] = {
    {"CD - 高保真CD音频格式(*.wav)", 0},  // 0
    {"CD - 高压缩CD音频格式(*.wav)", 1},  // 1
    {"CD - 优化CD音频格式(*.wav)", 0},  // 2
    {"CD - 标准CD音频格式(*.wav)", 1},  // 3
};

// List key 27, category "WMA音频" (menu index 25), keys 2800 to 2803.
constexpr OutputFormat kList27[] = {
    {"WMA - 高清晰WMA音频格式(*.wma)", 0},  // 0
    {"WMA - 高压缩WMA音频格式(*.wma)", 1},  // 1
    {"WMA - 优化WMA音频格式(*.wma)", 0},  // 2
    {"WMA - 标准WMA音频格式(*.wma)", 1},  // 3
};

// List key 29, category "更多音频" (menu index 26), keys 3000 to 3012.
constexpr OutputFormat kList29[] = {
    {"MP3 - MPEG Layer-3音频格式(*.mp3)", 0},  // 0
    {"WMA - Windows媒体音频格式(*.wma)", 1},  // 1
    {"WAV - 波形音频格式(*.wav)", 0},  // 2
    {"AAC - 高级音频格式(*.aac)", 1},  // 3
    {"M4A - MPEG-4音频格式(*.m4a)", 0},  // 4
    {"OGG - Ogg Vorbis音频格式(*.ogg)", 1},  // 5
    {"RA - RealAudio音频格式(*.ra)", 0},  // 6
    {"AC3 - 杜比数字AC-3音频格式(*.ac3)", 1},  // 7
    {"AIFF - 音频交换文件格式(*.aiff)", 0},  // 8
    {"MP2 - MPEG Layer-2音频格式(*.mp2)", 1},  // 9
    {"FLAC - 音频格式(*.flac)", 0},  // 10
    {"MP4 - MP4音频格式(*.m4a)", 1},  // 11
    {"AMR - 手机音频格式(*.amr)", 0},  // 12
};

// List key 31, category "智能手机" (menu index 7), keys 3200 to 3215.
constexpr OutputFormat kList31[] = {
    {"MP4 - 智能手机标准MP4视频(*.mp4)", 0},  // 0
    {"DivX - 智能手机DivX视频(*.mp4)", 1},  // 1
    {"Xvid - 智能手机Xvid视频(*.mp4)", 0},  // 2
    {"H.264 - H.264编码高清视频(*.mp4)", 1},  // 3
    {"AVI - 智能手机高清AVI视频(*.avi)", 0},  // 4
    {"AVI - AVI视频-智能手机适用(*.avi)", 1},  // 5
    {"MKV - MKV格式视频(*.mkv)", 0},  // 6
    {"MOV - 手机MOV视频(*.mov)", 1},  // 7
    {"FLV - FLV网络格式视频(*.flv)", 0},  // 8
    {"3GP - 手机3GP视频(*.3gp)", 1},  // 9
    {"WMV - WMV格式视频(*.wmv)", 0},  // 10
    {"ASF - ASF格式视频(*.asf)", 1},  // 11
    {"MPG - MPG格式视频(*.mpg)", 0},  // 12
    {"MPEG-2 - 智能手机支持的MPEG-2视频(*.mpg)", 1},  // 13
    {"MPEG-4 - 智能手机支持的MPEG-4视频(*.mp4)", 0},  // 14
    {"MP3 - 手机MP3格式音频(*.mp3)", 1},  // 15
};

// List key 34, category "网络机顶盒" (menu index 19), keys 3500 to 3512.
constexpr OutputFormat kList34[] = {
    {"MP4 - 高清MPEG-4视频(*.mp4)", 0},  // 0
    {"MP4 - 网络机顶盒标准MP4视频(*.mp4)", 1},  // 1
    {"DivX - 网络机顶盒高清MP4视频DivX(*.mp4)", 0},  // 2
    {"MP4 - 高清Xvid编码视频(*.mp4)", 1},  // 3
    {"MP4 - 全高清H.264视频(*.mp4)", 0},  // 4
    {"MPG - 网络机顶盒MPEG-2视频(*.mpg)", 1},  // 5
    {"AVI - 网络机顶盒适用的AVI视频(*.avi)", 0},  // 6
    {"AVI - 高清AVI视频-网络机顶盒(*.avi)", 1},  // 7
    {"MKV - 高清MKV视频(*.mkv)", 0},  // 8
    {"MOV - 高清MOV视频(*.mov)", 1},  // 9
    {"FLV - FLV格式视频(*.flv)", 0},  // 10
    {"WMV - WMV高清格式视频(*.wmv)", 1},  // 11
    {"MPG - 高清晰MPG格式视频(*.mpg)", 0},  // 12
};

// Rows ascend by key, and CurrentCatalog appends them after the 13 rows of the 0 to 13 half. The
// joined vector therefore ascends from 0 to 34, but a row's position is not its key. For example,
// key 14 lands at position 13, and key 34 at position 26, the last of 27 rows. That count matches
// the 27 entries of kCategories, each of which names one of these keys as its FormatListKey.
constexpr FormatList kLists[] = {
    {14, kList14},
    {15, kList15},
    {16, kList16},
    {17, kList17},
    {19, kList19},
    {20, kList20},
    {21, kList21},
    {22, kList22},
    {25, kList25},
    {26, kList26},
    {27, kList27},
    {29, kList29},
    {31, kList31},
    {34, kList34},
};

}  // namespace

// This kLists sits in an unnamed namespace, as does the one in format_lists_0_13.cpp, so both
// names have internal linkage and do not clash at link time. Only this function, declared in
// current_catalog_parts.h, reaches this half from outside the file. It returns a read-only view of
// all 14 rows without copying. The view stays valid for the program's life, because the array has
// static storage.
std::span<const FormatList> FormatLists_14_34() { return kLists; }

}  // namespace orbanu::current
