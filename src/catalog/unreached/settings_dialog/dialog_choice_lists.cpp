/*
 * Maps each of the Settings dialog's list ids to the choice pool's list of items, so the dialog's
 * selectors take their items from the pool by name. The ids are grouped by resolution, video
 * bitrate, frame rate, audio bitrate, sample rate and aspect mode. The sixth video bitrate id, the
 * third frame rate id and the third aspect id all name kNoVideo.
 */
#include "catalog/unreached/settings_dialog/dialog_catalog_parts.h"

#include "catalog/choices/choice_pool.h"

namespace orbanu::dialog {
namespace {

using namespace choice_pool;

// The Settings dialog's list ids, each naming the pool's list of its items.
constexpr ChoiceList kChoiceLists[] = {
    {"DLG-RES-01", kRes01},
    {"DLG-RES-02", kRes15},
    {"DLG-RES-03", kRes04},
    {"DLG-RES-04", kRes03},
    {"DLG-RES-05", kRes12},
    {"DLG-RES-06", kRes13},
    {"DLG-RES-07", kRes08},
    {"DLG-RES-08", kRes14},
    {"DLG-RES-09", kRes26},
    {"DLG-RES-10", kRes27},
    {"DLG-RES-11", kRes16},
    {"DLG-RES-12", kRes17},
    {"DLG-RES-13", kRes18},
    {"DLG-RES-14", kRes19},
    {"DLG-RES-15", kRes20},
    {"DLG-RES-16", kRes11},
    {"DLG-RES-17", kRes28},
    {"DLG-RES-18", kRes29},
    {"DLG-RES-19", kRes02},
    {"DLG-VBR-01", kVbr04},
    {"DLG-VBR-02", kVbr07},
    {"DLG-VBR-03", kVbr06},
    {"DLG-VBR-04", kVbr23},
    {"DLG-VBR-05", kVbr09},
    {"DLG-VBR-06", kNoVideo},
    {"DLG-VBR-07", kVbr08},
    {"DLG-VBR-08", kVbr15},
    {"DLG-VBR-09", kVbr19},
    {"DLG-VBR-10", kVbr33},
    {"DLG-FPS-01", kFps01},
    {"DLG-FPS-02", kFps07},
    {"DLG-FPS-03", kNoVideo},
    {"DLG-FPS-04", kFps02},
    {"DLG-FPS-05", kFps05},
    {"DLG-FPS-06", kFps06},
    {"DLG-FPS-07", kFps08},
    {"DLG-ABR-01", kAbr01},
    {"DLG-ABR-02", kAbr03},
    {"DLG-ABR-03", kAbr04},
    {"DLG-ABR-04", kAbr02},
    {"DLG-ABR-05", kAbr05},
    {"DLG-ABR-06", kAbr06},
    {"DLG-ASR-01", kSr01},
    {"DLG-ASR-02", kSr05},
    {"DLG-ASR-03", kSr04},
    {"DLG-ASR-04", kSr06},
    {"DLG-ASR-05", kSr02},
    {"DLG-ASP-01", kAsp01},
    {"DLG-ASP-02", kAsp03},
    {"DLG-ASP-03", kNoVideo},
};

}  // namespace

// Returns a view over the static constant array, so it stays valid for the whole run and keeps the
// array's order; finding an id is left to the caller.
std::span<const ChoiceList> ChoiceLists() { return kChoiceLists; }

}  // namespace orbanu::dialog
