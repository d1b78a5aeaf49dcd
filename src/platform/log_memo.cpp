/*
 * Splits text at CRLF, CR or LF, echoes and flushes each line to the shared stream when one is
 * set, and keeps only the newest kMaxLines lines.
 */
#include "platform/log_memo.h"

namespace orbanu {

void LogMemo::Add(const QString& text) {
  QString normalized = text;
  normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  const QStringList lines = normalized.split(u'\n');
  if (std::FILE* echo = echo_) {
    for (const QString& line : lines) std::fprintf(echo, "%s\n", line.toUtf8().constData());
    std::fflush(echo);
  }
  lines_ << lines;
  if (lines_.size() > kMaxLines) lines_.remove(0, lines_.size() - kMaxLines);
}

}  // namespace orbanu
