#pragma once
// The main window as the job list's catalog, preview and view, and as the
// run's view: each port forwards to the window's controller or controls.

#include "jobs/job_list_ports.h"
#include "jobs/run_view.h"

namespace orbanu {

class TForm1;

class WindowJobCatalog : public JobCatalog {
 public:
  explicit WindowJobCatalog(TForm1& form) : form_(form) {}
  NewJobChoice NewJob(const std::string& inputPath) override;
  void ShowJob(const CategoryChoice& format, const SelectorIndexes& positions) override;
  QString OutputExtensionOf(const QString& categoryCode) const override;

 private:
  TForm1& form_;
};

class WindowJobPreview : public JobPreview {
 public:
  explicit WindowJobPreview(TForm1& form) : form_(form) {}
  void SetFile(const QString& path) override;
  void Open() override;
  void Stop() override;
  void ResetSlider() override;

 private:
  TForm1& form_;
};

class WindowJobListView : public JobListView {
 public:
  explicit WindowJobListView(TForm1& form) : form_(form) {}
  QWidget& Window() override;
  QTableView& List() override;
  RenameEdit& Edit() override;
  std::optional<QString> ChooseFile() override;
  QStringList ChooseFiles() override;
  std::optional<QString> ChooseFolder() override;
  void ShowFolderFiles(const QStringList& files) override;
  QString OutputFolder() const override;
  ExistingOutput ExistingOutputMode() const override;
  void SwitchJobGroups(bool on) override;
  void SwitchAddOn() override;
  void ShowPlaceholder(bool shown) override;
  void FocusStart() override;

 private:
  TForm1& form_;
};

class WindowRunView : public RunView {
 public:
  explicit WindowRunView(TForm1& form) : form_(form) {}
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
  QString OutputFolder() const override;
  ExistingOutput ExistingOutputMode() const override;
  void OpenOutputFolder() override;

 private:
  TForm1& form_;
};

}  // namespace orbanu
