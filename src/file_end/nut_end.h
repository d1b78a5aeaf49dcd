#pragma once
// Whether a NUT file's last frame or packet fits in it. NUT states no
// length of the whole that a cut could contradict, but its frames are
// sized by their headers through the frame code table of its main header,
// and every other packet by its forward pointer: a download cut short ends
// inside one. They are followed from the file's last syncpoint.

#include <cstdint>

#include "file_end/file_end.h"
#include "file_end/input_bytes.h"

namespace orbanu {

FileEnd NutEnd(const InputBytes& file);

}  // namespace orbanu
