/*
 * Shared helpers for the engine tests: clips, option sets, one-task runs through an EngineHarness
 * and checks on what a run leaves. The run helpers add a task, call Start(1), wait and read the
 * end notice of task 0, so the added task must be the harness's first; RunWithinBound also stops
 * the engine once the output folder passes a byte bound.
 */
#include "run_fixtures.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine_harness.h"
#include "support/test_media.h"

namespace orbanu::test {

std::string ShortClip() {
  ClipSpec request;
  request.name = "run-short";
  return MakeClip(request);
}

std::string SlowClip() {
  ClipSpec request;
  request.name = "run-slow";
  request.seconds = 5;
  request.width = 320;
  request.height = 240;
  return MakeClip(request);
}

TOutputOptions QuickOptions() {
  TOutputOptions o;
  InitOutputOptions(o);
  o.VideoCodec = "mpeg4";
  o.AudioCodec = "libmp3lame";
  return o;
}

// A costlier encode at 1280x720, for tests that must catch a run midway before it ends.
TOutputOptions SlowOptions() {
  TOutputOptions o;
  InitOutputOptions(o);
  o.VideoCodec = "libx264";
  o.VideoPreset = "libx264-default";
  o.FrameSize = PictureSize{1280, 720};
  o.AudioCodec = "libfaac";
  return o;
}

void DvdPal(TOutputOptions& o) {
  o.TargetType = TTargetType::ttDVD;
  o.NormType = TNormType::ntPAL;
}

// Makes the reference with MakeFromClip from the same input and arguments, then converts with the
// engine; false on any failure, with out.ours named from the start and out.last untouched when no
// progress came.
bool ConvertSideBySide(const std::string& in, const std::string& folder, const std::string& ext,
                       const std::string& ffmpegArgs, void (*set)(TOutputOptions&), SideBySide& out) {
  out.ours = folder + "/ours" + ext;
  out.theirs = MakeFromClip(in, ffmpegArgs, ext);
  if (out.theirs.empty()) return false;
  TOutputOptions o;
  InitOutputOptions(o);
  // set runs last, so a case may still change the volume.
  o.AudioVolume = 256;
  set(o);
  EngineHarness h;
  if (h.Add(in, out.ours, o) != 0) return false;
  h.engine.Start(1);
  if (!h.WaitAllDone()) {
    ADD_FAILURE() << "the run did not end";
    return false;
  }
  out.end = h.EndOf(0)->end;
  for (const Notice& n : h.notices)
    if (n.kind == Notice::kProgress) out.last = n.progress;
  if (!h.EndOf(0)->end.Finished) {
    ADD_FAILURE() << "not finished: " << h.EndOf(0)->end.ExceptionMsg;
    return false;
  }
  return true;
}

namespace {

// Sums the sizes of the folder's direct entries; a folder that cannot be listed gives 0.
uintmax_t BytesIn(const std::string& folder) {
  uintmax_t bytes = 0;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    // A file renamed or removed since the listing (the temporary file at
    // the end) has no size: the call then gives uintmax_t(-1).
    std::error_code sizeError;
    const uintmax_t size = e.file_size(sizeError);
    if (!sizeError) bytes += size;
  }
  return bytes;
}

}  // namespace

// True only when every task ended within limit and before the folder passed boundBytes; otherwise
// it stops the engine, waits up to 20 s and fails with the bytes seen.
bool RunWithinBound(EngineHarness& h, const std::string& folder, uintmax_t boundBytes, std::chrono::seconds limit) {
  h.engine.Start(1);
  const bool ended = h.DrainUntil([&] { return h.AllDone() || BytesIn(folder) > boundBytes; }, limit);
  const uintmax_t written = BytesIn(folder);
  // AllDone is asked again because the drain may end on the size clause: with a bound of 1000
  // bytes and 1001 written, ended is true while the run still goes on.
  if (ended && h.AllDone()) return true;
  h.engine.Stop(true);
  h.WaitAllDone(std::chrono::seconds(20));
  ADD_FAILURE() << "the run went on; " << written << " bytes written";
  return false;
}

// The bound is checked in the output's own folder with a 600 s limit; the pointer returned points
// into the harness's end notice.
const TTerminateInfo* RunWholeWithinBound(EngineHarness& h, const std::string& in, const std::string& out,
                                          const TOutputOptions& options, uintmax_t boundBytes) {
  if (h.Add(in, out, options) != 0) return nullptr;
  if (!RunWithinBound(h, std::filesystem::path(out).parent_path().string(), boundBytes, std::chrono::seconds(600)))
    return nullptr;
  const Notice* end = h.EndOf(0);
  if (!end) {
    ADD_FAILURE() << "no end notice";
    return nullptr;
  }
  if (!end->end.Finished) {
    ADD_FAILURE() << "not finished: " << end->end.ExceptionMsg;
    return nullptr;
  }
  EXPECT_FALSE(end->end.EndedEarly) << end->end.ConvertedDuration << " of " << end->end.StatedDuration;
  return &end->end;
}

void ExpectProgressWithinTotal(const EngineHarness& h) {
  int progress = 0;
  for (const Notice& n : h.notices) {
    if (n.kind != Notice::kProgress) continue;
    ++progress;
    EXPECT_GE(n.progress.CurrentDuration, 0);
    if (n.progress.TotalDuration > 0) {
      EXPECT_LE(n.progress.CurrentDuration, n.progress.TotalDuration);
    }
  }
  EXPECT_GT(progress, 0);
}

const TProgressInfo* LastProgress(const EngineHarness& h) {
  const TProgressInfo* last = nullptr;
  for (const Notice& n : h.notices)
    if (n.kind == Notice::kProgress) last = &n.progress;
  return last;
}

// Only the first match anywhere in the file's bytes changes: "V_MPEG4/ISO/AVC" becomes "V_" and 13
// X's. An empty string comes back when the id is absent.
std::string WithUnknownMkvCodec(const std::string& mkv, const std::string& codecId, const std::string& name) {
  std::string data = ReadFile(mkv);
  const size_t at = data.find(codecId);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no track of " << codecId << " in " << mkv;
    return {};
  }
  // Of the same length, so that no element's size changes; the kind ("V_",
  // "A_") stays.
  data.replace(at + 2, codecId.size() - 2, std::string(codecId.size() - 2, 'X'));
  const std::string path = MediaDir() + "/" + name;
  WriteFile(path, data);
  return path;
}

std::string WithAviScaleOfAllTicks(const std::string& avi, const char* type, const std::string& name) {
  return WithAviStreamHeaderField(avi, type, kAviScale, 0xFFFFFFFF, name);
}

// Only direct entries count; a missing folder throws, as the iterator is made without an error
// code.
int LeftoverParts(const std::string& folder) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) n += e.path().extension() == ".part";
  return n;
}

// Empty when there is no .part file or more than one.
std::string OnlyPart(const std::string& folder) {
  std::string found;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    if (e.path().extension() != ".part") continue;
    if (!found.empty()) return {};
    found = e.path().string();
  }
  return found;
}

}  // namespace orbanu::test
