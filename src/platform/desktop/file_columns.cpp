#include "platform/desktop/file_columns.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <QTreeView>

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

void FitColumns(QFileDialog& dialog) {
  auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!list) return;
  constexpr int kSizeColumn = 1;
  constexpr int kTypeColumn = 2;
  constexpr int kDateColumn = 3;
  // Wide digits, and two of them in the month, the day and the hour.
  const QString widest = QLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(20, 58)), QLocale::ShortFormat);
  // The item's text margins on both sides, and a little air.
  const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 8;
  QHeaderView* header = list->header();
  header->resizeSection(kDateColumn, list->fontMetrics().horizontalAdvance(widest) + margins);
  // Sizes and types follow the longest the folder shows ("Windows Media 视频"),
  // which Qt's fixed width cuts.
  header->setSectionResizeMode(kSizeColumn, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(kTypeColumn, QHeaderView::ResizeToContents);
  // The names give way, not the others: stretched as the last column, the
  // date would shrink with the list and slide behind its edge.
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
}

}  // namespace orbanu
