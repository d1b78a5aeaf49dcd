#pragma once
// The add's own reasons for a file it does not take, as the box gives them.

#include <QString>

namespace orbanu {

inline const QString kListFull = QStringLiteral("转换列表已满（最多 501 个文件）");
inline const QString kGone = QStringLiteral("文件不存在");
inline const QString kNotReached = QStringLiteral("没有处理，因为添加已在前一个文件处停止");

}  // namespace orbanu
