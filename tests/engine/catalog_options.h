#pragma once
// A format of the catalog as the engine's options, the way the program fills
// them: the format's defaults into the job settings' options, which the add
// hands to the engine as they are.

#include <string>

#include "catalog/tables/catalog_types.h"
#include "media/engine_records.h"

namespace orbanu::test {

std::string Text(const TextCell& cell);
TOutputOptions OptionsOf(const FormatDefaults& d);
// The default format of a new job, iPhone MPEG-4 (480x320, the aspect kept).
inline constexpr int kIphoneMpeg4 = 700;
void Iphone(TOutputOptions& o);

}  // namespace orbanu::test
