/*
 * Chooses output file names. It takes the extension a caption names and puts it on the input's
 * name, then applies a naming rule. The rule tries the plain name, then its base, then numbered
 * names, until one is not claimed by another row, by an input file, or (when checked) by an
 * existing file.
 */
#include "catalog/rules/output_name.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace orbanu {
namespace {

namespace fs = std::filesystem;

bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  // The error_code form never throws; a path that cannot be examined counts as no file, so it is
  // not taken.
  return fs::is_regular_file(fs::path(path), ec);
}

}  // namespace

std::string ExtensionOf(std::string_view path) { return std::string(path.substr(ExtensionStart(path))); }

std::string ReplaceExtension(std::string_view path, std::string_view ext) {
  std::string result(path.substr(0, ExtensionStart(path)));
  result += ext;
  return result;
}

std::string OutputExtensionFromCaption(std::string_view caption) {
  if (caption.empty() || caption.back() != ')') return {};
  const size_t star = caption.rfind("(*.");
  if (star == std::string_view::npos) return {};
  // For "A(*.mp4)" (size 8), "(*." starts at 1, so the result runs from index 3 for 4 characters:
  // ".mp4".
  return std::string(caption.substr(star + 2, caption.size() - 1 - (star + 2)));
}

std::optional<std::string> ApplyNamingRule(std::string_view folder, std::string_view name,
                                           ExistingOutput mode, const NameClaims& claims,
                                           bool checkExisting, std::string_view base) {
  FileSet inputs;
  inputs.Add(claims.inputPath);
  for (const std::string& input : claims.listInputs) inputs.Add(input);
  const auto taken = [&](const std::string& candidate) {
    // Other rows' names are compared as bare file names, while inputs are matched on the joined
    // path.
    if (std::find(claims.otherRowNames.begin(), claims.otherRowNames.end(), candidate) !=
        claims.otherRowNames.end()) {
      return true;
    }
    const std::string path = JoinPath(folder, candidate);
    if (inputs.Holds(path)) return true;
    return checkExisting && mode == ExistingOutput::Rename && IsRegularFile(path);
  };
  if (std::string whole = FittedPath(name); !taken(whole)) return whole;
  const std::string_view from = base.empty() ? name : base;
  // Tried only when a base differs from the name; otherwise the plain name was already checked.
  if (std::string whole = FittedPath(from); from != name && !taken(whole)) return whole;
  // Each number is tested against the same claims; after kMaxNameNumber tries the job gets no
  // name.
  for (int k = 1; k <= kMaxNameNumber; ++k) {
    std::string candidate = NumberedPath(from, k);
    if (!taken(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> OutputPathForInput(std::string_view folder,
                                              std::string_view inputPath,
                                              std::string_view outputExt, ExistingOutput mode,
                                              const NameClaims& claims) {
  const std::string name = ReplaceExtension(FileNamePart(inputPath), outputExt);
  // checkExisting is set, so with Rename an existing file of that name forces a number.
  const std::optional<std::string> free = ApplyNamingRule(folder, name, mode, claims, true);
  if (!free) return std::nullopt;
  // The folder as it is stored, "/" and the name: a folder that ends in "/"
  // gives "//", which names the same file.
  return std::string(folder) + '/' + *free;
}

std::optional<std::string> OutputNameForFormatChange(std::string_view folder,
                                                     std::string_view rowName,
                                                     std::string_view newExt,
                                                     ExistingOutput mode,
                                                     const NameClaims& claims,
                                                     std::string_view rowBase) {
  const std::string current = FileNamePart(rowName);
  const std::string renamed = ReplaceExtension(current, newExt);
  // With the extension unchanged, an existing file no longer counts as taken; only claimed names
  // are renumbered.
  const bool extensionChanged = ExtensionOf(current) != newExt;
  const std::string base = rowBase.empty() ? std::string() : ReplaceExtension(FileNamePart(rowBase), newExt);
  return ApplyNamingRule(folder, renamed, mode, claims, extensionChanged, base);
}

}  // namespace orbanu
