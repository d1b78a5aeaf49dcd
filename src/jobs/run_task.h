#pragma once
// The engine task of a job: its row's option columns written over the
// records of its slot, and the path it converts to.

#include <QString>

#include "job_rows/job_row.h"
#include "media/engine_records.h"

namespace orbanu {

// Writes the row into its slot's records as Start does. Every option field
// with a column is what its column says, an empty column the engine's
// choice, as the selectors show it; the fields without a column keep what
// the add stored in the slot.
void WriteRowIntoSlot(const JobRow& row, TInputOptions& input, TOutputOptions& output);

// The output record handed to the engine: the slot's without its in-use
// marker, which is no audio language.
TOutputOptions EngineOutputOf(const TOutputOptions& slot);

// The output folder and the row's output name joined with "/", nothing
// removed or added.
QString OutputPathOf(const QString& folder, const JobRow& row);

}  // namespace orbanu
