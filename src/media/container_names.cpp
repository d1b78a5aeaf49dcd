/*
 * Maps an input's demuxer to a Container by matching the demuxer's first listed name against a
 * table kept in the enum's order, checked at compile time; an unmatched or missing name gives
 * Other.
 */
#include "media/container_names.h"

#include <array>
#include <string_view>

namespace orbanu {
namespace {

struct ContainerName {
  Container container;
  // The first of each of its demuxers' names; empty ones are none.
  std::array<std::string_view, 2> demuxers;
};

// clang-format off
constexpr ContainerName kNames[] = {
  {Container::Matroska,  {"matroska"}},
  {Container::Mov,       {"mov"}},
  {Container::Wav,       {"wav"}},
  {Container::Avi,       {"avi"}},
  {Container::Asf,       {"asf", "asf_o"}},
  {Container::Mp3,       {"mp3"}},
  {Container::Ogg,       {"ogg"}},
  {Container::Flv,       {"flv", "live_flv"}},
  {Container::MpegTs,    {"mpegts"}},
  {Container::MpegPs,    {"mpeg"}},
  {Container::Flac,      {"flac"}},
  {Container::Aiff,      {"aiff"}},
  {Container::Au,        {"au"}},
  {Container::WavPack,   {"wv"}},
  {Container::RealMedia, {"rm"}},
  {Container::W64,       {"w64"}},
  {Container::Caf,       {"caf"}},
  {Container::Adts,      {"aac"}},
  {Container::Ac3,       {"ac3", "eac3"}},
  {Container::Dts,       {"dts"}},
  {Container::Amr,       {"amr"}},
  {Container::Nut,       {"nut"}},
};
// clang-format on

constexpr bool InTheEnumsOrder() {
  // Fails the build when a container is added to the enum without its row, or when the rows are
  // reordered.
  if (std::size(kNames) != kNamedContainers) return false;
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (kNames[i].container != static_cast<Container>(i)) return false;
  return true;
}
static_assert(InTheEnumsOrder(), "one row per named container, in the enum's order");

// A demuxer lists its names apart by commas ("mov,mp4,m4a,..."): the first
// names it.
std::string_view DemuxerName(const AVFormatContext* in) {
  // No context, no demuxer or no name gives an empty view, which ContainerOf reads as Other.
  if (!in || !in->iformat || !in->iformat->name) return {};
  const std::string_view names(in->iformat->name);
  // With no comma, find gives npos and substr keeps the whole name; for "mov,mp4,m4a" this gives
  // "mov".
  return names.substr(0, names.find(','));
}

}  // namespace

Container ContainerOf(const AVFormatContext* in) {
  const std::string_view demuxer = DemuxerName(in);
  if (demuxer.empty()) return Container::Other;
  // Asf, Flv and Ac3 each match two demuxers, so "live_flv" also gives Flv.
  for (const ContainerName& row : kNames)
    for (const std::string_view name : row.demuxers)
      if (!name.empty() && name == demuxer) return row.container;
  return Container::Other;
}

}  // namespace orbanu
