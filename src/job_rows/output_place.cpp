#include "job_rows/output_place.h"

#include "job_rows/job_list_model.h"
#include "platform/base/file_name_bytes.h"

namespace orbanu {
namespace {

std::string Bytes(const QString& text) { return FileNameBytes(text.toStdU16String()); }

}  // namespace

NameClaims ClaimsBesideRow(const JobListModel& jobs, int row) {
  NameClaims claims;
  for (int i = 0; i < jobs.Count(); ++i) {
    if (i != row) claims.otherRowNames.push_back(Bytes(jobs.Cell(i, colOutputName)));
    claims.listInputs.push_back(Bytes(jobs.Cell(i, colInputFile)));
    for (const std::string& named : jobs.Row(i).namedFiles) claims.listInputs.push_back(named);
  }
  return claims;
}

OutputTarget OutputPlace::TargetBeside(int row, std::string inputPath) const {
  NameClaims claims = ClaimsBeside(row);
  claims.inputPath = std::move(inputPath);
  return {Bytes(folder_), mode_, std::move(claims)};
}

}  // namespace orbanu
