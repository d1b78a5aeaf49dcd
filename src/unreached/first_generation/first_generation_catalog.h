#pragma once
// The main window's first-generation catalog at work: its category chooser,
// which lies outside the window, and the three procedures that fill the
// format chooser, apply a format's job defaults and fill the six selectors
// from its profile. It acts on the same controls, job list and working job
// as the current catalog. No control of the window reaches it.

#include <QObject>
#include <QString>

#include "catalog/tables/catalog_types.h"
#include "catalog/rules/working_job.h"
#include "catalog_controls/catalog_controller.h"

namespace orbanu {

class JobListModel;
class TbsSkinOfficeComboBox;

class FirstGenerationCatalog : public QObject {
  Q_OBJECT

 public:
  // `categoryChooser` is bsSkinOfficeComboBox2.
  FirstGenerationCatalog(const CatalogControls& controls, TbsSkinOfficeComboBox& categoryChooser,
                         JobListModel& jobs, WorkingJob& job);
  FirstGenerationCatalog(const FirstGenerationCatalog&) = delete;
  FirstGenerationCatalog& operator=(const FirstGenerationCatalog&) = delete;

  // The 17 categories with their pictures, category 0 chosen. The run lock
  // and unlock switch the chooser with the other option controls.
  void SetUpCategoryChooser();

  // The chosen category's formats into the format chooser, whose
  // selections then go to this catalog (`Button2Click`).
  void ShowCategoryFormats();
  // Reset, the format's job defaults with the output name and, with a row
  // selected, the row's format columns and name (`Button5Click`).
  void ApplyChosenFormat();
  // The six selectors from the format's profile (`Button18Click`).
  void FillSelectors();

  // A format chosen in a chooser this catalog filled.
  void FormatChosen();

  // (category index + 1) * 100 + format index, from the two choosers.
  int CurrentKey() const;

 signals:
  // A problem to show the user.
  void Problem(const QString& text);
  // A format chosen for the selected row: the job list takes the focus,
  // which ends an in-place rename.
  void JobListFocusWanted();

 private:
  CatalogControls controls_;
  TbsSkinOfficeComboBox& categoryChooser_;
  JobListModel& jobs_;
  WorkingJob& job_;
};

}  // namespace orbanu
