#pragma once
// The steps that every catalog generation of the main window takes on the
// same controls: filling the format chooser and reaching the six parameter
// selectors. The job-row side of a format change is the job rows'
// ChangeRowFormat.


#include <functional>
#include <string>

#include "catalog/tables/catalog_types.h"
#include "catalog/rules/job_defaults.h"
#include "catalog_controls/catalog_controller.h"
#include "catalog_controls/selector_fill.h"

namespace orbanu {

class TbsSkinComboBox;
class TbsSkinOfficeComboBox;

TbsSkinComboBox& SelectorControl(const CatalogControls& controls, Selector selector);

// What a fill that leaves the chooser empty does with item 0.
enum class EmptyFill {
  StillSelectFirst,  // the assignment still fires the chooser's handlers
  SelectNothing,     // nothing is selected and no handler runs
};

// Two catalogs work on one format chooser: its change goes to the one that
// filled it last, to `onChange` alone from now on.
void HandChooserTo(TbsSkinOfficeComboBox& chooser, std::function<void()> onChange);

// Replaces the chooser's items with the list's formats (none for no list)
// and, when onChange is given, hands the chooser to it (HandChooserTo).
// Then selects the first format.
void FillFormatChooser(TbsSkinOfficeComboBox& chooser, const FormatList* list,
                       std::function<void()> onChange = {},
                       EmptyFill empty = EmptyFill::StillSelectFirst);

// The six selectors of the controls, for FillSelectorsForKey.
SelectorControls SelectorsOf(const CatalogControls& controls);

}  // namespace orbanu
