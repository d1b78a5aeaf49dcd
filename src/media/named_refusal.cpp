#include "media/named_refusal.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "media/playlist_text.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace orbanu {
namespace {

constexpr std::string_view kRefused = ", a file it names is refused: ";

struct CauseText {
  NamedCause cause;
  std::string_view text;
};

constexpr CauseText kCauseTexts[] = {
    {NamedCause::NotFound, "File not found: "},
    {NamedCause::NotRegular, "Not a regular file: "},
    {NamedCause::Empty, "File is empty: "},
    {NamedCause::NoAccess, "No permission to read: "},
    {NamedCause::NotMediaName, "Not a media file by its name: "},
    {NamedCause::NetworkAddress, "A network address, not a local file: "},
    {NamedCause::NotLocal, "Not a local file: "},
};

// The extensions the HLS reader takes, as its option (of this FFmpeg)
// states them by default; "" when it has no such option.
std::string HlsExtensions(const char* option) {
  const AVInputFormat* hls = av_find_input_format("hls");
  if (!hls || !hls->priv_class) return {};
  // The class as a fake object: its options' defaults, without a reader.
  const AVClass* priv = hls->priv_class;
  const AVOption* o = av_opt_find2(&priv, option, nullptr, 0, AV_OPT_SEARCH_FAKE_OBJ, nullptr);
  return o && o->type == AV_OPT_TYPE_STRING && o->default_val.str ? o->default_val.str : "";
}

// Whether the reader takes a file of this name: its extension in each of
// the reader's lists (segments, and local files at their open).
bool MediaName(const std::string& name) {
  static const std::string segments = HlsExtensions("allowed_segment_extensions");
  static const std::string files = HlsExtensions("allowed_extensions");
  for (const std::string* list : {&segments, &files})
    if (!list->empty() && *list != "ALL" && !av_match_ext(name.c_str(), list->c_str())) return false;
  return true;
}

}  // namespace

std::string NamedRefusal::Text() const {
  for (const CauseText& c : kCauseTexts)
    if (c.cause == cause) return std::string(c.text) + entry;
  return entry;
}

std::string NamedRefusalLine(const std::string& input, const NamedRefusal& refusal) {
  return "Cannot open " + input + std::string(kRefused) + refusal.Text();
}

std::optional<NamedRefusal> NamedRefusalIn(std::string_view line) {
  const size_t at = line.find(kRefused);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view reason = line.substr(at + kRefused.size());
  for (const CauseText& c : kCauseTexts)
    if (reason.starts_with(c.text)) return NamedRefusal{c.cause, std::string(reason.substr(c.text.size()))};
  return std::nullopt;
}

std::optional<NamedCause> ProtocolCause(std::string_view url) {
  // FFmpeg's own reading of the address: a local file, the address of a
  // protocol it has, or of none it knows (which no reader opens either).
  if (url.starts_with("file:")) return std::nullopt;
  const char* protocol = avio_find_protocol_name(std::string(url).c_str());
  if (protocol && std::strcmp(protocol, "file") == 0) return std::nullopt;
  const size_t colon = url.find(':');
  return colon != std::string_view::npos && url.substr(colon).starts_with("://") ? NamedCause::NetworkAddress
                                                                                 : NamedCause::NotLocal;
}

std::optional<NamedRefusal> RefusedBeforeOpening(std::string_view listPath, std::string_view entry) {
  if (const std::optional<NamedCause> cause = ProtocolCause(entry)) return NamedRefusal{*cause, std::string(entry)};
  const std::string path = Beside(listPath, entry);
  if (MediaName(path)) return std::nullopt;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return NamedRefusal{errno == EACCES ? NamedCause::NoAccess : NamedCause::NotFound, path};
  return NamedRefusal{S_ISREG(st.st_mode) ? NamedCause::NotMediaName : NamedCause::NotRegular, path};
}

}  // namespace orbanu
