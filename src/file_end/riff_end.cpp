#include "file_end/riff_end.h"

#include "file_end/chunk_walk.h"
#include "media/placeholder_counts.h"

namespace orbanu {

FileEnd RiffEnd(const InputBytes& file) {
  ChunkWalk walk(file, kRiffChunks, 0, file.Size());
  bool any = false;
  for (Chunk riff; walk.Next(riff) && riff.Is("RIFF"); any = true) {  // what follows is no part of it
    if (PlaceholderCount(riff.size, 1, file.Size() - riff.data)) return FileEnd::Unknown;
    if (FileEndAt(riff.end, file.Size()) == FileEnd::Cut) return FileEnd::Cut;
  }
  return any ? FileEnd::Whole : FileEnd::Unknown;
}

}  // namespace orbanu
