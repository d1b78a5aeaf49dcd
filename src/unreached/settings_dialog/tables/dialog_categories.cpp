#include "unreached/settings_dialog/tables/dialog_catalog_parts.h"

namespace orbanu::dialog {
namespace {

// The category chooser in its order: caption, picture index, the list of
// formats it opens (its own index) and the label drawn into its picture.
constexpr FormatCategory kCategories[] = {
    {"常用视频", 0, 0, "视频"},  // 0: 15 formats, keys 100-114
    {"常用音频", 1, 1, "音频"},  // 1: 13 formats, keys 200-212
    {"HD视频", 2, 2, "HD"},  // 2: 10 formats, keys 300-309
    {"iPod视频", 3, 3, "iPod"},  // 3: 14 formats, keys 400-413
    {"iPhone视频", 4, 4, "iPhone"},  // 4: 6 formats, keys 500-505
    {"PSP视频", 5, 5, "PSP"},  // 5: 5 formats, keys 600-604
    {"3GP视频", 6, 6, "3GP"},  // 6: 14 formats, keys 700-713
    {"APPLE视频", 7, 7, "APPLE"},  // 7: 5 formats, keys 800-804
    {"XboX视频", 8, 8, "XboX"},  // 8: 10 formats, keys 900-909
    {"PMP视频", 9, 9, "PMP"},  // 9: 8 formats, keys 1000-1007
    {"MP4视频", 10, 10, "MP4"},  // 10: 5 formats, keys 1100-1104
    {"Flash视频", 11, 11, "Flash"},  // 11: 4 formats, keys 1200-1203
};

}  // namespace

std::span<const FormatCategory> Categories() { return kCategories; }

}  // namespace orbanu::dialog
