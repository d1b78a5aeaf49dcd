// libFuzzer's target over our own readers of a file's end. An input's
// first byte picks the container (of the table of seeds), the rest is the
// file: read under an input opened on that container's seed, as a file
// damaged after its probe, which reaches the readers whatever the demuxer
// would make of the damage. Where the first byte's high bit is set, the
// file is also opened as the add opens it, with that container's demuxer
// forced so that a mutant stays with the reader it aims at, and read: that
// reaches our readers inside the open too, but costs a hundred times more.
//
// ORBANU_MAKE_SEEDS=folder makes the seeds there instead (each seed file
// after its first byte, both ways) with a dictionary of the readers' ids
// beside them.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "file_end/mutants/memory_file.h"
#include "media/engine_error.h"
#include "media/media_input.h"
#include "support/patched_media.h"
#include "support/reader_seeds.h"

namespace {

using orbanu::test::MemoryFile;
using orbanu::test::ReaderSeeds;

constexpr uint8_t kOpened = 0x80;

orbanu::InputOpenOptions Forced(const char* demuxer) {
  orbanu::InputOpenOptions options;
  options.formatName = demuxer;
  return options;
}

void MakeSeeds(const std::string& folder) {
  std::filesystem::create_directories(folder);
  std::set<std::string> words;
  for (size_t i = 0; i < ReaderSeeds().size(); ++i) {
    const orbanu::test::ReaderSeed& seed = ReaderSeeds()[i];
    const std::string path = seed.make();
    if (path.empty()) std::exit(1);
    const std::string bytes = orbanu::test::ReadFile(path);
    orbanu::test::WriteFile(folder + "/" + seed.name, static_cast<char>(i) + bytes);
    orbanu::test::WriteFile(folder + "/" + seed.name + "-opened", static_cast<char>(i | kOpened) + bytes);
    const std::string ids(seed.words);
    for (size_t at = 0; at + 4 <= ids.size(); at += 5) words.insert(ids.substr(at, 4));
  }
  std::ofstream dict(folder + "/../file_end.dict");
  for (const std::string& word : words) dict << '"' << word << "\"\n";
}

// An input opened on a container's seed, whose file takes each input's bytes.
struct Reference {
  MemoryFile file;
  orbanu::ff::InputPtr in;
};

Reference* ReferenceOf(size_t container) {
  static std::vector<std::unique_ptr<Reference>> references(ReaderSeeds().size());
  std::unique_ptr<Reference>& ref = references[container];
  if (!ref) {
    const orbanu::test::ReaderSeed& seed = ReaderSeeds()[container];
    const std::string path = seed.make();
    if (path.empty()) std::abort();
    ref = std::make_unique<Reference>();
    ref->file.Hold(orbanu::test::ReadFile(path));
    ref->in = orbanu::OpenMediaInput(ref->file.Name(), Forced(seed.demuxer));
  }
  return ref.get();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  av_log_set_level(AV_LOG_QUIET);
  if (const char* folder = std::getenv("ORBANU_MAKE_SEEDS")) {
    MakeSeeds(folder);
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t container = (data[0] & ~kOpened) % ReaderSeeds().size();
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & kOpened) {
    static MemoryFile file;
    file.Hold(bytes);
    try {
      const orbanu::ff::InputPtr in = orbanu::OpenMediaInput(file.Name(), Forced(ReaderSeeds()[container].demuxer));
      orbanu::test::ReadEnds(in.get());
    } catch (const orbanu::EngineError&) {
      // Refused at the open, as the add refuses it.
    }
  }
  Reference* ref = ReferenceOf(container);
  ref->file.Hold(bytes);
  orbanu::test::ReadEnds(ref->in.get());
  return 0;
}
