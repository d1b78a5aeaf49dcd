#include "jobs/rename_rule.h"

#include <QFileInfo>

namespace orbanu {
namespace {

bool SameFile(const QString& a, const QString& b) {
  if (a == b) return true;
  const QString ca = QFileInfo(a).canonicalFilePath();
  return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

}  // namespace

std::optional<QString> RenameRefusal(const RenameRequest& r) {
  if (r.typed.isEmpty() || r.typed == u"." || r.typed == u".." || r.typed.contains(u'/')) {
    return QStringLiteral("“%1”不能用作文件名：文件名不能为空，不能是“.”或“..”，也不能包含“/”。")
        .arg(r.typed);
  }
  const QString name = r.typed + r.extension;
  if (r.otherNames.contains(name)) {
    return QStringLiteral("文件名“%1”已被转换列表中的其他文件使用，请换一个名称。").arg(name);
  }
  if (SameFile(r.outputFolder + u'/' + name, r.inputPath)) {
    return QStringLiteral("文件名“%1”是输入文件本身，请换一个名称。").arg(name);
  }
  return std::nullopt;
}

}  // namespace orbanu
