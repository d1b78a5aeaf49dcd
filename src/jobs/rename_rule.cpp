#include "jobs/rename_rule.h"

#include "catalog/catalog_fill.h"
#include "catalog/catalog_text.h"
#include "job_rows/job_list_model.h"
#include "platform/base/file_paths.h"

namespace orbanu {

std::optional<QString> RenameRefusal(const RenameRequest& r) {
  if (r.typed.isEmpty() || r.typed == u"." || r.typed == u".." || r.typed.contains(u'/')) {
    return QStringLiteral("“%1”不能用作文件名：文件名不能为空，不能是“.”或“..”，也不能包含“/”。")
        .arg(r.typed);
  }
  const QString name = r.typed + r.extension;
  if (r.otherNames.contains(name)) {
    return QStringLiteral("文件名“%1”已被转换列表中的其他文件使用，请换一个名称。").arg(name);
  }
  const std::string path = JoinPath(Utf8(r.outputFolder), Utf8(name));
  if (SameFile(path, Utf8(r.inputPath))) {
    return QStringLiteral("文件名“%1”是输入文件本身，请换一个名称。").arg(name);
  }
  FileSet inputs;
  for (const QString& input : r.listInputs) inputs.Add(Utf8(input));
  if (inputs.Holds(path)) {
    return QStringLiteral("文件名“%1”是转换列表中另一个文件的输入文件，请换一个名称。").arg(name);
  }
  return std::nullopt;
}

std::vector<int> MoveOutputsOffInputs(JobListModel& rows, const QString& folder, ExistingOutput mode,
                                      const std::function<void(int row)>& renamed) {
  FileSet inputs;
  for (int i = 0; i < rows.Count(); ++i) inputs.Add(Utf8(rows.Cell(i, colInputFile)));
  const std::string place = Utf8(folder);
  std::vector<int> unnamed;
  for (int row = 0; row < rows.Count(); ++row) {
    const std::string name = Utf8(rows.Cell(row, colOutputName));
    if (!inputs.Holds(JoinPath(place, name))) continue;
    NameClaims claims = ClaimsBesideRow(rows, row);
    claims.inputPath = Utf8(rows.Cell(row, colInputFile));
    const std::optional<std::string> free = ApplyNamingRule(place, name, mode, claims, true);
    if (!free) {
      unnamed.push_back(row);
      continue;
    }
    rows.SetCell(row, colOutputName, QtText(*free));
    if (renamed) renamed(row);
  }
  return unnamed;
}

}  // namespace orbanu
