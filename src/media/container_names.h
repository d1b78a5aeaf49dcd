#pragma once
// The containers that opening an input and the readers of a file's end
// treat apart, each named here once by its demuxers: every step that asks
// which container an input is asks this, never a demuxer's name itself.

#include <cstddef>

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

enum class Container {
  Matroska,
  Mov,
  Wav,
  Avi,
  Asf,
  Mp3,
  Ogg,
  Flv,
  MpegTs,
  MpegPs,
  Flac,
  Aiff,
  Au,
  WavPack,
  RealMedia,
  W64,
  Caf,
  Adts,
  Ac3,
  Dts,
  Amr,
  Nut,
  Other,  // none of those above; kept last
};

inline constexpr size_t kNamedContainers = static_cast<size_t>(Container::Other);

// The container of the input's demuxer.
Container ContainerOf(const AVFormatContext* in);

}  // namespace orbanu
