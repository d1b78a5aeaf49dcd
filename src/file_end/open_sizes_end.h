#pragma once
// Whether the last packet of a file whose writer could not go back to fill
// in its sizes (one written to a pipe) fits in the file. Such a file states
// nothing of its whole, but each packet states its own size (an AVI chunk,
// a RealMedia packet) or the header states the one size of them all (ASF),
// so a download cut short ends inside a packet that claims more bytes than
// are left. A file cut between two packets shows nothing.

#include <cstdint>

#include "file_end/asf_header.h"
#include "file_end/file_end.h"
#include "file_end/input_bytes.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace orbanu {

// AVI: the chunks of a movi list of open size, to the file's end.
FileEnd OpenAviEnd(const InputBytes& file);
// RealMedia: the packets of a data chunk of open size, from `packetsAt`.
FileEnd OpenRealMediaEnd(const AVFormatContext* in, const InputBytes& file, int64_t packetsAt);
// ASF: the packets of a data object of open size, then any index objects
// and the mark a writer to a pipe ends with.
FileEnd OpenAsfEnd(const InputBytes& file, const AsfFileProperties& properties);

}  // namespace orbanu
