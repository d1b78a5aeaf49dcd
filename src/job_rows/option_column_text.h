#pragma once
// The texts of a job row's option columns, from the engine's record of the
// job.

#include <string>

#include "base/option_records.h"

namespace orbanu {

// The text of the job list's option column `column` (colVideoCodec to
// colNormType) for a job's record: texts as they are, numbers in decimal
// (-1 where none is set), a size, rate or aspect in the form the catalog
// writes it ("1280*720", "29.97", "16:9"; empty where none is set), a flag
// as "True" or "False", the target and norm
// by their names ("vcd", "PAL"; empty for none).
std::string OptionColumnText(const TOutputOptions& record, int column);

}  // namespace orbanu
