/*
 * Checks a typed rename against the list and the files, giving the first refusal found, and gives
 * new names to rows whose output path collides. MoveOutputsOffInputs and
 * MoveOutputsOffExistingFiles share MoveOutputsWhere and differ only in the test that marks a path
 * taken, while NameOutputsForPlace renames every row from its base.
 */
#include "jobs/rename_rule.h"

#include "job_rows/name_claims.h"
#include "job_rows/job_list_model.h"
#include "job_rows/output_place.h"
#include "base/file_paths.h"
#include "platform/paths.h"

namespace orbanu {

std::optional<QString> RenameRefusal(const RenameRequest& r) {
  // Tested before the extension is added, so an empty text is refused even though the extension
  // alone would make a name.
  if (r.typed.isEmpty() || r.typed == u"." || r.typed == u".." || r.typed.contains(u'/')) {
    return QStringLiteral("“%1”不能用作文件名：文件名不能为空，不能是“.”或“..”，也不能包含“/”。")
        .arg(r.typed);
  }
  const QString name = r.typed + r.extension;
  if (r.otherNames.contains(name)) {
    return QStringLiteral("文件名“%1”已被转换列表中的其他文件使用，请换一个名称。").arg(name);
  }
  const std::string path = JoinPath(PathBytes(r.outputFolder), PathBytes(name));
  // The checks run in this order and the first that fails picks the message, so a name both held
  // by a row and equal to the input reports the row.
  if (SameFile(path, PathBytes(r.inputPath))) {
    return QStringLiteral("文件名“%1”是输入文件本身，请换一个名称。").arg(name);
  }
  FileSet inputs;
  for (const QString& input : r.listInputs) inputs.Add(PathBytes(input));
  if (inputs.Holds(path)) {
    return QStringLiteral("文件名“%1”是转换列表中另一个文件的输入文件，请换一个名称。").arg(name);
  }
  return std::nullopt;
}

namespace {

// Every row whose output path `taken` holds gets the next free name.
std::vector<int> MoveOutputsWhere(JobListModel& rows, const QString& folder, ExistingOutput mode,
                                  const std::function<bool(const std::string& path)>& taken,
                                  const std::function<void(int row)>& renamed) {
  const std::string place = PathBytes(folder);
  std::vector<int> unnamed;
  for (int row = 0; row < rows.Count(); ++row) {
    const std::string name = PathBytes(rows.Cell(row, colOutputName));
    // A row whose joined path the test does not hold keeps its name untouched.
    if (!taken(JoinPath(place, name))) continue;
    NameClaims claims = ClaimsBesideRow(rows, row);
    claims.inputPath = PathBytes(rows.Cell(row, colInputFile));
    const QString base = OutputBaseOf(rows.Row(row));
    const std::optional<std::string> free = ApplyNamingRule(place, name, mode, claims, true, PathBytes(base));
    // With no free name left, the row keeps its old name and goes back to the caller.
    if (!free) {
      unnamed.push_back(row);
      continue;
    }
    rows.SetOutputName(row, PathText(*free), base);
    if (renamed) renamed(row);
  }
  return unnamed;
}

}  // namespace

std::vector<int> MoveOutputsOffInputs(JobListModel& rows, const QString& folder, ExistingOutput mode,
                                      const std::function<void(int row)>& renamed) {
  FileSet inputs;
  for (int i = 0; i < rows.Count(); ++i) {
    inputs.Add(PathBytes(rows.Cell(i, colInputFile)));
    // Files named by a playlist input count as inputs too, so no output lands on one of them.
    for (const std::string& named : rows.Row(i).namedFiles) inputs.Add(named);
  }
  return MoveOutputsWhere(
      rows, folder, mode, [&inputs](const std::string& path) { return inputs.Holds(path); }, renamed);
}

void NameOutputsForPlace(JobListModel& rows, const QString& folder, ExistingOutput mode,
                         const std::function<void(int row)>& renamed) {
  const std::string place = PathBytes(folder);
  for (int row = 0; row < rows.Count(); ++row) {
    NameClaims claims = ClaimsBesideRow(rows, row);
    claims.inputPath = PathBytes(rows.Cell(row, colInputFile));
    const QString base = OutputBaseOf(rows.Row(row));
    const std::optional<std::string> free = ApplyNamingRule(place, PathBytes(base), mode, claims, true);
    // A row with no free name, or one already holding the name the rule gives, is skipped, so
    // `renamed` hears only of real changes.
    if (!free || PathText(*free) == rows.Cell(row, colOutputName)) continue;
    rows.SetOutputName(row, PathText(*free), base);
    renamed(row);
  }
}

std::vector<int> MoveOutputsOffExistingFiles(JobListModel& rows, const QString& folder) {
  // The mode is always Rename here and no listener is passed; the caller gets only the rows left
  // unnamed.
  return MoveOutputsWhere(rows, folder, ExistingOutput::Rename, EntryAt, {});
}

}  // namespace orbanu
