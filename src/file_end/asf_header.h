#pragma once
// What an ASF (WMV, WMA) header's File Properties object states of the
// whole file: its size and its play duration, which a file cut short
// still holds though the demuxer then takes neither.

#include <cstdint>

#include "file_end/input_bytes.h"

namespace orbanu {

struct AsfFileProperties {
  bool found = false;
  bool broadcast = false;  // a live stream's header: its sizes and times are none
  uint64_t fileBytes = 0;
  uint64_t dataPackets = 0;
  uint64_t playDuration = 0;  // in 100 ns, the preroll included
  uint64_t prerollMs = 0;
  uint32_t packetBytes = 0;  // of every data packet; 0: they differ
};

AsfFileProperties AsfFilePropertiesOf(const InputBytes& file);

// Microseconds of media that the header states (its play duration less
// the preroll), or -1 where it states none that can be so: a broadcast, a
// header its writer never went back to (no file size, no packets), or a
// duration no longer than the preroll.
int64_t AsfStatedUs(const InputBytes& file);

}  // namespace orbanu
