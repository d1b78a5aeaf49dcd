#pragma once
// What the job list reaches of the main window besides its rows: dialogs,
// the catalog's surface, the control groups, the placeholder, focus and the
// preview. Every hook may be empty (a test without a window); an empty hook
// does nothing.

#include <QString>
#include <QStringList>

#include <functional>

#include "catalog/job_settings.h"
#include "catalog/rules/format_codes.h"
#include "catalog/rules/output_name.h"

class QTableView;
class QWidget;

namespace orbanu {

class FolderDialog;
class RenameEdit;
struct OpenFileRequest;

struct JobListSurface {
  QWidget* window = nullptr;              // parent of dialogs and boxes
  QTableView* view = nullptr;             // `lvFiles`
  RenameEdit* edt = nullptr;              // the rename edit
  OpenFileRequest* openDialog1 = nullptr;  // one file
  OpenFileRequest* openDialog2 = nullptr;  // several files
  FolderDialog* folderDialog = nullptr;    // `bsSkinSelectDirectoryDialog1`
  QStringList* listBox1 = nullptr;         // the folder's files
  JobSettings* settings = nullptr;         // the "Video_" fields

  // The catalog: JobSettings of the chosen format for Video_AddFileName
  // (`Button32Click`, then `Button13Click`), the codes the controls stand
  // on, the restore of a row's format and positions, the output extension
  // of the format a category code names, the output folder and what an
  // existing output file gets ("直接覆盖" or "自动重命名").
  std::function<void()> prepareJob;
  std::function<int()> categoryCode;
  std::function<SelectorIndexes()> selectorIndexes;
  std::function<void(int categoryMenuIndex, int formatIndex)> restoreFormat;
  std::function<void(const SelectorIndexes&)> restoreSelectors;
  std::function<QString(const QString& categoryCode)> formatExtension;
  std::function<QString()> outputFolder;
  std::function<ExistingOutput()> existingOutput;

  // Groups: Delete, Rename, Clear and Start together; Add.
  std::function<void(bool on)> switchJobGroups;
  std::function<void()> switchAddOn;
  std::function<void(bool shown)> showPlaceholder;  // `bsSkinPanel5`
  std::function<void()> focusStart;                 // `btnStart`

  // The preview: the file it shows, opening it (`Button31Click`), stopping
  // the player (waiting) and the position slider back to 0.
  std::function<void(const QString& path)> setPreviewFile;
  std::function<void()> openPreview;
  std::function<void()> stopPlayer;
  std::function<void()> resetSlider;
};

}  // namespace orbanu
