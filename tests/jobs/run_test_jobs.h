#pragma once
// The jobs the run tests start, the engine's end notices they hand over and
// the after-run cases that every level checks.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <utility>

#include "catalog/rules/option_values.h"
#include "catalog/tables/job_settings.h"
#include "job_rows/job_row.h"
#include "jobs/after_run.h"
#include "media/engine_records.h"

namespace orbanu::testing {

// An H.264 job of `input` into "<name>.mp4", 320*240, AAC sound at a
// volume of 300 (a setting that no column shows).
inline JobRow RunJobRow(const QString& input) {
  JobRow row;
  row.caption = input;
  row.Text(colOutputName) = input.section('/', -1).section('.', 0, 0) + ".mp4";
  TOutputOptions& options = row.options = InitialJobOptions();
  SetVideoCodec(options, "libx264");
  options.AudioCodec = "aac";
  options.FrameSize = PictureSize{320, 240};
  options.AudioVolume = 300;
  return row;
}

inline TTerminateInfo End(int task, bool finished, bool exception = false, std::string msg = {},
                          ErrorKind kind = ErrorKind::Other) {
  TTerminateInfo t;
  t.TaskIndex = task;
  t.Finished = finished;
  t.Exception = exception;
  t.ExceptionMsg = std::move(msg);
  t.ExceptionKind = kind;
  return t;
}

// A progress notice of `task`: `currentUs` of `totalUs` converted.
inline TProgressInfo Progress(int task, int64_t currentUs, int64_t totalUs, int64_t size = 0, int fps = 0) {
  TProgressInfo p;
  p.TaskIndex = task;
  p.CurrentDuration = currentUs;
  p.TotalDuration = totalUs;
  p.CurrentSize = size;
  p.FPS = fps;
  return p;
}

// The notice that every task of the run has ended.
inline TTerminateInfo AllDone() { return End(-1, true); }

// "转换完成后：" at the end of a run: the item chosen, by its place and its
// caption, whether the user stopped the run, and what follows.
struct AfterRunCase {
  int choice;
  const char* caption;
  bool stopped;
  AfterRunAction action;
};
inline constexpr AfterRunCase kAfterRunCases[] = {
    {0, "打开输出文件夹", false, AfterRunAction::OpenOutputFolder},
    {0, "打开输出文件夹", true, AfterRunAction::OpenOutputFolder},
    {1, "关闭计算机", false, AfterRunAction::PowerOff},
    {1, "关闭计算机", true, AfterRunAction::Nothing},
    {2, "不进行任何操作", false, AfterRunAction::Nothing},
    {2, "不进行任何操作", true, AfterRunAction::Nothing},
};

// What an action leaves on the desktop; `openFolder` is how the level under
// test records the opening of the output folder.
inline QStringList AfterRunCalls(AfterRunAction action, const QString& openFolder) {
  if (action == AfterRunAction::OpenOutputFolder) return {openFolder};
  if (action == AfterRunAction::PowerOff) return {QStringLiteral("PowerOff")};
  return {};
}

// The status line after a run of one job that finished or was stopped.
inline QString RunEndStatus(bool stopped) {
  return stopped ? QStringLiteral("转换已结束，但有 1 个文件未能完成转换。")
                 : QStringLiteral("所有视频转换完成！如需转换其他视频文件，您可以点击“清空”按钮“清空”转换列表，"
                                  "然后进行添加文件。");
}

}  // namespace orbanu::testing
