#pragma once
// The job being prepared (the main window's "Video_" fields and
// `All_Trant_Number`): its input file, output path and settings, and the
// key of the format they come from. An add prepares it and hands its
// settings on; the Settings dialog works on it. The main window owns the
// one record; the catalogs and the Settings dialog read it and change it
// only through these calls.

#include <string>
#include <utility>

#include "catalog/tables/catalog_types.h"
#include "catalog/tables/job_settings.h"
#include "catalog/rules/job_defaults.h"

namespace orbanu {

class WorkingJob {
 public:
  const JobSettings& Settings() const { return settings_; }
  int FormatKey() const { return formatKey_; }  // `All_Trant_Number`

  // The file the next job is made for (Video_AddFileName).
  void SetInputFile(std::string path) { settings_.Video_AddFileName = std::move(path); }
  void SetFormatKey(int key) { formatKey_ = key; }
  // A format is chosen: its key, and video on until its defaults say otherwise.
  void ChooseFormat(int key) {
    formatKey_ = key;
    settings_.options.DisableVideo = false;
  }
  // Every field but the input file back to its initial value.
  void Reset() { ResetJobSettings(settings_); }
  // A whole record worked out from this one (a format's defaults, the
  // selectors' texts).
  void Assign(JobSettings settings) { settings_ = std::move(settings); }

 private:
  JobSettings settings_;
  int formatKey_ = 0;
};

}  // namespace orbanu
