#include "jobs/run_texts.h"

#include "job_rows/job_text.h"

namespace orbanu {

ProgressTexts ProgressTextsOf(const TProgressInfo& info) {
  ProgressTexts texts;
  texts.percent = info.TotalDuration > 0
                      ? QString::number(info.CurrentDuration * 100 / info.TotalDuration) + QLatin1Char('%')
                      : QStringLiteral("N/A");
  if (info.FPS > 0) texts.fps = QString::number(info.FPS);
  texts.currentTime = SecToDate(info.CurrentDuration / 1000000);
  texts.convertedSize = SizeToMB(info.CurrentSize);
  return texts;
}

QString FinishedProgressText(const TTerminateInfo& info) {
  if (!info.EndedEarly) return QStringLiteral("100%");
  const int64_t percent = info.StatedDuration > 0 ? info.ConvertedDuration * 100 / info.StatedDuration : 0;
  return QStringLiteral("提前结束 %1%").arg(percent);
}

QString RunEndStatusText(int unfinished) {
  if (unfinished > 0) return QStringLiteral("转换已结束，但有 %1 个文件未能完成转换。").arg(unfinished);
  return QStringLiteral(
      "所有视频转换完成！如需转换其他视频文件，您可以点击“清空”按钮“清空”转换列表，然后进行添加文件。");
}

}  // namespace orbanu
