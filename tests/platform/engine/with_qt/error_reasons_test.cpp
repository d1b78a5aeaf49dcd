// Every failure the engine can name reaches the boxes as its own Chinese
// reason; "未知错误" is left for a cause nobody named, and then carries the
// engine's line. Each case makes the failure through the engine and turns
// what the engine hands on into the text the add report or the run's box
// shows.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <QString>

#include "platform/engine/engine_harness.h"
#include "platform/engine/run_fixtures.h"
#include "platform/reason_texts.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

namespace fs = std::filesystem;

// What the engine handed on: its kind and its line.
struct Failure {
  // Other is also what the helpers below give when the harness itself could not get a failure, so
  // such a case reaches the box as 未知错误 with the helper's marker line and fails against the
  // expected reason.
  ErrorKind kind = ErrorKind::Other;
  std::string line;
};

// Expects the add itself to fail on a fresh engine; a non-negative AddTask result means the file
// was taken, reported as Other "taken" so the case cannot pass by accident.
Failure AtTheAdd(const std::string& input) {
  EngineHarness h;
  TInputOptions in;
  InitInputOptions(in);
  if (h.engine.AddTask(input, in) >= 0) return {ErrorKind::Other, "taken"};
  return {h.engine.LastErrKind(), h.engine.LastErrMsg()};
}

// Expects the failure at SetOutputFile, which returns true on success. A nonzero `memory` caps the
// tasks' memory before the add; 0 keeps the engine's own setting.
Failure AtTheOutput(const std::string& input, const TOutputOptions& options, uint64_t memory = 0) {
  EngineHarness h;
  if (memory) h.engine.SetMemoryForTasks(memory);
  TInputOptions in;
  InitInputOptions(in);
  // An add that fails keeps its own kind, but the prefixed line shows the failure came one step
  // early.
  if (h.engine.AddTask(input, in) < 0) return {h.engine.LastErrKind(), "not added: " + h.engine.LastErrMsg()};
  TOutputOptions o = options;
  if (h.engine.SetOutputFile(0, MakeFolder("reasons-out") + "/out.avi", o)) return {ErrorKind::Other, "set"};
  return {h.engine.LastErrKind(), h.engine.LastErrMsg()};
}

// The add and the output must both succeed here; the failure is read from task 0's end record only
// after the whole run has finished, and a run that does not finish within WaitAllDone's limit
// gives Other "no end".
Failure AtTheEnd(const std::string& input, const TInputOptions& in, const TOutputOptions& options) {
  EngineHarness h;
  TInputOptions inputOptions = in;
  if (h.engine.AddTask(input, inputOptions) < 0) return {h.engine.LastErrKind(), "not added"};
  TOutputOptions o = options;
  if (!h.engine.SetOutputFile(0, MakeFolder("reasons-end") + "/out.avi", o)) return {h.engine.LastErrKind(), "not set"};
  h.engine.Start(1);
  if (!h.WaitAllDone()) return {ErrorKind::Other, "no end"};
  return {h.EndOf(0)->end.ExceptionKind, h.EndOf(0)->end.ExceptionMsg};
}

// Cuts a copy kept in its own folder under the clip's file name, so the shared clip stays whole
// for the other cases; overwrite_existing lets a rerun replace an earlier cut. A `bytes` above the
// clip's size would pad the file with zeros instead of cutting it.
std::string Truncated(const std::string& clip, uintmax_t bytes) {
  const std::string path = MakeFolder("reasons-cut") + "/" + fs::path(clip).filename().string();
  fs::copy_file(clip, path, fs::copy_options::overwrite_existing);
  fs::resize_file(path, bytes);
  return path;
}

// `label` also becomes the test's name, so each must be unique and made of letters, digits and
// underscores; `fail` runs inside the test body, so every engine is made and checked within its
// own case.
struct ReasonCase {
  const char* label;
  std::function<Failure()> fail;
  QString box;  // the reason the box shows
};

// Lets gtest print the label instead of a byte dump of the struct when a case fails.
void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.label; }

class EngineReasons : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(EngineReasons, ReachTheBoxInTheirOwnWords) {
  const Failure f = GetParam().fail();
  // The engine's line is printed on a mismatch, so a wrong kind shows what the engine actually
  // said.
  EXPECT_EQ(ReasonText(f.kind, f.line), GetParam().box) << f.line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EngineReasons,
    ::testing::Values(
        ReasonCase{"picture_too_large",
                   [] {
                     // The clip is 8200 by 16 pixels at 25 fps for 0.08 s, which is 2 frames: the
                     // picture is very wide while the file stays tiny.
                     TOutputOptions o = QuickOptions();
                     o.VideoCodec = "mpeg4";
                     return AtTheOutput(MakeClipFromArgs("reasons-wide.mkv",
                                                         "-f lavfi -i color=c=blue:s=8200x16:r=25:d=0.08 -c:v ffv1"),
                                        o);
                   },
                   QStringLiteral("图像太大，所选格式的编码器无法编码")},
        ReasonCase{"frame_size_no_picture_has",
                   [] {
                     TOutputOptions o = QuickOptions();
                     // No real picture has this size, so the failure comes from the requested
                     // frame size alone and lands on the same reason as the wide clip.
                     o.FrameSize = "100000*100000";
                     return AtTheOutput(ShortClip(), o);
                   },
                   QStringLiteral("图像太大，所选格式的编码器无法编码")},
        ReasonCase{"more_memory_than_allowed",
                   [] { return AtTheOutput(ShortClip(), QuickOptions(), 1024); },
                   QStringLiteral("内存不足")},
        ReasonCase{"start_past_the_end",
                   [] {
                     TInputOptions in;
                     InitInputOptions(in);
                     in.TimeStart = 5'000'000;  // the clip has 1 s
                     // The add and the output accept the late start; the engine names it only in
                     // the run's end record.
                     return AtTheEnd(ShortClip(), in, QuickOptions());
                   },
                   QStringLiteral("开始时间超出了文件的长度")},
        ReasonCase{"mkv_header_cut_short",
                   [] { return AtTheAdd(Truncated(MakeFromClip(ShortClip(), "-c copy", ".mkv"), 120)); },
                   QStringLiteral("文件已损坏或不完整")},
        ReasonCase{"nobody_named_the_cause",
                   [] { return Failure{ErrorKind::Other, "Something odd happened."}; },
                   QStringLiteral("未知错误（Something odd happened.）")}),
    [](const ::testing::TestParamInfo<ReasonCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orbanu::test
