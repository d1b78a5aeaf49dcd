/*
 * Builds each catalog's list table at compile time from one constant table. The table pairs every
 * choice list with its selector, its id in each catalog and its items. CountNamed counts the rows
 * whose chosen id is not empty, and that count fixes the size of the array ListsNamedBy returns.
 * ListsNamedBy walks the selectors in the caller's order and, within each selector, the rows in
 * table order, copying the id and items of each row whose id is not empty. A row with an empty
 * dialog id is therefore left out of the dialog's table but still appears in the first
 * generation's.
 */
#pragma once
// The choice lists of the two catalogs that no control of the window
// reaches, the Settings dialog's and the first generation's. Both name the
// same lists: a selector's n-th list in the one is its n-th list in the
// other, and the first generation has three lists more. Each catalog draws
// its list table from this one mapping, in its own order of the selectors.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "catalog/tables/choice_pool.h"
#include "catalog/tables/choice_types.h"

namespace orbanu::unreached {

// One row of the mapping. The same member pointer picks the dialog's or the first generation's id,
// so one row serves both catalogs.
struct SharedList {
  Selector selector;
  std::string_view dialogId;  // empty: the Settings dialog's catalog has no such list
  // Every row below has a first-generation id, so that catalog takes all 53 rows. Three rows lack
  // a dialog id, which leaves 50 for the dialog.
  std::string_view firstGenerationId;
  // A view of the pool's items, so each catalog's table refers to them and holds no copy.
  std::span<const std::string_view> items;
};

// Each selector's lists in their order of number.
inline constexpr SharedList kSharedLists[] = {
    {Selector::Resolution, "DLG-RES-01", "FGR01", choice_pool::kRes01},
    {Selector::Resolution, "DLG-RES-02", "FGR02", choice_pool::kRes15},
    {Selector::Resolution, "DLG-RES-03", "FGR03", choice_pool::kRes04},
    {Selector::Resolution, "DLG-RES-04", "FGR04", choice_pool::kRes03},
    {Selector::Resolution, "DLG-RES-05", "FGR05", choice_pool::kRes12},
    {Selector::Resolution, "DLG-RES-06", "FGR06", choice_pool::kRes13},
    {Selector::Resolution, "DLG-RES-07", "FGR07", choice_pool::kRes08},
    {Selector::Resolution, "DLG-RES-08", "FGR08", choice_pool::kRes14},
    {Selector::Resolution, "DLG-RES-09", "FGR09", choice_pool::kRes26},
    {Selector::Resolution, "DLG-RES-10", "FGR10", choice_pool::kRes27},
    {Selector::Resolution, "DLG-RES-11", "FGR11", choice_pool::kRes16},
    {Selector::Resolution, "DLG-RES-12", "FGR12", choice_pool::kRes17},
    {Selector::Resolution, "DLG-RES-13", "FGR13", choice_pool::kRes18},
    {Selector::Resolution, "DLG-RES-14", "FGR14", choice_pool::kRes19},
    {Selector::Resolution, "DLG-RES-15", "FGR15", choice_pool::kRes20},
    {Selector::Resolution, "DLG-RES-16", "FGR16", choice_pool::kRes11},
    {Selector::Resolution, "DLG-RES-17", "FGR17", choice_pool::kRes28},
    {Selector::Resolution, "DLG-RES-18", "FGR18", choice_pool::kRes29},
    {Selector::Resolution, "DLG-RES-19", "FGR19", choice_pool::kRes02},
    {Selector::Resolution, {}, "FGR20", choice_pool::kRes30},
    {Selector::VideoBitrate, "DLG-VBR-01", "FGV01", choice_pool::kVbr04},
    {Selector::VideoBitrate, "DLG-VBR-02", "FGV02", choice_pool::kVbr07},
    {Selector::VideoBitrate, "DLG-VBR-03", "FGV03", choice_pool::kVbr06},
    {Selector::VideoBitrate, "DLG-VBR-04", "FGV04", choice_pool::kVbr23},
    {Selector::VideoBitrate, "DLG-VBR-05", "FGV05", choice_pool::kVbr09},
    {Selector::VideoBitrate, "DLG-VBR-06", "FGV06", choice_pool::kNoVideo},
    {Selector::VideoBitrate, "DLG-VBR-07", "FGV07", choice_pool::kVbr08},
    {Selector::VideoBitrate, "DLG-VBR-08", "FGV08", choice_pool::kVbr15},
    {Selector::VideoBitrate, "DLG-VBR-09", "FGV09", choice_pool::kVbr19},
    {Selector::VideoBitrate, "DLG-VBR-10", "FGV10", choice_pool::kVbr33},
    {Selector::FrameRate, "DLG-FPS-01", "FGF01", choice_pool::kFps01},
    {Selector::FrameRate, "DLG-FPS-02", "FGF02", choice_pool::kFps07},
    {Selector::FrameRate, "DLG-FPS-03", "FGF03", choice_pool::kNoVideo},
    {Selector::FrameRate, "DLG-FPS-04", "FGF04", choice_pool::kFps02},
    {Selector::FrameRate, "DLG-FPS-05", "FGF05", choice_pool::kFps05},
    {Selector::FrameRate, "DLG-FPS-06", "FGF06", choice_pool::kFps06},
    {Selector::FrameRate, "DLG-FPS-07", "FGF07", choice_pool::kFps08},
    {Selector::FrameRate, {}, "FGF08", choice_pool::kFps04},
    {Selector::Aspect, "DLG-ASP-01", "FGA01", choice_pool::kAsp01},
    {Selector::Aspect, "DLG-ASP-02", "FGA02", choice_pool::kAsp03},
    {Selector::Aspect, "DLG-ASP-03", "FGA03", choice_pool::kNoVideo},
    {Selector::AudioBitrate, "DLG-ABR-01", "FGB01", choice_pool::kAbr01},
    {Selector::AudioBitrate, "DLG-ABR-02", "FGB02", choice_pool::kAbr03},
    {Selector::AudioBitrate, "DLG-ABR-03", "FGB03", choice_pool::kAbr04},
    {Selector::AudioBitrate, "DLG-ABR-04", "FGB04", choice_pool::kAbr02},
    {Selector::AudioBitrate, "DLG-ABR-05", "FGB05", choice_pool::kAbr05},
    {Selector::AudioBitrate, "DLG-ABR-06", "FGB06", choice_pool::kAbr06},
    {Selector::SampleRate, "DLG-ASR-01", "FGS01", choice_pool::kSr01},
    {Selector::SampleRate, "DLG-ASR-02", "FGS02", choice_pool::kSr05},
    {Selector::SampleRate, "DLG-ASR-03", "FGS03", choice_pool::kSr04},
    {Selector::SampleRate, "DLG-ASR-04", "FGS04", choice_pool::kSr06},
    {Selector::SampleRate, "DLG-ASR-05", "FGS05", choice_pool::kSr02},
    {Selector::SampleRate, {}, "FGS06", choice_pool::kSr03},
};

// Works for either id member. With the table as it stands it yields 50 for dialogId and 53 for
// firstGenerationId. Being constexpr over a constexpr table, the count can size the std::array
// that ListsNamedBy returns.
template <std::string_view SharedList::*id>
constexpr std::size_t CountNamed() {
  std::size_t count = 0;
  // (list.*id) reads whichever member the template argument names. An empty view counts as absent,
  // matching the empty dialogId on the three extra rows.
  for (const SharedList& list : kSharedLists) count += (list.*id).empty() ? 0 : 1;
  return count;
}

// The lists one catalog names by `id`, the selectors in `order`.
template <std::string_view SharedList::*id>
constexpr std::array<ChoiceList, CountNamed<id>()> ListsNamedBy(const Selector (&order)[kSelectorCount]) {
  // Value-initialised first so the array is fully defined in constant evaluation. Every slot is
  // then overwritten only if `order` names each selector that has lists once.
  std::array<ChoiceList, CountNamed<id>()> table{};
  std::size_t n = 0;
  // The outer loop over the caller's order and the inner one over the table group the rows by
  // selector, in the caller's order of selectors and the table's order of lists. For example, an
  // order beginning with SampleRate puts DLG-ASR-01 to DLG-ASR-05 in slots 0 to 4 of the dialog's
  // table, skipping the FGS06 row.
  for (const Selector selector : order)
    for (const SharedList& list : kSharedLists)
      if (list.selector == selector && !(list.*id).empty()) table[n++] = {list.*id, list.items};
  // n ends at CountNamed<id>() when each selector with lists appears once in `order`.
  return table;
}

}  // namespace orbanu::unreached
