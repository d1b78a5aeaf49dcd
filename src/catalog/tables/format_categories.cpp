#include "catalog/tables/current_catalog_parts.h"

namespace orbanu::current {
namespace {

// The category menu in menu order: caption, picture index, FormatListKey and
// the label drawn into the picture. The picture index equals the list key.
constexpr FormatCategory kCategories[] = {
    {"iPhone视频", 6, 6, "iPhone"},  // 0
    {"电脑视频", 17, 17, "电脑"},  // 1
    {"iPad视频", 5, 5, "iPad"},  // 2
    {"iPod视频", 7, 7, "iPod"},  // 3
    {"Xbox视频", 19, 19, "XboX"},  // 4
    {"PSP视频", 8, 8, "PSP"},  // 5
    {"AVI视频", 0, 0, "AVI"},  // 6
    {"智能手机", 31, 31, "智能手机"},  // 7
    {"MP4视频", 2, 2, "MP4"},  // 8
    {"MPEG视频", 3, 3, "MPEG"},  // 9
    {"FLV视频", 4, 4, "FLV"},  // 10
    {"MKV视频", 9, 9, "MkV"},  // 11
    {"MOV视频", 10, 10, "MOV"},  // 12
    {"ASF视频", 11, 11, "ASF"},  // 13
    {"WMV视频", 12, 12, "WMV"},  // 14
    {"SWF视频", 13, 13, "SWF"},  // 15
    {"DVD视频", 14, 14, "DVD"},  // 16
    {"HD高清", 15, 15, "HD"},  // 17
    {"VCD视频", 16, 16, "VCD"},  // 18
    {"网络机顶盒", 34, 34, "机顶盒"},  // 19
    {"MP5视频", 20, 20, "MP5"},  // 20
    {"DV视频", 21, 21, "DV"},  // 21
    {"H.264视频", 22, 22, "H.264"},  // 22
    {"MP3音频", 25, 25, "MP3"},  // 23
    {"CD音频", 26, 26, "CD"},  // 24
    {"WMA音频", 27, 27, "WMA"},  // 25
    {"更多音频", 29, 29, "音频"},  // 26
};

}  // namespace

std::span<const FormatCategory> Categories() { return kCategories; }

}  // namespace orbanu::current
