#pragma once
// A format of the catalog as the engine's options, the way the main window
// fills them from a job row.

#include <string>

#include "catalog/catalog_types.h"
#include "platform/media/engine_records.h"

namespace orbanu::test {

std::string Text(const TextCell& cell);
TOutputOptions OptionsOf(const FormatDefaults& d);

}  // namespace orbanu::test
