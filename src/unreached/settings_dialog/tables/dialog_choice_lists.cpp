#include "unreached/settings_dialog/tables/dialog_catalog_parts.h"

#include "unreached/shared_lists.h"

namespace orbanu::dialog {
namespace {

// The Settings dialog's list ids ("DLG-RES-01", ...), its selectors in the
// order of its labels: the aspect mode comes last.
constexpr Selector kOrder[kSelectorCount] = {Selector::Resolution,   Selector::VideoBitrate, Selector::FrameRate,
                                             Selector::AudioBitrate, Selector::SampleRate,   Selector::Aspect};
constexpr auto kChoiceLists = unreached::ListsNamedBy<&unreached::SharedList::dialogId>(kOrder);

}  // namespace

std::span<const ChoiceList> ChoiceLists() { return kChoiceLists; }

}  // namespace orbanu::dialog
