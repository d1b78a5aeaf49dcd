#pragma once
// The main window as the job list's catalog and as the run's view: each port is handed the controllers,
// controls and dialogs it works on when the window plugs its controllers in.

#include <QString>
#include <QStringList>

#include <vector>

class QTableView;

#include "app/control_groups.h"
#include "jobs/job_list_ports.h"
#include "jobs/run_view.h"

namespace orbanu {

class CatalogController;
class DesktopServices;
class FolderDialog;
class JobListModel;
class OutputNameDelegate;
class TbsSkinButton;
class TbsSkinComboBox;
class TbsSkinStatusPanel;
class OutputPlace;
struct OpenFileRequest;

class WindowJobCatalog : public JobCatalog {
 public:
  explicit WindowJobCatalog(CatalogController& catalog) : catalog_(catalog) {}
  NewJobChoice NewJob(const std::string& inputPath) override;
  void ShowJob(const CategoryChoice& format, const SelectorIndexes& positions) override;
  QString OutputExtensionOf(const QString& categoryCode) const override;

 private:
  CatalogController& catalog_;
};

// What the run's view works on.
struct RunViewParts {
  QWidget& window;
  ControlGroups& groups;
  std::vector<QWidget*> options;  // the controls a run locks, in their order
  CatalogController& catalog;     // locks its category menu with them
  TbsSkinButton& pause;           // bsSkinButton11
  TbsSkinButton& resume;          // bsSkinButton12
  TbsSkinStatusPanel& status;
  TbsSkinComboBox& afterRun;      // "转换完成后："
  TbsSkinComboBox& threadCount;   // "同时转换的文件数："
  TbsSkinComboBox& priority;      // "CPU利用方式："
  const bool& threadMode;         // chkThreadMode
  DesktopServices& desktop;
  const OutputPlace& outputs;     // the folder opened after the run
};

class WindowRunView : public RunView {
 public:
  explicit WindowRunView(const RunViewParts& parts) : p_(parts) {}
  QWidget* BoxParent() override;
  void SwitchGroup(ControlGroup group, bool on) override;
  void SwitchGroupKeepingSpeedButton(ControlGroup group, bool on) override;
  void SetOptionsUnlocked(bool unlocked) override;
  void ShowPauseButton(bool pauseInView) override;
  void ShowStatus(const QString& text) override;
  int AfterRunIndex() const override;
  QString ThreadCountText() const override;
  int PriorityIndex() const override;
  bool ThreadMode() const override;
  void OpenOutputFolder() override;

 private:
  RunViewParts p_;
};

}  // namespace orbanu
