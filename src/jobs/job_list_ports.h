#pragma once
// What the job list reaches besides its rows, as three narrow ports that the
// main window's panes implement (tests pass small fakes): the catalog, which
// gives the settings of a new job as a value and shows a job's choice on its
// controls; the preview; and the list's own controls and dialogs. None of
// them calls back into the job list.

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

#include "catalog/tables/job_settings.h"
#include "catalog/rules/format_codes.h"

class QWidget;

namespace orbanu {

// A new job as the catalog's controls stand: its settings with the output
// path, and the format and selector positions shown.
struct NewJobChoice {
  JobSettings settings;
  CategoryChoice format;
  SelectorIndexes positions{};
};

class JobCatalog {
 public:
  virtual ~JobCatalog() = default;
  // The settings of a new job for the file at `inputPath` (UTF-8 bytes) under
  // the format and selector values shown; every row's output name and the
  // file itself are taken.
  virtual NewJobChoice NewJob(const std::string& inputPath) = 0;
  // A job's format and selector positions back on the controls; writes no row.
  virtual void ShowJob(const CategoryChoice& format, const SelectorIndexes& positions) = 0;
  // The output extension of a format; empty for none.
  virtual QString OutputExtensionOf(const CategoryChoice& format) const = 0;
};

class JobPreview {
 public:
  virtual ~JobPreview() = default;
  // The file the preview opens next; opens nothing.
  virtual void SetFile(const QString& path) = 0;
  // Opens that file, paused on its first picture.
  virtual void Open() = 0;
  // Stops the player, waiting for it.
  virtual void Stop() = 0;
  // The position slider back to the start.
  virtual void ResetSlider() = 0;
};

class JobListView {
 public:
  virtual ~JobListView() = default;
  virtual QWidget* BoxParent() = 0;
  virtual void FocusList() = 0;  // the focus to the job list
  // The rename edit `edt` over row `row`'s output name, with the focus.
  virtual void EditOutputName(int row) = 0;
  // The add dialogs: one file, several files, a folder.
  virtual std::optional<QString> ChooseFile() = 0;
  virtual QStringList ChooseFiles() = 0;
  virtual std::optional<QString> ChooseFolder() = 0;
  // The chosen folder's files as the add takes them (`ListBox1`).
  virtual void ShowFolderFiles(const QStringList& files) = 0;
  // Delete, Rename, Clear and Start together; Add on.
  virtual void SwitchJobGroups(bool on) = 0;
  virtual void SwitchAddOn() = 0;
  virtual void ShowPlaceholder(bool shown) = 0;  // `bsSkinPanel5`
  virtual void FocusStart() = 0;                 // `btnStart`
};

// The three ports together; all outlive the job list.
struct JobListPorts {
  JobCatalog& catalog;
  JobPreview& preview;
  JobListView& view;
};

}  // namespace orbanu
