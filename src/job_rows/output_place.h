#pragma once
// Where the outputs of the job list go: the output folder, what happens to
// an output file that exists already, and the names the list's rows claim.
// The main window keeps it in step with its controls; the catalogs, the job
// list and the run read all three from here. The Settings dialog reads the
// folder and the claims only: whether it numbers an existing name follows
// the Options dialog's "直接覆盖输出文件", not the mode.

#include <QString>

#include <string>
#include <utility>

#include "catalog/rules/job_defaults.h"
#include "catalog/rules/output_name.h"
#include "job_rows/name_claims.h"

namespace orbanu {

class JobListModel;

class OutputPlace {
 public:
  explicit OutputPlace(const JobListModel& jobs, QString folder = {}) : jobs_(jobs), folder_(std::move(folder)) {}

  const QString& Folder() const { return folder_; }
  void SetFolder(const QString& folder) { folder_ = folder; }
  // "输出文件存在时："
  ExistingOutput Mode() const { return mode_; }
  void SetMode(ExistingOutput mode) { mode_ = mode; }

  NameClaims ClaimsBeside(int row) const { return ClaimsBesideRow(jobs_, row); }
  // The folder, the mode and the claims beside `row` for a job whose own
  // input file is `inputPath` (UTF-8 bytes).
  OutputTarget TargetBeside(int row, std::string inputPath) const;

 private:
  const JobListModel& jobs_;
  QString folder_;
  ExistingOutput mode_ = ExistingOutput::Rename;
};

}  // namespace orbanu
