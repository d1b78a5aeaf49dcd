#pragma once
// The "根据combox添加预设选项" procedure shared by the catalogs of every
// generation: the six parameter selectors filled from a format's profile.

#include <array>

#include "catalog/tables/catalog_types.h"
#include "catalog/rules/working_job.h"

namespace orbanu {

class TbsSkinComboBox;

// The six selectors, indexed by Selector.
using SelectorControls = std::array<TbsSkinComboBox*, kSelectorCount>;

// Clears and enables the six selectors, chooses format `key` in the
// working job, then fills each selector with its list and
// default item (aspect mode last) and locks the four video selectors of an
// audio-only format. A key without a profile leaves them empty and enabled.
// Returns the profile, or nullptr.
const ChoiceProfile* FillSelectorsForKey(const CatalogGeneration& catalog, int key,
                                         const SelectorControls& selectors,
                                         WorkingJob& job);

}  // namespace orbanu
