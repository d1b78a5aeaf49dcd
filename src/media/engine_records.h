#pragma once
// Option and notice records of the conversion engine; the option records
// themselves are shared with the catalog (base/option_records.h).

#include <cstdint>
#include <string>

#include "base/option_records.h"
#include "media/engine_error.h"

namespace orbanu {

enum class TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal };
// Ordinals are those written into log lines (0 quiet .. 7 debug).
enum class TLogLevel { llQuiet = 0, llPanic, llFatal, llError, llWarning, llInfo, llVerbose, llDebug };

// Every notice names its run by the serial the engine gave that run's Start:
// a notice that arrives after a newer Start is known as one of an earlier run.
struct TProgressInfo {
  int RunSerial = 0;
  int TaskIndex = 0;
  int FileIndex = 0;
  int64_t FrameNumber = 0;
  int FPS = 0;
  double Quality = 0;
  double BitRate = 0;         // kbit/s of the output so far
  int64_t CurrentSize = 0;    // bytes written
  int64_t CurrentDuration = 0;  // microseconds converted
  int64_t TotalDuration = -1;   // microseconds; -1 when unknown
};

struct TTerminateInfo {
  int RunSerial = 0;
  int TaskIndex = -1;  // -1: all tasks have ended
  bool Finished = false;
  bool Exception = false;
  std::string ExceptionMsg;
  ErrorKind ExceptionKind = ErrorKind::Other;  // what ExceptionMsg says, for the user
  // Finished, but the input ended before the duration it states (a cut
  // download): what was converted is kept, and is this much of that.
  bool EndedEarly = false;
  int64_t ConvertedDuration = 0;  // microseconds of media converted
  int64_t StatedDuration = -1;    // microseconds the input states; -1: none that counts
  std::string OutputFileName;     // Finished: the file written, perhaps a numbered name
};

struct TFileStreamInfo {
  int64_t Duration = -1;  // microseconds; -1 when unknown
};

}  // namespace orbanu
