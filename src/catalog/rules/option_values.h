#pragma once
// The catalog's texts and numbers read into the typed values of a job's
// settings, each by one rule, for a format's defaults and the selectors
// alike.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/option_records.h"

namespace orbanu {

// A whole decimal number with optional sign and surrounding blanks, within
// an int; nothing otherwise.
std::optional<int> WholeNumber(std::string_view text);

// A bitrate cell: -1, -1000 and (audio) -2000 set none.
std::optional<int> BitrateOf(std::int32_t bitsPerSecond);
// A sample rate: "AUTO" or a text that is no number sets none.
std::optional<int> SampleRateOf(std::string_view text);
// A codec name: "AUTO" and the empty text leave the engine's choice.
std::string CodecOf(std::string_view text);
TTargetType TargetTypeOf(std::string_view text);  // "vcd", "svcd", "dvd"
TNormType NormTypeOf(std::string_view text);      // "PAL", "NTSC"

// The video codec and what follows from it: "libx264" brings x264's default
// preset along and carries no tag, whichever of codec and tag comes first.
void SetVideoCodec(TOutputOptions& options, std::string_view codec);
void SetVideoTag(TOutputOptions& options, std::string_view tag);

}  // namespace orbanu
