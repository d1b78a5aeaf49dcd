#pragma once
// The names the job list already holds, which a job's output name must not
// take.

#include "catalog/rules/output_name.h"

namespace orbanu {

class JobListModel;

// Names that a job at `row` must not take: every other row's output name
// (a row of -1 claims them all) and every row's input file, with the files
// a playlist input names.
NameClaims ClaimsBesideRow(const JobListModel& jobs, int row);

}  // namespace orbanu
