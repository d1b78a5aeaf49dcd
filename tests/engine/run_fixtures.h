#pragma once
// Clips, options and file checks shared by the engine's run tests.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "media/engine_records.h"
#include "support/patched_media.h"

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

class EngineHarness;
// Starts the harness's tasks and waits until all are done, or stops them
// once the files in `folder` pass `boundBytes` or `limit` passes, so that a
// regression cannot fill the disk. False, with a failure of the calling
// test that says how much was written, when they had to be stopped.
bool RunWithinBound(EngineHarness& h, const std::string& folder, uintmax_t boundBytes, std::chrono::seconds limit);
// Adds `in` with the output `out` to an empty harness and runs it within
// the bound on the files of out's folder: the end notice of a task that
// finished (ended early or not: a failure of the calling test when it
// did), or null with a failure of the calling test.
const TTerminateInfo* RunWholeWithinBound(EngineHarness& h, const std::string& in, const std::string& out,
                                          const TOutputOptions& options, uintmax_t boundBytes);
// Progress came, and every notice stays within the total it states.
void ExpectProgressWithinTotal(const EngineHarness& h);
// The last progress notice of the run, or null.
const TProgressInfo* LastProgress(const EngineHarness& h);

// A copy of the AVI `avi` whose first stream header of `type` ("vids",
// "auds") states a time scale of 0xFFFFFFFF, kept as `name` in MediaDir();
// empty, with a failure of the calling test, when it has no such header.
std::string WithAviScaleOfAllTicks(const std::string& avi, const char* type, const std::string& name);
// A copy of the Matroska file `mkv` whose track of the codec `codecId`
// ("V_MPEG4/ISO/ASP") names an unknown codec instead ("V_XXXXXXXXXXXXX"),
// kept as `name` in MediaDir(); empty, with a failure of the calling test,
// when it has no such track.
std::string WithUnknownMkvCodec(const std::string& mkv, const std::string& codecId, const std::string& name);

// Temporary outputs left in a folder.
int LeftoverParts(const std::string& folder);
// The path of the one temporary output in `folder`; empty when there is not
// exactly one.
std::string OnlyPart(const std::string& folder);

}  // namespace orbanu::test
