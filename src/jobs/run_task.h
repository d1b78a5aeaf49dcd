#pragma once
// The engine task of a job: its row's option columns written over the
// records of its slot, and the path it converts to.

#include <QString>

#include "job_rows/job_row.h"
#include "platform/media/engine_records.h"

namespace orbanu {

// Writes the row into its slot's records as Start does. An empty column
// (and a number column whose text is no number) keeps what the slot holds:
// the value of the add or of an earlier Start.
void WriteRowIntoSlot(const JobRow& row, TInputOptions& input, TOutputOptions& output);

// The output record handed to the engine: the slot's without its in-use
// marker, which is no audio language.
TOutputOptions EngineOutputOf(const TOutputOptions& slot);

// The output folder and the row's output name joined with "/", nothing
// removed or added.
QString OutputPathOf(const QString& folder, const JobRow& row);

}  // namespace orbanu
