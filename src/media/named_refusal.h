#pragma once
// Why a file that an input's list names is refused, and which file: one
// line of the log, from which the boxes take the cause and the entry back
// to say them in their own words.

#include <optional>
#include <string>
#include <string_view>

namespace orbanu {

enum class NamedCause {
  NotFound,
  NotRegular,      // a folder, pipe or device
  Empty,
  NoAccess,
  NotMediaName,    // a name that the list reader takes for no media
  NetworkAddress,  // http:// and the like: never looked up on disk
  NotLocal,        // an address of another protocol (pipe:, data:, subfile:)
  Other,           // `entry` then holds the whole reason
};

struct NamedRefusal {
  NamedCause cause = NamedCause::Other;
  std::string entry;  // the file, or the address as the list names it
  // "Not a regular file: /dev/zero".
  std::string Text() const;
};

// The line of an input refused for a file its list names.
std::string NamedRefusalLine(const std::string& input, const NamedRefusal& refusal);
// The refusal such a line holds, unless its cause is Other.
std::optional<NamedRefusal> NamedRefusalIn(std::string_view line);

// Why the address `url` names no local file (its protocol), or none when
// it does.
std::optional<NamedCause> ProtocolCause(std::string_view url);

// Why the HLS reader refuses the entry `entry` of the list at `listPath`
// before it asks for its file: not a local file, or a name without an
// extension the reader takes (then whether it is a file at all). None when
// it would ask for it.
std::optional<NamedRefusal> RefusedBeforeOpening(std::string_view listPath, std::string_view entry);

}  // namespace orbanu
