#include "catalog_controls/selector_fill.h"

#include <QString>

#include "platform/controls/skin_combo_box.h"

namespace orbanu {
namespace {

// The order in which the selectors are cleared and enabled.
constexpr Selector kClearOrder[] = {Selector::Resolution, Selector::VideoBitrate, Selector::AudioBitrate,
                                    Selector::Aspect,     Selector::FrameRate,    Selector::SampleRate};

// The order in which a fill completes the selectors, and so the order of
// their change handlers: the aspect mode comes last.
constexpr Selector kFillOrder[] = {Selector::Resolution, Selector::VideoBitrate,
                                   Selector::FrameRate, Selector::AudioBitrate,
                                   Selector::SampleRate, Selector::Aspect};

constexpr Selector kVideoSelectors[] = {Selector::Resolution, Selector::VideoBitrate,
                                        Selector::Aspect, Selector::FrameRate};

TbsSkinComboBox& Box(const SelectorControls& selectors, Selector s) {
  return *selectors[static_cast<size_t>(s)];
}

}  // namespace

const ChoiceProfile* FillSelectorsForKey(const CatalogGeneration& catalog, int key,
                                         const SelectorControls& selectors,
                                         WorkingJob& job) {
  for (const Selector s : kClearOrder) Box(selectors, s).ClearItems();
  for (const Selector s : kClearOrder) Box(selectors, s).setEnabled(true);

  job.ChooseFormat(key);
  const ChoiceProfile* profile = FindChoiceProfile(catalog, key);
  if (!profile) return nullptr;

  // Each selector is complete, items and default, before the next is filled;
  // its change handler runs right then if its shown text changes.
  for (const Selector s : kFillOrder) {
    const ChoiceRef& choice = profile->choice(s);
    TbsSkinComboBox& box = Box(selectors, s);
    if (const ChoiceList* list = FindChoiceList(catalog, choice.listId)) {
      for (const std::string_view item : list->items) {
        box.AddItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
      }
    }
    box.SetItemIndex(choice.defaultIndex);
  }
  if (profile->audioOnly) {
    for (const Selector s : kVideoSelectors) Box(selectors, s).setEnabled(false);
  }
  return profile;
}

}  // namespace orbanu
