#include "catalog_controls/catalog_controller.h"

#include <optional>

#include "catalog/rules/selector_text.h"
#include "catalog_controls/catalog_fill.h"
#include "catalog_controls/catalog_pictures.h"
#include "catalog_controls/selector_fill.h"
#include "job_rows/job_list_model.h"
#include "job_rows/row_format_change.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/paths.h"

namespace orbanu {
namespace {

// The order in which row selection sets the positions back.
constexpr Selector kRestoreOrder[] = {Selector::Resolution, Selector::VideoBitrate,
                                      Selector::AudioBitrate, Selector::Aspect,
                                      Selector::FrameRate, Selector::SampleRate};

}  // namespace

CatalogController::CatalogController(const CatalogControls& controls, JobListModel& jobs, WorkingJob& job,
                                     const CatalogGeneration& catalog)
    : controls_(controls), jobs_(jobs), job_(job), catalog_(catalog) {}

TbsSkinComboBox& CatalogController::SelectorControl(Selector selector) const {
  return orbanu::SelectorControl(controls_, selector);
}

void CatalogController::SetUpControls() {
  TbsSkinImagesMenu& menu = controls_.categoryMenu;
  menu.SetImages(CategoryPictures(catalog_));
  menu.SetColumnsCount(3);
  menu.ClearItems();
  for (const FormatCategory& category : catalog_.categories) {
    menu.AddItem({PathText(category.caption), category.imageIndex});
  }
  QObject::connect(&menu, &TbsSkinImagesMenu::Change, &menu, [this] { CategoryChosen(); });
  controls_.categoryButton.SetSkinImagesMenu(&menu);

  TbsSkinOfficeComboBox& chooser = controls_.formatChooser;
  chooser.SetImages(FormatItemPictures());
  chooser.SetListBoxItemHeight(60);
  HandChooserTo(chooser, [this] { FormatChosen(); });

  for (const Selector s : kAllSelectors) {
    TbsSkinComboBox& selector = SelectorControl(s);
    QObject::connect(&selector, &TbsSkinComboBox::Change, &selector, [this, s] { SelectorChange(s); });
  }
}

void CatalogController::ResetWorkingJob() { job_.Reset(); }

void CatalogController::TakeSelectorTexts() {
  SelectorTexts texts;
  for (const Selector s : kAllSelectors) {
    texts[static_cast<size_t>(s)] = PathBytes(SelectorControl(s).Text());
  }
  JobSettings settings = job_.Settings();
  ApplySelectorTexts(settings.options, texts);
  job_.Assign(std::move(settings));
}

void CatalogController::ShowCategoryFormats() {
  shownCategory_ = controls_.categoryMenu.ItemIndex();
  const FormatCategory* category = FindCategory(catalog_, controls_.categoryMenu.ItemIndex());
  FillFormatChooser(controls_.formatChooser,
                    category ? FindFormatList(catalog_, category->formatListKey) : nullptr,
                    [this] { FormatChosen(); });
}

void CatalogController::PrepareForRow(int row) {
  JobSettings settings = job_.Settings();
  const int key = PrepareJobSettings(settings, catalog_, controls_.categoryMenu.ItemIndex(),
                                     controls_.formatChooser.ItemIndex(),
                                     controls_.outputs.TargetBeside(row, settings.Video_AddFileName));
  job_.Assign(std::move(settings));
  job_.SetFormatKey(key);
}

void CatalogController::PrepareNewJob() {
  // A new job: every row's name is taken, and so is the file being added.
  PrepareForRow(-1);
}

void CatalogController::FillSelectors() {
  // The fill's own changes are no choice of the user's: the chosen format
  // writes the selected row once they are all shown.
  filling_ = true;
  FillSelectorsForKey(catalog_,
                      FormatKeyOf(catalog_, controls_.categoryMenu.ItemIndex(),
                                  controls_.formatChooser.ItemIndex()),
                      SelectorsOf(controls_), job_);
  filling_ = false;
  if (locked_) {
    for (const Selector s : kAllSelectors) SelectorControl(s).setEnabled(false);
  }
}

void CatalogController::SetOptionsLocked(bool locked) { locked_ = locked; }

void CatalogController::CategoryChosen() {
  // A run holds its jobs as they were started: the menu goes back to the
  // category shown.
  if (locked_) {
    controls_.categoryMenu.SetItemIndex(shownCategory_);
    controls_.categoryButton.update();
    return;
  }
  ShowCategoryFormats();
}

void CatalogController::FormatChosen() {
  FillSelectors();
  // A job being shown gets its own positions next; its row stays as it is.
  if (showingJob_) return;
  const int row = jobs_.SelectedRow();
  if (row < 0) return;

  const JobRow before = jobs_.Row(row);
  const JobSettings jobBefore = job_.Settings();
  // The job takes the format's defaults with the values its selectors now
  // show, as an add under this format makes it.
  PrepareForRow(row);
  TakeSelectorTexts();
  const std::string ext = OutputExtensionFromCaption(PathBytes(controls_.formatChooser.Text()));
  if (const std::optional<QString> problem = ChangeRowFormat(jobs_, row, controls_.outputs, job_.Settings(), ext)) {
    // No free name for the new format: the row keeps its format, and the
    // controls show it again as a selection of the row does.
    job_.Assign(jobBefore);
    ShowJob(before.format.categoryMenuIndex, before.format.formatIndex, before.positions);
    emit Problem(*problem);
    FocusJobList();
    return;
  }
  jobs_.SetFormat(row, CurrentFormat());
  WriteShownPositions();
  // A job changed after a run is one still to convert: its row no longer
  // claims the file the run made under the old format and name.
  if (jobs_.Row(row) != before) jobs_.ClearRunTexts(row);
  FocusJobList();
}

void CatalogController::WriteShownPositions() {
  // A selector whose text the refill left as it was fired no handler, so
  // the row's code may still hold its position in the list before; the
  // next selection would restore the item at that position.
  const int row = jobs_.SelectedRow();
  if (row >= 0) jobs_.SetPositions(row, CurrentSelectorIndexes());
}

void CatalogController::SelectorChange(Selector selector) {
  if (filling_ || showingJob_) return;
  const int row = jobs_.SelectedRow();
  if (row < 0) return;
  const TbsSkinComboBox& box = SelectorControl(selector);
  SelectorIndexes positions = jobs_.Row(row).positions;
  positions[static_cast<size_t>(selector)] = box.ItemIndex();
  jobs_.SetPositions(row, positions);
  TOutputOptions options = jobs_.Row(row).options;
  ApplySelectorText(options, selector, PathBytes(box.Text()));
  jobs_.SetOptions(row, options);
  FocusJobList();
}

void CatalogController::FocusJobList() {
  if (!showingJob_) emit JobListFocusWanted();
}

JobSettings CatalogController::NewJobSettings(const std::string& inputPath) {
  job_.SetInputFile(inputPath);
  PrepareNewJob();
  TakeSelectorTexts();
  return job_.Settings();
}

void CatalogController::ShowJob(int categoryMenuIndex, int formatIndex, const SelectorIndexes& indexes) {
  showingJob_ = true;
  RestoreFormat(categoryMenuIndex, formatIndex);
  RestoreSelectorIndexes(indexes);
  showingJob_ = false;
}

void CatalogController::RestoreFormat(int categoryMenuIndex, int formatIndex) {
  const bool showing = showingJob_;
  showingJob_ = true;
  controls_.categoryMenu.SetItemIndex(categoryMenuIndex);
  ShowCategoryFormats();
  controls_.categoryButton.update();
  controls_.formatChooser.SetItemIndex(formatIndex);
  showingJob_ = showing;
}

void CatalogController::RestoreSelectorIndexes(const SelectorIndexes& indexes) {
  const bool showing = showingJob_;
  showingJob_ = true;
  for (const Selector s : kRestoreOrder) {
    SelectorControl(s).SetItemIndex(indexes[static_cast<size_t>(s)]);
  }
  showingJob_ = showing;
}

QString CatalogController::OutputExtensionOf(const CategoryChoice& format) const {
  const FormatCategory* category = FindCategory(catalog_, format.categoryMenuIndex);
  const FormatList* list = category ? FindFormatList(catalog_, category->formatListKey) : nullptr;
  if (!list || format.formatIndex < 0 || static_cast<size_t>(format.formatIndex) >= list->formats.size()) return {};
  return PathText(OutputExtensionFromCaption(list->formats[static_cast<size_t>(format.formatIndex)].caption));
}

CategoryChoice CatalogController::CurrentFormat() const {
  return {controls_.categoryMenu.ItemIndex(), controls_.formatChooser.ItemIndex()};
}

SelectorIndexes CatalogController::CurrentSelectorIndexes() const {
  SelectorIndexes indexes{};
  for (const Selector s : kAllSelectors) {
    indexes[static_cast<size_t>(s)] = SelectorControl(s).ItemIndex();
  }
  return indexes;
}

}  // namespace orbanu
