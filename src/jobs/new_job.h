#pragma once
// What an add makes of a file: the engine's output record from the
// JobSettings, and the job row's 25 columns.

#include <QString>

#include <cstdint>

#include "catalog/tables/job_settings.h"
#include "job_rows/job_row.h"
#include "media/engine_records.h"

namespace orbanu {

// The output record handed to the engine: its defaults, then every setting
// that holds a value. "libx264" brings x264's default preset along.
TOutputOptions OutputRecordFrom(const JobSettings& settings);

// What the add knows of a new job when its row is made.
struct NewJobFacts {
  QString inputPath;
  int64_t durationMicroseconds = -1;  // -1 or 0: unknown
  int64_t sizeBytes = 0;
  int taskIndex = 0;  // the validation task's index
  int categoryCode = 0;
  QString optionIndexCode;
  std::vector<std::string> namedFiles;  // by its input (a playlist)
};

// The row of a new job: the facts, the output record as the engine took it
// (its FileName holds the output path) and the settings it was built from.
JobRow NewJobRow(const NewJobFacts& facts, const TOutputOptions& output, const JobSettings& settings);

}  // namespace orbanu
