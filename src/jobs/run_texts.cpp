#include "jobs/run_texts.h"

#include <algorithm>
#include <cstring>

#include "job_rows/job_text.h"

namespace orbanu {

namespace {

// Whole percent of `part` in `whole` (> 0), within 0 to `most`: an input
// that grew while it converted, or a stated length far too short, passes
// its length without being done.
int64_t PercentOf(int64_t part, int64_t whole, int64_t most) {
  if (part <= 0) return 0;
  if (part >= whole) return most;
  // 128 bits: 100 times a wild length does not fit in 64.
  return std::min<int64_t>(most, static_cast<int64_t>(static_cast<__int128>(part) * 100 / whole));
}

}  // namespace

ProgressTexts ProgressTextsOf(const TProgressInfo& info) {
  ProgressTexts texts;
  texts.percent = info.TotalDuration > 0
                      ? QString::number(PercentOf(info.CurrentDuration, info.TotalDuration, 99)) + QLatin1Char('%')
                      : QStringLiteral("N/A");
  if (info.FPS > 0) texts.fps = QString::number(info.FPS);
  texts.currentTime = SecToDate(info.CurrentDuration / 1000000);
  texts.convertedSize = SizeToMB(info.CurrentSize);
  return texts;
}

QString EndedProgressText(const TTerminateInfo& info) {
  if (!info.Finished) return info.Exception ? QStringLiteral("失败") : QStringLiteral("已停止");
  if (!info.EndedEarly) return QStringLiteral("100%");
  // A file cut where it states no length of its own has no share to show.
  if (info.StatedDuration <= 0) return QStringLiteral("提前结束");
  return QStringLiteral("提前结束 %1%").arg(PercentOf(info.ConvertedDuration, info.StatedDuration, 99));
}

QStringList ProgressColumnTexts() {
  QStringList texts{ProgressTextsOf(TProgressInfo{}).percent};
  for (const bool finished : {false, true}) {
    for (const bool exception : {false, true}) {
      for (const bool early : {false, true}) {
        TTerminateInfo end;
        end.Finished = finished;
        end.Exception = exception;
        end.EndedEarly = early;
        texts << EndedProgressText(end);
      }
    }
  }
  // Digits need not be of one width: every figure is measured.
  constexpr int kWhole = 100;
  for (int percent = 0; percent < kWhole; ++percent) {
    TProgressInfo progress;
    progress.TotalDuration = kWhole;
    progress.CurrentDuration = percent;
    texts << ProgressTextsOf(progress).percent;
    TTerminateInfo end;
    end.Finished = true;
    end.EndedEarly = true;
    end.StatedDuration = kWhole;
    end.ConvertedDuration = percent;
    texts << EndedProgressText(end);
  }
  texts.removeDuplicates();
  return texts;
}

QString RunEndStatusText(int unfinished) {
  if (unfinished > 0) return QStringLiteral("转换已结束，但有 %1 个文件未能完成转换。").arg(unfinished);
  return QStringLiteral(
      "所有视频转换完成！如需转换其他视频文件，您可以点击“清空”按钮“清空”转换列表，然后进行添加文件。");
}

QString PriorityRefusedText(int error) {
  const QString reason = ErrorKindOfErrno(error) == ErrorKind::NoAccess ? QStringLiteral("没有权限")
                                                                         : QString::fromLocal8Bit(std::strerror(error));
  return QStringLiteral("无法按所选的CPU利用方式调整优先级：%1").arg(reason);
}

QString OutputFolderGoneText(const QString& folder) { return QStringLiteral("输出文件夹“%1”不存在").arg(folder); }

QString OutputFolderRefusedText(const QString& folder, const QString& reason) {
  return QStringLiteral("无法使用输出文件夹“%1”：%2\n转换没有开始。").arg(folder, reason);
}

}  // namespace orbanu
