#pragma once
// The job being prepared (the main window's "Video_" fields and
// `All_Trant_Number`): its settings and the key of the format they come
// from. The main window owns the one record; the catalogs and the Settings
// dialog read it and change it only through these calls.

#include <string>
#include <string_view>
#include <utility>

#include "catalog/tables/catalog_types.h"
#include "catalog/tables/job_settings.h"
#include "catalog/rules/job_defaults.h"
#include "catalog/rules/selector_text.h"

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
    settings_.Video_DisableVideo = false;
  }
  // Every field but the input file back to its initial value.
  void Reset() { ResetJobSettings(settings_); }
  // One selector's text into its field; false when the text does not convert.
  bool ApplySelectorText(Selector selector, std::string_view text) {
    return orbanu::ApplySelectorText(settings_, selector, text);
  }
  // A whole record worked out from this one (a format's defaults, the
  // selectors' texts).
  void Assign(JobSettings settings) { settings_ = std::move(settings); }

 private:
  JobSettings settings_;
  int formatKey_ = 0;
};

}  // namespace orbanu
