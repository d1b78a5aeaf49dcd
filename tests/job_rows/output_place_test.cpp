#include "job_rows/output_place.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job_rows/job_list_model.h"
#include "support/qt_app.h"

namespace orbanu {
namespace {

// What a job at each row may not take, with the place's folder and mode as
// the list and the window's controls left them.
TEST(OutputPlaceTest, TargetsCarryTheFolderTheModeAndTheClaimsBesideTheRow) {
  TestApp();
  JobListModel rows;
  for (const char* input : {"/in/a.mkv", "/in/b.mkv"}) {
    JobRow row;
    row.Text(colInputFile) = QString::fromUtf8(input);
    row.Text(colOutputName) = QString::fromUtf8(input).mid(4, 1) + ".mp4";
    rows.Append(row);
  }
  OutputPlace place(rows);
  EXPECT_EQ(place.Mode(), ExistingOutput::Rename);
  // A folder whose name is not UTF-8 keeps its bytes.
  const QString folder = QString::fromStdU16String(u"/out/\xdcfe\xdcff");
  place.SetFolder(folder);
  place.SetMode(ExistingOutput::Overwrite);

  const struct {
    int row;
    std::vector<std::string> otherNames;
  } cases[] = {{-1, {"a.mp4", "b.mp4"}}, {0, {"b.mp4"}}, {1, {"a.mp4"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const OutputTarget target = place.TargetBeside(c.row, "/in/new.mkv");
    EXPECT_EQ(target.folder, std::string("/out/\xfe\xff"));
    EXPECT_EQ(target.mode, ExistingOutput::Overwrite);
    EXPECT_EQ(target.claims.inputPath, "/in/new.mkv");
    EXPECT_EQ(target.claims.otherRowNames, c.otherNames);
    EXPECT_EQ(target.claims.listInputs, (std::vector<std::string>{"/in/a.mkv", "/in/b.mkv"}));
  }
  // The claims follow the rows as they are now.
  rows.Remove(0);
  EXPECT_EQ(place.ClaimsBeside(-1).otherRowNames, std::vector<std::string>{"b.mp4"});
}

}  // namespace
}  // namespace orbanu
