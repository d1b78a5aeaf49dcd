#include "job_rows/name_claims.h"

#include "job_rows/job_list_model.h"
#include "base/file_paths.h"
#include "platform/paths.h"

namespace orbanu {

NameClaims ClaimsBesideRow(const JobListModel& jobs, int row) {
  NameClaims claims;
  for (int i = 0; i < jobs.Count(); ++i) {
    if (i != row) claims.otherRowNames.push_back(PathBytes(jobs.Cell(i, colOutputName)));
    claims.listInputs.push_back(PathBytes(jobs.Cell(i, colInputFile)));
    for (const std::string& named : jobs.Row(i).namedFiles) claims.listInputs.push_back(named);
  }
  return claims;
}

QString OutputBaseOf(const JobRow& row) {
  const QString& name = row.Text(colOutputName);
  // A base that the name is no number of (the name set without it) is none.
  if (row.outputBase.isEmpty() || !NumberOfName(PathBytes(row.outputBase), PathBytes(name))) return name;
  return row.outputBase;
}

}  // namespace orbanu
