#pragma once
// The section "Options" of the settings file, as the Options dialog keeps
// it. Every key is read by itself and repaired as it is read.

#include <QString>

#include <optional>

#include "settings/settings_file.h"

namespace orbanu {

struct OptionsValues {
  // "Thread_Count": 0 (the thread-count box stays on its first item) or 1 to 19.
  int threadCount = 0;
  // "After_Done": 0 open the output folder, 1 shut down, 2 play the prompt
  // sound, 3 nothing.
  int afterDone = 0;
  // "Thread_Priority": 0 idle, 1 lowest, 2 lower, 3 normal.
  int threadPriority = 3;
  // "Overwrite_File": 0 overwrite, 1 rename automatically.
  int overwriteFile = 1;
  // "Show_Preview".
  bool showPreview = false;

  bool operator==(const OptionsValues&) const = default;
};

class OptionsSection {
 public:
  explicit OptionsSection(SettingsFile& settings) : settings_(settings) {}

  // "读取ini": the five keys in the order Thread_Count, After_Done,
  // Thread_Priority, Overwrite_File, Show_Preview; a missing or unknown value
  // gives the default, which is written back.
  OptionsValues Read();

  // "写ini": Thread_Count (only with `threadCountText`), After_Done,
  // Show_Preview, Thread_Priority, Overwrite_File.
  void Write(const OptionsValues& values, const std::optional<QString>& threadCountText);

 private:
  SettingsFile& settings_;
};

}  // namespace orbanu
