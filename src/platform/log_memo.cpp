#include "platform/log_memo.h"

namespace orbanu {

void LogMemo::Add(const QString& text) {
  QString normalized = text;
  normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  lines_ << normalized.split(u'\n');
  if (lines_.size() > kMaxLines) lines_.remove(0, lines_.size() - kMaxLines);
}

}  // namespace orbanu
