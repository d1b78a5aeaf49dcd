#pragma once
// The job list pane: the job list with its rows, the buttons under it,
// the rename edit over its output names, the placeholder that covers it
// while it is empty, and the add dialogs. It is the job list's view.

#include <QFrame>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "jobs/job_list_ports.h"
#include "jobs/output_name_delegate.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/folder_dialog.h"

class QLabel;
class QTableView;

namespace orbanu {

class ControlGroups;
class JobListModel;
class StatusHints;
class TbsSkinButton;

class JobListPane : public QFrame, public JobListView {
  Q_OBJECT
 public:
  // `groups` switches the list's buttons, and the add and start buttons
  // that the pane reaches through them.
  JobListPane(DesktopServices& desktop, ControlGroups& groups, QWidget* window);

  JobListModel& Rows() { return *rows_; }
  const JobListModel& Rows() const { return *rows_; }
  QTableView& List() { return *list_; }

  // The list's buttons are bound and hinted from the command table.
  void ShowHints(StatusHints& hints);

  // The rename edit over the rows' output names.
  OutputNameDelegate& OutputNames() { return *outputNames_; }

  // The add dialogs' lasting state and the files the last folder add took.
  void SetOpenDialogFilters();
  OpenFileRequest& OneFileRequest() { return oneFileRequest_; }
  OpenFileRequest& FilesRequest() { return filesRequest_; }
  FolderDialog& FolderRequest() { return folderDialog_; }
  const QStringList& FolderFiles() const { return folderFiles_; }

  // JobListView
  QWidget* BoxParent() override { return window(); }
  void FocusList() override;
  void EditOutputName(int row) override { outputNames_->Open(row); }
  std::optional<QString> ChooseFile() override;
  QStringList ChooseFiles() override;
  std::optional<QString> ChooseFolder() override;
  void ShowFolderFiles(const QStringList& files) override { folderFiles_ = files; }
  void SwitchJobGroups(bool on) override;
  void SwitchAddOn() override;
  void ShowPlaceholder(bool shown) override;
  void FocusStart() override;

 signals:
  void ListClicked();
  void ListDoubleClicked();
  // The rename edit ends with a name typed for row `row`.
  void OutputNameOffered(int row, const QString& typed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildList();
  void BuildButtons();
  void BuildPlaceholder(QWidget* window);
  // Takes the pane's controls out of the focus chain while the placeholder
  // covers them, and gives them back their own focus policies after.
  void Cover(bool covered);

  DesktopServices& desktop_;
  ControlGroups& groups_;
  JobListModel* rows_ = nullptr;
  QTableView* list_ = nullptr;
  TbsSkinButton* removeButton_ = nullptr;
  TbsSkinButton* clearButton_ = nullptr;
  TbsSkinButton* moveDownButton_ = nullptr;
  TbsSkinButton* moveUpButton_ = nullptr;
  TbsSkinButton* renameButton_ = nullptr;
  TbsSkinButton* hiddenRenameButton_ = nullptr;  // never shown; shares the rename menu item
  QFrame* placeholder_ = nullptr;                // on the window
  QLabel* placeholderPicture_ = nullptr;
  QList<QPair<QPointer<QWidget>, Qt::FocusPolicy>> coveredFocus_;
  OutputNameDelegate* outputNames_ = nullptr;  // the rename edit `edt`
  OpenFileRequest oneFileRequest_;
  OpenFileRequest filesRequest_;
  FolderDialog folderDialog_;
  QStringList folderFiles_;
};

}  // namespace orbanu
