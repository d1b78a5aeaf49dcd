/*
 * Combines the output folder, the existing-file mode and the list's name claims into the target
 * used to name one row's output.
 */
#include "job_rows/output_place.h"

#include "platform/paths.h"

namespace orbanu {

OutputTarget OutputPlace::TargetBeside(int row, std::string inputPath) const {
  NameClaims claims = ClaimsBeside(row);
  claims.inputPath = std::move(inputPath);
  return {PathBytes(folder_), mode_, std::move(claims)};
}

}  // namespace orbanu
