#pragma once
// Command line of the `transcode` driver:
//   transcode [--threads N] [--vs-ffmpeg [--ours-first]] [--quiet] --ext EXT INPUT... OUTPUT_FOLDER [Field=Value ...]
// Fields are those of TOutputOptions, with values as the job rows hold them.

#include <string>
#include <vector>

#include "media/engine_records.h"

namespace orbanu::bench {

struct TranscodeArgs {
  int threads = 1;
  bool vsFfmpeg = false;
  bool oursFirst = false;  // with vsFfmpeg: our engine runs before the ffmpeg tool
  bool quiet = false;  // no progress lines (end notices and errors still print)
  std::string ext;     // ".mp4"
  std::vector<std::string> inputs;
  std::string outputFolder;
  TOutputOptions options;
};

// False with a reason in `err`.
bool ParseTranscodeArgs(const std::vector<std::string>& argv, TranscodeArgs& out, std::string& err);
// One Field=Value into the record. False with a reason for an unknown field
// or a value of the wrong kind.
bool SetOutputField(TOutputOptions& o, const std::string& field, const std::string& value, std::string& err);
// "OUTPUT_FOLDER/<input base name><EXT>", with `tag` before the extension.
std::string OutputPathFor(const std::string& input, const std::string& folder, const std::string& ext,
                          const std::string& tag = {});

extern const char* const kUsage;

}  // namespace orbanu::bench
