#pragma once
// Whether a RealMedia file holds all of its chunks: the header, its
// properties, the data chunk of all the packets and any index chunks.

#include "file_end/file_end.h"
#include "file_end/input_bytes.h"

namespace orbanu {

// Cut where a chunk reaches past the file's end. A writer that could not
// go back leaves a data chunk of no packets: its packets show a cut.
FileEnd RealMediaEnd(const InputBytes& file);

}  // namespace orbanu
