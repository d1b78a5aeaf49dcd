/*
 * Holds one fixed table of the job list's 25 columns, each with a caption, a width and whether it
 * is shown, and applies it to a view. The table is built on first use and shared by every caller.
 * ApplyJobListColumns sizes the header's sections, and ShowInputFileEnds sets the view's cell
 * delegates.
 */
#include "job_rows/job_list_columns.h"

#include <QAbstractItemView>
#include <QHeaderView>

#include <array>

#include "job_rows/elide_start_delegate.h"
#include "job_rows/job_row.h"

namespace orbanu {
namespace {

const std::array<JobListColumn, kJobColumnCount>& Columns() {
  // Entries run in JobColumn order, so index k is column k; each hidden entry has width 0.
  static const std::array<JobListColumn, kJobColumnCount> columns{{
      {QStringLiteral("输入文件"), 80, true},
      {QStringLiteral("视频时间"), 70, true},
      {QStringLiteral("文件大小"), 70, true},
      {QStringLiteral("输出文件"), 80, true},
      {QStringLiteral("转换进度"), 70, true},
      {QString(), 0, false},
      {QStringLiteral("当前时间"), 80, true},
      {QStringLiteral("转换大小"), 80, true},
      {QStringLiteral("视频序号"), 0, false},
      {QStringLiteral("视频类别"), 0, false},
      {QStringLiteral("视频选项"), 0, false},
      {QStringLiteral("视频编码"), 0, false},
      {QStringLiteral("音频编码"), 0, false},
      {QStringLiteral("声音频道"), 0, false},
      {QStringLiteral("VideoTag"), 0, false},
      {QStringLiteral("FileExt"), 0, false},
      {QStringLiteral("视频分辨率"), 0, false},
      {QStringLiteral("视频比特率"), 0, false},
      {QStringLiteral("视频帧率"), 0, false},
      {QStringLiteral("音频比特率"), 0, false},
      {QStringLiteral("音频采样率"), 0, false},
      {QStringLiteral("视频缩放"), 0, false},
      {QStringLiteral("视频能否"), 0, false},
      {QStringLiteral("TargetType"), 0, false},
      {QString(), 0, false},
  }};
  return columns;
}

}  // namespace

const JobListColumn& JobListColumnAt(int column) {
  // at() throws std::out_of_range for a column outside 0 to 24 rather than reading past the table.
  return Columns().at(static_cast<size_t>(column));
}

void ApplyJobListColumns(QHeaderView& header) {
  // The view's own minimum would widen the visible columns beyond the
  // stated widths.
  header.setMinimumSectionSize(0);
  header.setStretchLastSection(false);
  for (int column = 0; column < kJobColumnCount; ++column) {
    const JobListColumn& info = JobListColumnAt(column);
    // A hidden section cannot be seen nor dragged wider.
    header.setSectionHidden(column, !info.visible);
    // Hidden sections keep whatever size they had.
    if (info.visible) header.resizeSection(column, info.width);
  }
}

void ShowInputFileEnds(QAbstractItemView& view) {
  // Every cell of a row on one baseline; the names' cells show their ends.
  view.setItemDelegate(new RowTextDelegate(&view));
  // This delegate replaces the view-wide one for the input column only; the view, as parent,
  // deletes both.
  view.setItemDelegateForColumn(colInputFile, new ElideStartDelegate(&view));
}

}  // namespace orbanu
