#pragma once
// The engine task of a job: the records a run hands the engine for a row.

#include <QString>

#include "job_rows/job_row.h"
#include "media/engine_records.h"

namespace orbanu {

// The input record of the row's job: its input file, nothing else set.
TInputOptions EngineInputOf(const JobRow& row);

// The output folder and the row's output name joined with "/", nothing
// removed or added.
QString OutputPathOf(const QString& folder, const JobRow& row);

}  // namespace orbanu
