#include "platform/desktop/file_columns.h"

#include <QFileSystemModel>
#include <QLocale>

namespace orbanu {

QVariant LocaleFileColumns::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (role != Qt::DisplayRole || !files || index.column() == 0) return QIdentityProxyModel::data(index, role);
  const QFileInfo info = files->fileInfo(mapToSource(index));
  const QLocale locale;
  switch (index.column()) {
    case 1:
      return info.isDir() ? QString() : locale.formattedDataSize(info.size(), 1, QLocale::DataSizeTraditionalFormat);
    case 2:
      if (info.isDir()) return QStringLiteral("文件夹");
      break;
    case 3:
      return locale.toString(info.lastModified(), QLocale::ShortFormat);
  }
  return QIdentityProxyModel::data(index, role);
}

}  // namespace orbanu
