#pragma once

#include <string>

#include "base/option_records.h"

namespace orbanu {

// A job's settings before anything is chosen: every value the engine's
// choice, the volume unchanged.
inline TOutputOptions InitialJobOptions() {
  TOutputOptions options;
  options.AudioVolume = 256;
  return options;
}

// The job being prepared: the file it is made for (Video_AddFileName), its
// output path (Video_OutPutFileName) and its settings as the engine takes
// them, each read once from the catalog's text. The add hands `options` to
// the engine and the job's row as they are.
struct JobSettings {
  std::string Video_OutPutFileName;
  std::string Video_AddFileName;
  TOutputOptions options = InitialJobOptions();

  bool operator==(const JobSettings&) const = default;
};

}  // namespace orbanu
