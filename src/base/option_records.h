#pragma once
// The conversion engine's input and output option records: plain C++, so
// that the table of a job's options (catalog) and the engine share them.
// Field names follow the job list's columns so that the rows map onto them
// one to one.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "base/output_values.h"

namespace orbanu {

// A time that is not set ($8000000000000000).
inline constexpr int64_t kTimeNotSet = std::numeric_limits<int64_t>::min();

enum class TTargetType { ttIgnore, ttVCD, ttSVCD, ttDVD };
enum class TNormType { ntAuto, ntPAL, ntNTSC };

struct TInputOptions {
  std::string FileName;    // written by AddTask when empty
  std::string FileFormat;  // forced demuxer name; empty: detect
  int64_t TimeStart = kTimeNotSet;
  int64_t TimeLength = kTimeNotSet;

  bool operator==(const TInputOptions&) const = default;
};

// A value not set (nothing, an empty text) is the engine's choice: the
// input's, or the target's where one is set. Numbers are applied only when
// greater than 0.
struct TOutputOptions {
  std::string FileName;          // written by SetOutputFile when empty
  std::string FileExt;           // ".mp4"; informative, the path decides
  std::string FileFormat;        // muxer name; empty: target, else extension
  std::string VideoCodec;        // encoder name as the catalog gives it
  std::string VideoPreset;       // "libx264-default" or empty
  std::string AudioCodec;
  std::string VideoTag;          // fourcc such as "XVID"
  std::optional<PictureSize> FrameSize;
  std::optional<DecimalNumber> FrameRate;  // pictures per second
  std::optional<AspectRatio> FrameAspectRatio;
  std::string VideoFilters;      // libavfilter graph text appended to ours
  std::string AudioLanguage;
  std::optional<int> VideoBitrate;     // bit/s
  std::optional<int> AudioBitrate;     // bit/s
  std::optional<int> AudioChannels;
  std::optional<int> AudioSampleRate;  // Hz
  std::optional<int> AudioVolume;      // 256 leaves the volume unchanged
  bool DisableVideo = false;
  bool DisableAudio = false;
  bool CopyTimestamp = false;
  // An existing file is never replaced ("自动重命名"): a file that holds the
  // output name when the task ends gives it the next free numbered name.
  bool KeepExisting = false;
  // The name FileName was numbered from and its number ("out/b.mp4" and 1
  // for "out/b_1.mp4"; empty and 0: FileName is its own base). A file that
  // holds FileName at the end gives the next number of that base, never a
  // number on the number ("out/b_2.mp4", not "out/b_1_1.mp4").
  std::string NumberedFrom;
  int NameNumber = 0;
  TTargetType TargetType = TTargetType::ttIgnore;
  TNormType NormType = TNormType::ntAuto;
  int64_t TimeStart = kTimeNotSet;
  int64_t TimeLength = kTimeNotSet;

  bool operator==(const TOutputOptions&) const = default;
};

inline void InitInputOptions(TInputOptions& o) { o = TInputOptions{}; }
inline void InitOutputOptions(TOutputOptions& o) { o = TOutputOptions{}; }

}  // namespace orbanu
