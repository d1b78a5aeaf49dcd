#pragma once
// One row of the job list `lvFiles`: the input path as caption and exactly
// 24 sub-item texts. Column k of the list is the caption for k = 0 and
// sub-item k - 1 otherwise.

#include <QString>

#include <array>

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

struct JobRow {
  static constexpr int kSubItemCount = 24;

  QString caption;
  std::array<QString, kSubItemCount> subItems;

  // The text of list column `column` (0 to 24).
  const QString& Column(int column) const {
    return column == colInputFile ? caption : subItems[static_cast<size_t>(column - 1)];
  }
  QString& Column(int column) {
    return column == colInputFile ? caption : subItems[static_cast<size_t>(column - 1)];
  }

  bool operator==(const JobRow&) const = default;
};

}  // namespace orbanu
