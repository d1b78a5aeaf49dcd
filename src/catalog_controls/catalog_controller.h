#pragma once
// The main window's output format catalog at work: the category menu and
// its drop-down button, the format chooser, the six parameter selectors and
// their change handlers, which move the selected job row along with them.
// A job's settings come from its add, a format change (the format's
// defaults with the values its selectors then show) and the user's picks
// in the selectors; showing a job only puts them on the controls.
// The settings tabs own the controls and build one controller over them,
// the job rows and the working job.

#include <QObject>
#include <QString>

#include <array>

#include "catalog/tables/catalog_types.h"
#include "catalog/tables/job_settings.h"
#include "catalog/rules/working_job.h"
#include "catalog/rules/format_codes.h"
#include "catalog/rules/job_defaults.h"
#include "catalog/rules/output_name.h"
#include "job_rows/output_place.h"

namespace orbanu {

class JobListModel;
class TbsSkinComboBox;
class TbsSkinImagesMenu;
class TbsSkinMenuSpeedButton;
class TbsSkinOfficeComboBox;

// The controls and services of the main window that the catalog uses.
struct CatalogControls {
  TbsSkinImagesMenu& categoryMenu;
  TbsSkinMenuSpeedButton& categoryButton;  // opens the category menu
  TbsSkinOfficeComboBox& formatChooser;
  TbsSkinComboBox& resolution;
  TbsSkinComboBox& videoBitrate;
  TbsSkinComboBox& audioBitrate;
  TbsSkinComboBox& aspect;
  TbsSkinComboBox& frameRate;
  TbsSkinComboBox& sampleRate;
  const OutputPlace& outputs;  // folder, mode and the rows' claims
};

class CatalogController : public QObject {
  Q_OBJECT

 public:
  CatalogController(const CatalogControls& controls, JobListModel& jobs, WorkingJob& job,
                    const CatalogGeneration& catalog = CurrentCatalog());
  CatalogController(const CatalogController&) = delete;
  CatalogController& operator=(const CatalogController&) = delete;

  // Items and pictures of the category menu and the chooser, the menu on its
  // button, and the change handlers on the controls. Fires nothing.
  void SetUpControls();

  // Every working field but the input file back to its initial value.
  void ResetWorkingJob();
  // The six selectors' texts into the working job.
  void TakeSelectorTexts();
  // The chosen category's formats into the chooser, format 0 selected
  // (`Button30Click`).
  void ShowCategoryFormats();
  // The chosen format's defaults and the output path for the input file
  // into the working job, as the add runs it; writes no row.
  void PrepareNewJob();
  // The six selectors filled for the chosen format (`Button33Click`).
  void FillSelectors();

  // The controls' changes: a category picked in the menu, a format in the
  // chooser (both also moving the selected row along), a selector's item.
  // While a run locks the options a category choice changes nothing.
  void CategoryChosen();
  void FormatChosen();
  void SelectorChange(Selector selector);

  // The settings of a new job for `inputPath` under the format and the
  // selector texts shown, with its output path (every row's name and the
  // file itself are taken); they also become the working job. Writes
  // no row.
  JobSettings NewJobSettings(const std::string& inputPath);

  // A selected job back on the controls: RestoreFormat, then
  // RestoreSelectorIndexes. Writes no row. The focus stays where it is, so
  // nothing that a focus change would end (an open rename) ends here.
  void ShowJob(int categoryMenuIndex, int formatIndex, const SelectorIndexes& indexes);

  // Row selection: the row's category and format back on the controls
  // (menu index written without an event, chooser refilled, button
  // repainted, the row's format selected), writing no row.
  void RestoreFormat(int categoryMenuIndex, int formatIndex);
  // Row selection: the six positions, in the order resolution, video
  // bitrate, audio bitrate, aspect, frame rate, sample rate; writes no row.
  void RestoreSelectorIndexes(const SelectorIndexes& indexes);

  // A run locks the options (true) and unlocks them: while locked a fill
  // leaves the six selectors disabled and a category choice is undone.
  void SetOptionsLocked(bool locked);

  // What an add records of the controls.
  CategoryChoice CurrentFormat() const;
  SelectorIndexes CurrentSelectorIndexes() const;
  TbsSkinComboBox& SelectorControl(Selector selector) const;
  // The output extension of a format (as the chooser's caption gives it),
  // empty when the catalog has no such format.
  QString OutputExtensionOf(const CategoryChoice& format) const;

 signals:
  // A pick in a selector made while no job is being shown: the job list
  // takes the focus, which ends an in-place rename.
  void JobListFocusWanted();
  // A problem to show the user: a format change that found no free output
  // name for the selected row.
  void Problem(const QString& text);

 private:
  // Reset, the chosen format's defaults and the output path for the input
  // file, the names beside `row` taken (-1: every row's), into the working job.
  void PrepareForRow(int row);
  // The selected row's option index code from the positions shown.
  void WriteShownPositions();
  void FocusJobList();

  CatalogControls controls_;
  JobListModel& jobs_;
  WorkingJob& job_;
  const CatalogGeneration& catalog_;
  int shownCategory_ = -1;    // the menu index whose formats the chooser holds
  bool showingJob_ = false;   // a job goes on the controls: no writes, no focus
  bool filling_ = false;      // the selectors are refilled: no handler writes
  bool locked_ = false;       // a run locks the options
};

}  // namespace orbanu
