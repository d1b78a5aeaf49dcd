#pragma once
// Output file names: path pieces, the extension a format caption names, and
// the overwrite or rename rule. Paths are joined with "/"; a file-name part
// is what follows the last "/".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_paths.h"

namespace orbanu {

// From the last "." of the file-name part on, dot included; empty when the
// file-name part has no "." but a leading one (which belongs to the name).
std::string ExtensionOf(std::string_view path);
// Replaces the extension of the file-name part, or appends ext when it has
// none.
std::string ReplaceExtension(std::string_view path, std::string_view ext);

// "iPhone - 标准iPhone MPEG-4视频(*.mp4)" -> ".mp4"; "FLAC - 音频格式(*.flac)"
// -> ".flac". Empty when the caption does not end in "(*.ext)".
std::string OutputExtensionFromCaption(std::string_view caption);

// Item indexes of the selector "输出文件存在时：".
enum class ExistingOutput { Overwrite = 0, Rename = 1 };
// Only "自动重命名" renames; any other position overwrites.
constexpr ExistingOutput ExistingOutputFromItemIndex(int itemIndex) {
  return itemIndex == 1 ? ExistingOutput::Rename : ExistingOutput::Overwrite;
}

// Names an output must not take besides existing files: the names other job
// rows hold (they all land in the output folder at Start), the job's own
// input file and the input file of every job in the list (the same file
// under any spelling or link: converting would replace another job's input).
struct NameClaims {
  std::string inputPath;
  std::vector<std::string> otherRowNames;
  std::vector<std::string> listInputs;
};

// The output path of a job being added: folder + "/" + the input's file name
// with outputExt, then the rule below. Returns the full path, or nothing when
// no free name is left.
std::optional<std::string> OutputPathForInput(std::string_view folder, std::string_view inputPath,
                               std::string_view outputExt, ExistingOutput mode,
                               const NameClaims& claims);

// The overwrite or rename rule for folder + "/" + name. A name over
// kLongestName bytes loses the end of its stem. A name that another row
// holds or that is an input file of the claims is always numbered; an
// existing file counts as taken only when checkExisting is set and the mode
// is Rename. A taken name gives way to `base` (the name it was numbered
// from; empty: the name itself) and then to the numbers of that base ("_1",
// "_2", ...): a numbered name is not numbered again. Returns the file name
// that the job gets, or nothing when every number up to kMaxNameNumber is
// taken.
std::optional<std::string> ApplyNamingRule(std::string_view folder, std::string_view name,
                            ExistingOutput mode, const NameClaims& claims,
                            bool checkExisting, std::string_view base = {});

// A format change of a job row: the row's output name takes newExt. The
// name is numbered, from rowBase with newExt (empty: the name), when the new
// name is claimed and, with Rename, when the extension changes to a name
// whose file exists. Returns the new name, or nothing when no free name is
// left.
std::optional<std::string> OutputNameForFormatChange(std::string_view folder, std::string_view rowName,
                                      std::string_view newExt, ExistingOutput mode,
                                      const NameClaims& claims, std::string_view rowBase = {});

}  // namespace orbanu
