#pragma once
// What the run writes into a job's row and into the status bar, worked out
// without a window.

#include <QString>
#include <QStringList>

#include <optional>

#include "media/engine_records.h"

namespace orbanu {

// The progress columns of a row for one progress notice.
struct ProgressTexts {
  QString percent;             // "0%" to "99%" (a task says 100% only when it ends) or "N/A"
  std::optional<QString> fps;  // nothing when the notice has no rate: the column keeps its text
  QString currentTime;         // SecToDate of the whole seconds converted
  QString convertedSize;       // SizeToMB of the bytes written
};

ProgressTexts ProgressTextsOf(const TProgressInfo& info);

// The progress column of a row when its task ends: "100%" when it finished,
// for an input that ended before its stated duration "提前结束 40%" (the part
// of that duration converted), "提前结束" alone for a cut input that states
// none; "失败" when an error ended it and "已停止" when it was stopped or
// never started after a stop, never a figure of success.
QString EndedProgressText(const TTerminateInfo& info);

// Every text the progress column can hold: each percentage of a notice,
// "N/A" and every text of an end.
QStringList ProgressColumnTexts();

// The status text at the end of a run; `unfinished` tasks did not convert
// to their end (stopped, never started, failed or ended early).
QString RunEndStatusText(int unfinished);

// The run's thread priority was refused by the system, for the errno `error`.
QString PriorityRefusedText(int error);

// Why a task failed when the output folder went during the run.
QString OutputFolderGoneText(const QString& folder);

// Start refused: the output folder cannot be made or written in, for `reason`.
QString OutputFolderRefusedText(const QString& folder, const QString& reason);

}  // namespace orbanu
