/*
 * Stands in for the job list's catalog, preview and view ports, so a test can read back from one
 * QStringList it owns which port calls the job list made and in what order. Each fake holds that
 * list by reference, so the list must outlive every fake built on it. Calls that only answer or
 * act, such as BoxParent, FocusList, OutputExtensionOf and the choosers, add no line.
 */
#pragma once
// Small fakes of the job list's ports: each call is recorded as a line in
// one shared list, in the order the job list made them.

#include <QStringList>
#include <QTableView>
#include <QWidget>

#include "jobs/job_list_ports.h"

namespace orbanu::testing {

class FakeJobCatalog : public JobCatalog {
 public:
  explicit FakeJobCatalog(QStringList& calls) : calls_(calls) {}
  // Answers with a copy of `next` whose Video_AddFileName is the requested input, so a test sets
  // the other fields once and each job still carries its own path.
  NewJobChoice NewJob(const std::string& inputPath) override {
    calls_ << "NewJob " + QString::fromStdString(inputPath);
    NewJobChoice job = next;
    job.settings.Video_AddFileName = inputPath;
    return job;
  }
  void ShowJob(const CategoryChoice& format, const SelectorIndexes& positions) override {
    // The line holds the category menu index, the format index and the code of the selector
    // positions, so a restore is checked against one string.
    calls_ << QStringLiteral("ShowJob %1 %2 %3")
                  .arg(format.categoryMenuIndex)
                  .arg(format.formatIndex)
                  .arg(QString::fromStdString(OptionIndexCode(positions)));
  }
  // Gives `extension` for any category, so outputs end in .mp4 unless a test changes it.
  QString OutputExtensionOf(const CategoryChoice&) const override { return extension; }

  NewJobChoice next;  // what NewJob answers
  QString extension = QStringLiteral(".mp4");

 private:
  QStringList& calls_;
};

class FakeJobPreview : public JobPreview {
 public:
  explicit FakeJobPreview(QStringList& calls) : calls_(calls) {}
  void SetFile(const QString& path) override { calls_ << "SetFile " + path; }
  void Open() override { calls_ << "Open"; }
  void Stop() override { calls_ << "Stop"; }
  void ResetSlider() override { calls_ << "ResetSlider"; }

 private:
  QStringList& calls_;
};

class FakeJobListView : public JobListView {
 public:
  FakeJobListView(QStringList& calls, QTableView& list) : calls_(calls), list_(list) {}
  // Boxes get a parent widget the fake owns and never shows.
  QWidget* BoxParent() override { return &window_; }
  // Moves real Qt focus to the table and records nothing.
  void FocusList() override { list_.setFocus(); }
  void EditOutputName(int row) override { calls_ << QStringLiteral("EditOutputName %1").arg(row); }
  // The choosers answer as if cancelled: no file, no files, no folder.
  std::optional<QString> ChooseFile() override { return std::nullopt; }
  QStringList ChooseFiles() override { return {}; }
  std::optional<QString> ChooseFolder() override { return std::nullopt; }
  void ShowFolderFiles(const QStringList&) override {}
  void SwitchJobGroups(bool on) override { calls_ << QStringLiteral("SwitchJobGroups %1").arg(on); }
  void SwitchAddOn() override { calls_ << "SwitchAddOn"; }
  void ShowPlaceholder(bool shown) override { calls_ << QStringLiteral("ShowPlaceholder %1").arg(shown); }
  void FocusStart() override { calls_ << "FocusStart"; }

 private:
  QStringList& calls_;
  QTableView& list_;
  QWidget window_;
};

}  // namespace orbanu::testing
