/*
 * Collects one line per file that an add did not take, then joins them under a heading for the
 * add's closing box.
 */
#include "jobs/add_report.h"

#include "platform/paths.h"

namespace orbanu {

void AddReport::NotTaken(const QString& path, const QString& reason) {
  const QString name = FileNamePart(path);
  lines_ << QStringLiteral("%1：%2").arg(name, reason);
}

QString AddReport::Text() const {
  return QStringLiteral("以下文件没有加入转换列表：\n") + lines_.join(u'\n');
}

}  // namespace orbanu
