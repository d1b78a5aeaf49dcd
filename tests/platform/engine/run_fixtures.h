#pragma once
// Clips, options and file checks shared by the engine's run tests.

#include <string>

#include "platform/media/engine_records.h"

namespace orbanu::test {

// One second of small video with sound.
std::string ShortClip();
// Long enough (x264 at 1280x720) that a run can be paused or stopped midway.
std::string SlowClip();
TOutputOptions QuickOptions();
TOutputOptions SlowOptions();
// The DVD target, PAL.
void DvdPal(TOutputOptions& o);

// The same input converted into `folder` by the ffmpeg tool with
// `ffmpegArgs` ("ffmpeg<ext>") and by the engine with the options `set`
// writes over defaults that keep the volume ("ours<ext>"). False, with a
// failure of the calling test, when either does not finish.
struct SideBySide {
  std::string ours;
  std::string theirs;
  TTerminateInfo end;  // the engine's end notice
  TProgressInfo last;  // its last progress notice
};
bool ConvertSideBySide(const std::string& in, const std::string& folder, const std::string& ext,
                       const std::string& ffmpegArgs, void (*set)(TOutputOptions&), SideBySide& out);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);
// Temporary outputs left in a folder.
int LeftoverParts(const std::string& folder);

}  // namespace orbanu::test
