#pragma once
// Option and notice records of the conversion engine. Field names follow the
// job list's columns so that the rows map onto them one to one.

#include <cstdint>
#include <limits>
#include <string>

#include "platform/media/engine_error.h"

namespace orbanu {

// A time that is not set ($8000000000000000).
inline constexpr int64_t kTimeNotSet = std::numeric_limits<int64_t>::min();

enum class TTargetType { ttIgnore, ttVCD, ttSVCD, ttDVD };
enum class TNormType { ntAuto, ntPAL, ntNTSC };
enum class TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal };
// Ordinals are those written into log lines (0 quiet .. 7 debug).
enum class TLogLevel { llQuiet = 0, llPanic, llFatal, llError, llWarning, llInfo, llVerbose, llDebug };

struct TInputOptions {
  std::string FileName;    // written by AddTask when empty
  std::string FileFormat;  // forced demuxer name; empty: detect
  int64_t TimeStart = kTimeNotSet;
  int64_t TimeLength = kTimeNotSet;
};

// Numbers are applied only when greater than 0; texts only when not empty.
struct TOutputOptions {
  std::string FileName;          // written by SetOutputFile when empty
  std::string FileExt;           // ".mp4"; informative, the path decides
  std::string FileFormat;        // muxer name; empty: target, else extension
  std::string VideoCodec;        // encoder name as the catalog gives it
  std::string VideoPreset;       // "libx264-default" or empty
  std::string AudioCodec;
  std::string VideoTag;          // fourcc such as "XVID"
  std::string FrameSize;         // "W*H"
  std::string FrameRate;         // "29.97"
  std::string FrameAspectRatio;  // "4:3", "16:9", "37:20", "47:20"
  std::string VideoFilters;      // libavfilter graph text appended to ours
  std::string AudioLanguage;
  int VideoBitrate = -1;         // bit/s
  int AudioBitrate = -1;         // bit/s
  int AudioChannels = -1;
  int AudioSampleRate = -1;      // Hz
  int AudioVolume = -1;          // 256 (or <= 0) leaves the volume unchanged
  bool DisableVideo = false;
  bool DisableAudio = false;
  bool CopyTimestamp = false;
  TTargetType TargetType = TTargetType::ttIgnore;
  TNormType NormType = TNormType::ntAuto;
  int64_t TimeStart = kTimeNotSet;
  int64_t TimeLength = kTimeNotSet;
};

inline void InitInputOptions(TInputOptions& o) { o = TInputOptions{}; }
inline void InitOutputOptions(TOutputOptions& o) { o = TOutputOptions{}; }

struct TProgressInfo {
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
  int TaskIndex = -1;  // -1: all tasks have ended
  bool Finished = false;
  bool Exception = false;
  std::string ExceptionMsg;
  ErrorKind ExceptionKind = ErrorKind::Other;  // what ExceptionMsg says, for the user
  // Finished, but the input ended well before the duration it states (a
  // cut download): what was converted is kept, and is this much of that.
  bool EndedEarly = false;
  int64_t ConvertedDuration = 0;  // microseconds
  int64_t StatedDuration = -1;    // microseconds
};

struct TFileStreamInfo {
  int64_t Duration = -1;  // microseconds; -1 when unknown
};

}  // namespace orbanu
