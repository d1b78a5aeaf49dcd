#include "catalog/unreached/first_generation/first_generation_parts.h"

#include "catalog/choices/choice_pool.h"

namespace orbanu::first_generation {
namespace {

using namespace choice_pool;

// The list ids in the order of their labels: resolution (FGR), video bitrate
// (FGV), frame rate (FGF), aspect mode (FGA), audio bitrate (FGB) and sample
// rate (FGS), each naming the pool's list of its items.
constexpr ChoiceList kChoiceLists[] = {
    {"FGR01", kRes01},
    {"FGR02", kRes15},
    {"FGR03", kRes04},
    {"FGR04", kRes03},
    {"FGR05", kRes12},
    {"FGR06", kRes13},
    {"FGR07", kRes08},
    {"FGR08", kRes14},
    {"FGR09", kRes26},
    {"FGR10", kRes27},
    {"FGR11", kRes16},
    {"FGR12", kRes17},
    {"FGR13", kRes18},
    {"FGR14", kRes19},
    {"FGR15", kRes20},
    {"FGR16", kRes11},
    {"FGR17", kRes28},
    {"FGR18", kRes29},
    {"FGR19", kRes02},
    {"FGR20", kRes30},
    {"FGV01", kVbr04},
    {"FGV02", kVbr07},
    {"FGV03", kVbr06},
    {"FGV04", kVbr23},
    {"FGV05", kVbr09},
    {"FGV06", kNoVideo},
    {"FGV07", kVbr08},
    {"FGV08", kVbr15},
    {"FGV09", kVbr19},
    {"FGV10", kVbr33},
    {"FGF01", kFps01},
    {"FGF02", kFps07},
    {"FGF03", kNoVideo},
    {"FGF04", kFps02},
    {"FGF05", kFps05},
    {"FGF06", kFps06},
    {"FGF07", kFps08},
    {"FGF08", kFps04},
    {"FGA01", kAsp01},
    {"FGA02", kAsp03},
    {"FGA03", kNoVideo},
    {"FGB01", kAbr01},
    {"FGB02", kAbr03},
    {"FGB03", kAbr04},
    {"FGB04", kAbr02},
    {"FGB05", kAbr05},
    {"FGB06", kAbr06},
    {"FGS01", kSr01},
    {"FGS02", kSr05},
    {"FGS03", kSr04},
    {"FGS04", kSr06},
    {"FGS05", kSr02},
    {"FGS06", kSr03},
};

}  // namespace

std::span<const ChoiceList> ChoiceLists() { return kChoiceLists; }

}  // namespace orbanu::first_generation
