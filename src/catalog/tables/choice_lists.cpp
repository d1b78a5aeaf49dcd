/*
 * Names the main window's 78 selector lists by the ids its choice profiles use, and each id points
 * at one array of the shared pool. FindChoiceList compares ids as exact text and scans in this
 * order, so the first row with a given id is the one found. VBR-10, FPS-03 and ASP-02 all name the
 * same one-item kNoVideo list. The pool lists numbered past each kind's last id here (kRes26 to
 * kRes30, kVbr33, kFps08, kAbr06) get no id in this table.
 */
#include "catalog/tables/choice_tables.h"

#include "catalog/tables/choice_pool.h"

namespace orbanu::current {
namespace {

using namespace choice_pool;

// The main window's list ids, each naming the pool's list of its items.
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
    {"VBR-09", kVbr09}, {"VBR-10", kNoVideo}, {"VBR-11", kVbr11}, {"VBR-12", kVbr12},
    {"VBR-13", kVbr13}, {"VBR-14", kVbr14}, {"VBR-15", kVbr15}, {"VBR-16", kVbr16},
    {"VBR-17", kVbr17}, {"VBR-18", kVbr18}, {"VBR-19", kVbr19}, {"VBR-20", kVbr20},
    {"VBR-21", kVbr21}, {"VBR-22", kVbr22}, {"VBR-23", kVbr23}, {"VBR-24", kVbr24},
    {"VBR-25", kVbr25}, {"VBR-26", kVbr26}, {"VBR-27", kVbr27}, {"VBR-28", kVbr28},
    {"VBR-29", kVbr29}, {"VBR-30", kVbr30}, {"VBR-31", kVbr31}, {"VBR-32", kVbr32},
    {"FPS-01", kFps01}, {"FPS-02", kFps02}, {"FPS-03", kNoVideo}, {"FPS-04", kFps04},
    {"FPS-05", kFps05}, {"FPS-06", kFps06}, {"FPS-07", kFps07},
    {"ABR-01", kAbr01}, {"ABR-02", kAbr02}, {"ABR-03", kAbr03}, {"ABR-04", kAbr04},
    {"ABR-05", kAbr05},
    {"SR-01", kSr01}, {"SR-02", kSr02}, {"SR-03", kSr03}, {"SR-04", kSr04},
    {"SR-05", kSr05}, {"SR-06", kSr06},
    {"ASP-01", kAsp01}, {"ASP-02", kNoVideo}, {"ASP-03", kAsp03},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run and always holds all 78
// rows.
std::span<const ChoiceList> ChoiceLists() { return kChoiceLists; }

}  // namespace orbanu::current
