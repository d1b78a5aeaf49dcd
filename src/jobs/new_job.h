#pragma once
// What an add makes of a file: the job row, with the settings the engine
// took for it.

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "job_rows/job_row.h"
#include "media/engine_records.h"
#include "media/left_out_stream.h"

namespace orbanu {

// What the add knows of a new job when its row is made.
struct NewJobFacts {
  QString inputPath;
  int64_t durationMicroseconds = -1;  // -1 or 0: unknown
  int64_t sizeBytes = 0;
  int taskIndex = 0;  // the validation task's index
  CategoryChoice format;
  SelectorIndexes positions{};
  std::vector<std::string> namedFiles;  // by its input (a playlist)
  std::vector<LeftOutStream> leftOut;   // of its input, by its conversion
};

// The row of a new job: the facts and the settings as the engine took them,
// whose FileName holds the output path.
JobRow NewJobRow(const NewJobFacts& facts, const TOutputOptions& output);

}  // namespace orbanu
