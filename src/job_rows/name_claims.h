#pragma once
// The names the job list already holds, which a job's output name must not
// take, and the base a row's name is numbered from.

#include <QString>

#include "catalog/rules/output_name.h"

namespace orbanu {

class JobListModel;
struct JobRow;

// Names that a job at `row` must not take: every other row's output name
// (a row of -1 claims them all) and every row's input file, with the files
// a playlist input names.
NameClaims ClaimsBesideRow(const JobListModel& jobs, int row);

// The name a taken output name of `row` is numbered from: the name the
// program numbered it from, or the output name itself.
QString OutputBaseOf(const JobRow& row);

}  // namespace orbanu
