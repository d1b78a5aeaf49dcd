#include "catalog/rules/output_name.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace orbanu {
namespace {

namespace fs = std::filesystem;

bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::path(path), ec);
}

size_t ExtensionDot(std::string_view path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return dot;
  if (slash != std::string_view::npos && dot < slash) return std::string_view::npos;
  return dot;
}

}  // namespace

std::string ExtensionOf(std::string_view path) {
  const size_t dot = ExtensionDot(path);
  return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot));
}

std::string ReplaceExtension(std::string_view path, std::string_view ext) {
  const size_t dot = ExtensionDot(path);
  std::string result(dot == std::string_view::npos ? path : path.substr(0, dot));
  result += ext;
  return result;
}

std::string OutputExtensionFromCaption(std::string_view caption) {
  if (caption.empty() || caption.back() != ')') return {};
  const size_t star = caption.rfind("(*.");
  if (star == std::string_view::npos) return {};
  return std::string(caption.substr(star + 2, caption.size() - 1 - (star + 2)));
}

std::optional<std::string> ApplyNamingRule(std::string_view folder, std::string_view name,
                                           ExistingOutput mode, const NameClaims& claims,
                                           bool checkExisting) {
  FileSet inputs;
  inputs.Add(claims.inputPath);
  for (const std::string& input : claims.listInputs) inputs.Add(input);
  const auto taken = [&](const std::string& candidate) {
    if (std::find(claims.otherRowNames.begin(), claims.otherRowNames.end(), candidate) !=
        claims.otherRowNames.end()) {
      return true;
    }
    const std::string path = JoinPath(folder, candidate);
    if (inputs.Holds(path)) return true;
    return checkExisting && mode == ExistingOutput::Rename && IsRegularFile(path);
  };
  if (!taken(std::string(name))) return std::string(name);
  for (int k = 1; k <= kMaxNameNumber; ++k) {
    std::string candidate = NumberedPath(name, k);
    if (!taken(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> OutputPathForInput(std::string_view folder,
                                              std::string_view inputPath,
                                              std::string_view outputExt, ExistingOutput mode,
                                              const NameClaims& claims) {
  const std::string name = ReplaceExtension(FileNamePart(inputPath), outputExt);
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
                                                     const NameClaims& claims) {
  const std::string current = FileNamePart(rowName);
  const std::string renamed = ReplaceExtension(current, newExt);
  const bool extensionChanged = ExtensionOf(current) != newExt;
  return ApplyNamingRule(folder, renamed, mode, claims, extensionChanged);
}

}  // namespace orbanu
