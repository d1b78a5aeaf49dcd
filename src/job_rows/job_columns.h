#pragma once
// The 25 columns of a job row, numbered as in the job list's header: 0 is
// the input path (the row's caption), k is sub-item k - 1. Shared by the
// job rows, the job list and the run.

namespace orbanu {

// Columns of the job list, numbered as in its header.
enum JobColumn : int {
  colInputFile = 0,
  colDuration,        // SecToDate, or "N/A"
  colSize,            // SizeToMB
  colOutputName,      // name and extension, no folder
  colProgress,        // "37%", "N/A", "100%"
  colFps,             // hidden
  colCurrentTime,     // SecToDate
  colConvertedSize,   // SizeToMB
  colTaskNumber,      // task index + 1
  colCategoryCode,    // CategoryCode
  colOptionIndexCode, // OptionIndexCode, twelve digits
  colVideoCodec,
  colAudioCodec,
  colAudioChannels,
  colVideoTag,
  colFileExt,
  colFrameSize,
  colVideoBitrate,
  colFrameRate,
  colAudioBitrate,
  colSampleRate,
  colAspectRatio,
  colVideoDisabled,   // "True" or "False"
  colTargetType,
  colNormType,
  kJobColumnCount     // 25
};

}  // namespace orbanu
