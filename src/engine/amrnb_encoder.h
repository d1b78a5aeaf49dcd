#pragma once
// AMR-NB encoder on opencore-amrnb. Debian's FFmpeg has none, so this one
// stands in for "libopencore_amrnb": 8000 Hz mono s16 in frames of 160
// samples, packets in the storage format that the "amr" muxer writes after
// its "#!AMR\n" header.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/stream_encoder.h"

namespace orbanu {

inline constexpr int kAmrNbFrameSamples = 160;

std::unique_ptr<IStreamEncoder> OpenAmrNbEncoder(int64_t bitRate);

}  // namespace orbanu
