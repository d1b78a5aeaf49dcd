#include "unreached/first_generation/tables/first_generation_parts.h"

namespace orbanu::first_generation {
namespace {

// The hidden category chooser in item order: caption, picture index,
// FormatListKey (the item index itself) and the label of our picture.
constexpr FormatCategory kCategories[] = {
    {"常用视频", 0, 0, "常用"},  // 0: 15 formats, keys 100 to 114
    {"常用音频", 1, 1, "音频"},  // 1: 13 formats, keys 200 to 212
    {"HD视频", 2, 2, "HD"},  // 2: 10 formats, keys 300 to 309
    {"iPod视频", 3, 3, "iPod"},  // 3: 14 formats, keys 400 to 413
    {"iPhone视频", 4, 4, "iPhone"},  // 4: 6 formats, keys 500 to 505
    {"PSP视频", 5, 5, "PSP"},  // 5: 5 formats, keys 600 to 604
    {"3GP视频", 6, 6, "3GP"},  // 6: 14 formats, keys 700 to 713
    {"APPLE视频", 7, 7, "APPLE"},  // 7: 5 formats, keys 800 to 804
    {"XboX视频", 8, 8, "XboX"},  // 8: 10 formats, keys 900 to 909
    {"PMP视频", 9, 9, "PMP"},  // 9: 8 formats, keys 1000 to 1007
    {"MP4视频", 10, 10, "MP4"},  // 10: 5 formats, keys 1100 to 1104
    {"Flash视频", 11, 11, "Flash"},  // 11: 4 formats, keys 1200 to 1203
    {"iPad视频", 15, 12, "iPad"},  // 12: 6 formats, keys 1300 to 1305
    {"MPG视频", 18, 13, "MPG"},  // 13: 11 formats, keys 1400 to 1410
    {"SWF视频", 19, 14, "SWF"},  // 14: 7 formats, keys 1500 to 1506
    {"AVI视频", 13, 15, "AVI"},  // 15: 7 formats, keys 1600 to 1606
    {"MKV视频", 14, 16, "MKV"},  // 16: 7 formats, keys 1700 to 1706
};

}  // namespace

std::span<const FormatCategory> Categories() { return kCategories; }

}  // namespace orbanu::first_generation
