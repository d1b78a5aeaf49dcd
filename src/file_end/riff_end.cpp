/*
 * Walks a RIFF file's top-level chunks and calls it Cut when any RIFF chunk ends past the file's
 * end. WAV first sends RF64 files to their ds64 sizes and gives up on a piped placeholder. AVI
 * falls back to its open-size walk, then checks OpenDML picture counts.
 */
#include "file_end/riff_end.h"

#include "file_end/audio_file_end.h"
#include "file_end/avi_odml.h"
#include "file_end/chunk_walk.h"
#include "file_end/open_sizes_end.h"
#include "media/placeholder_counts.h"

namespace orbanu {

FileEnd RiffEnd(const InputBytes& file) {
  ChunkWalk walk(file, kRiffChunks, 0, file.Size());
  bool any = false;
  // The walk stops at the first chunk not named RIFF; `any` turns true only after one RIFF chunk
  // has passed both checks.
  for (Chunk riff; walk.Next(riff) && riff.Is("RIFF"); any = true) {  // what follows is no part of it
    if (PlaceholderCount(riff.size, 1, file.Size() - riff.data)) return FileEnd::Unknown;
    if (FileEndAt(riff.end, file.Size()) == FileEnd::Cut) return FileEnd::Cut;
  }
  return any ? FileEnd::Whole : FileEnd::Unknown;
}

FileEnd WavEnd(const InputBytes& file) {
  if (IsRf64(file.Input())) return Rf64End(file);
  if (WavDataOf(file.Input()).placeholder) return FileEnd::Unknown;
  return RiffEnd(file);
}

FileEnd AviEnd(const InputBytes& file) {
  const FileEnd riff = RiffEnd(file);
  if (riff == FileEnd::Unknown) return OpenAviEnd(file);
  // OpenDML can only turn a Whole into Cut; a Cut from the chunks stands.
  return riff == FileEnd::Whole && OpenDmlEnd(file) == FileEnd::Cut ? FileEnd::Cut : riff;
}

}  // namespace orbanu
