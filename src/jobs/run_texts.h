#pragma once
// What the run writes into a job's row and into the status bar, worked out
// without a window.

#include <QString>

#include <optional>

#include "platform/media/engine_records.h"

namespace orbanu {

// The progress columns of a row for one progress notice.
struct ProgressTexts {
  QString percent;             // "37%", "102%" (not capped) or "N/A"
  std::optional<QString> fps;  // nothing when the notice has no rate: the column keeps its text
  QString currentTime;         // SecToDate of the whole seconds converted
  QString convertedSize;       // SizeToMB of the bytes written
};

ProgressTexts ProgressTextsOf(const TProgressInfo& info);

// The progress column of a row whose task finished: "100%", or for an input
// that ended well before its stated duration "提前结束 40%" (the part of
// that duration converted).
QString FinishedProgressText(const TTerminateInfo& info);

// The status text at the end of a run; `unfinished` tasks did not convert
// to their end (stopped, never started, failed or ended early).
QString RunEndStatusText(int unfinished);

}  // namespace orbanu
