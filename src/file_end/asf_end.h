#pragma once
// Whether an ASF (WMV, WMA) file holds the size its header's file
// properties state; a broadcast's is none, and its packets show a cut.

#include "file_end/file_end.h"
#include "file_end/input_bytes.h"

namespace orbanu {

FileEnd AsfEnd(const InputBytes& file);

}  // namespace orbanu
