#pragma once
// The jobs the run tests start and the engine's end notices they hand over.

#include <QString>

#include <string>
#include <utility>

#include "job_rows/job_row.h"
#include "platform/media/engine_records.h"

namespace orbanu::testing {

// An H.264 job of `input` into "<name>.mp4", 320*240, AAC sound.
inline JobRow RunJobRow(const QString& input) {
  JobRow row;
  row.caption = input;
  row.Column(colOutputName) = input.section('/', -1).section('.', 0, 0) + ".mp4";
  row.Column(colVideoCodec) = "libx264";
  row.Column(colAudioCodec) = "aac";
  row.Column(colFrameSize) = "320*240";
  return row;
}

// Its slot's output record, which only the add fills: a field no column
// carries.
inline TOutputOptions RunJobOutput() {
  TOutputOptions out;
  out.AudioVolume = 300;
  return out;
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

// The notice that every task of the run has ended.
inline TTerminateInfo AllDone() { return End(-1, true); }

}  // namespace orbanu::testing
