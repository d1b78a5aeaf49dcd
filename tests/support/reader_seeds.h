#pragma once
// One small file of each container whose end our own readers read, as its
// usual writer makes it (the ffmpeg tool to a file or to a pipe; AMR-WB,
// which no encoder here writes, from its storage format): what the
// mutants of the readers' tests and the fuzz target's seeds start from.

#include <string>
#include <vector>

namespace orbanu::test {

// How a container's chunks start: a four-letter id and a size after it
// (little- or big-endian), or a big-endian size before it (MP4's boxes).
enum class ChunkLayout { None, IdThenLe32, IdThenBe32, Be32ThenId };

struct ReaderSeed {
  const char* name;     // the case's name, also the seed file's
  const char* demuxer;  // forced on its mutants, so that each reaches its reader
  std::string (*make)();
  ChunkLayout layout = ChunkLayout::None;
  // The four-letter ids its readers look for, the first of them the id of
  // a list of chunks where the container has lists ("LIST" of RIFF).
  const char* words = "";
};

const std::vector<ReaderSeed>& ReaderSeeds();

}  // namespace orbanu::test
