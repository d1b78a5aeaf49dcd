/*
 * Runs the first-generation catalog on the shared controls. SetUpCategoryChooser fills the
 * category chooser from FirstGenerationTables, and ShowCategoryFormats fills the format chooser
 * for the chosen category. A choice in that chooser then comes back to FormatChosen. Every table
 * lookup uses the key from CurrentKey, so the indexes of both choosers decide which format's
 * selectors and defaults apply. Failures reach the user only through the Problem signal.
 */
#include "unreached/first_generation/first_generation_catalog.h"

#include <optional>
#include <string>

#include "catalog/rules/format_codes.h"
#include "catalog/rules/job_defaults.h"
#include "catalog/rules/output_name.h"
#include "catalog_controls/catalog_fill.h"
#include "catalog_controls/catalog_pictures.h"
#include "unreached/first_generation/tables/first_generation_tables.h"
#include "job_rows/job_list_model.h"
#include "job_rows/row_format_change.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/paths.h"

namespace orbanu {
namespace {

const CatalogGeneration& Tables() { return FirstGenerationTables(); }

}  // namespace

FirstGenerationCatalog::FirstGenerationCatalog(const CatalogControls& controls,
                                               TbsSkinOfficeComboBox& categoryChooser,
                                               JobListModel& jobs, WorkingJob& job)
    : controls_(controls), categoryChooser_(categoryChooser), jobs_(jobs), job_(job) {}

void FirstGenerationCatalog::SetUpCategoryChooser() {
  // The pictures come from the same tables as the captions, so each item's ImageIndex points into
  // them; category 12 uses picture 15.
  categoryChooser_.SetImages(CategoryPictures(Tables()));
  categoryChooser_.SetListBoxItemHeight(50);
  categoryChooser_.setMaxVisibleItems(4);
  categoryChooser_.ClearItems();
  for (const FormatCategory& category : Tables().categories) {
    TbsSkinOfficeItem item;
    item.Caption = PathText(category.caption);
    item.ImageIndex = category.imageIndex;
    categoryChooser_.AddItem(item);
  }
  categoryChooser_.SetItemIndex(0);
}

int FirstGenerationCatalog::CurrentKey() const {
  // Category 3 with format 2 chosen gives (3 + 1) * 100 + 2 = 402.
  return FormatKey(categoryChooser_.ItemIndex(), controls_.formatChooser.ItemIndex());
}

void FirstGenerationCatalog::ShowCategoryFormats() {
  // When no category matches this index, a null list goes to FillFormatChooser, and SelectNothing
  // governs how the chooser is left empty.
  const FormatCategory* category = FindCategory(Tables(), categoryChooser_.ItemIndex());
  FillFormatChooser(controls_.formatChooser,
                    category ? FindFormatList(Tables(), category->formatListKey) : nullptr,
                    [this] { FormatChosen(); }, EmptyFill::SelectNothing);
}

void FirstGenerationCatalog::ApplyChosenFormat() {
  const int row = jobs_.SelectedRow();
  const int key = CurrentKey();
  // The target is taken before SetFormatKey and the reset, from the output name the settings held
  // until now.
  const OutputTarget target = controls_.outputs.TargetBeside(row, job_.Settings().Video_AddFileName);

  job_.SetFormatKey(key);
  JobSettings settings = job_.Settings();
  // Works on a copy that is assigned back in one step. A false result means no free output name
  // was found.
  const bool named = PrepareJobSettingsForKey(settings, Tables(), key, target);
  job_.Assign(std::move(settings));
  const FormatDefaults* defaults = FindFormatDefaults(Tables(), key);
  if (!named) {
    emit Problem(NoFreeNameMessage(ReplaceExtension(FileNamePart(job_.Settings().Video_AddFileName),
                                               defaults ? defaults->outputExt : "")));
    return;
  }
  // A key without an entry has no format to give a row.
  if (!defaults || row < 0) return;

  // The row's name follows its new container; with no free name the row
  // keeps everything it had.
  if (const std::optional<QString> problem =
          ChangeRowFormat(jobs_, row, controls_.outputs, job_.Settings(), defaults->outputExt)) {
    emit Problem(*problem);
  }
}

void FirstGenerationCatalog::FillSelectors() {
  FillSelectorsForKey(Tables(), CurrentKey(), SelectorsOf(controls_), job_);
}

void FirstGenerationCatalog::FormatChosen() {
  FillSelectors();
  // The selectors are refilled even with no row selected. Only the defaults and the row change
  // wait for a selection.
  if (!jobs_.HasSelection()) return;
  ApplyChosenFormat();
  emit JobListFocusWanted();
}

}  // namespace orbanu
