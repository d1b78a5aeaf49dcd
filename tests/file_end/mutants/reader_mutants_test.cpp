// Our own readers of a file's end take damaged files of every container
// they read without a read past their bytes (the sanitizers' run reports
// any) and within a budget of reads: thousands of mutants of one small
// file each, made the same way every run. Most are read under an input
// opened on the whole file, as a file damaged after its probe, which
// reaches the readers whatever the demuxer would make of the damage; every
// few are opened whole as well, as the add opens them.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

#include "file_end/mutants/file_mutants.h"
#include "file_end/mutants/memory_file.h"
#include "media/engine_error.h"
#include "media/media_input.h"
#include "support/patched_media.h"
#include "support/reader_seeds.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace orbanu::test {

void PrintTo(const ReaderSeed& seed, std::ostream* os) { *os << seed.name; }

namespace {

constexpr size_t kMutants = 2500;
constexpr uint64_t kRandomSeed = 20261216;
// Mutants of which one is opened whole too: opening costs more than
// reading the end.
constexpr size_t kOpenedEvery = 16;
// Bytes the readers may read for one file: a few times the file, and what
// a header or two take of a file smaller than themselves.
constexpr uint64_t kReadsPerByte = 8;
constexpr uint64_t kReadsBeyond = 4096;

// The mutant being read, said when it crashes the test.
std::string gCurrent;

void SayCurrent() {
  const std::string line = "\nThe mutant being read: " + gCurrent + "\n";
  [[maybe_unused]] const ssize_t n = ::write(2, line.data(), line.size());
}

// The sanitizers report a crash themselves, and then call back.
#if defined(__SANITIZE_ADDRESS__)
void SayMutantsOnCrash() { __sanitizer_set_death_callback(SayCurrent); }
#else
void OnCrash(int signal) {
  SayCurrent();
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

void SayMutantsOnCrash() {
  for (const int s : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE}) ::signal(s, OnCrash);
}
#endif

InputOpenOptions Forced(const char* demuxer) {
  InputOpenOptions options;
  options.formatName = demuxer;
  // So that a busy machine opens each the same way.
  options.timeout = std::chrono::hours(1);
  return options;
}

// Reads `in`'s end and checks what that read against `size`, the bytes of
// its file.
void ReadWithinBudget(const AVFormatContext* in, uint64_t size, const std::string& how) {
  const uint64_t before = BytesReadBeside(in);
  ReadEnds(in);
  const uint64_t read = BytesReadBeside(in) - before;
  EXPECT_LE(read, kReadsPerByte * size + kReadsBeyond) << "of " << size << " bytes: " << how;
}

class ReaderMutants : public ::testing::TestWithParam<ReaderSeed> {};

TEST_P(ReaderMutants, ReadEachWithinItsBytesAndABudget) {
  av_log_set_level(AV_LOG_QUIET);  // thousands of damaged files say so
  const ReaderSeed& seed = GetParam();
  const std::string path = seed.make();
  ASSERT_FALSE(path.empty());
  const std::string file = ReadFile(path);
  SayMutantsOnCrash();

  MemoryFile held;
  held.Hold(file);
  ff::InputPtr in = OpenMediaInput(held.Name(), Forced(seed.demuxer));
  ReadWithinBudget(in.get(), file.size(), "the whole file");

  MemoryFile opened;
  size_t index = 0;
  size_t opens = 0;
  ForEachMutant(file, seed, kMutants, kRandomSeed, [&](const Mutant& m) {
    gCurrent = std::string(seed.name) + ": " + m.how;
    held.Hold(m.bytes);
    ReadWithinBudget(in.get(), m.bytes.size(), gCurrent);
    if (index++ % kOpenedEvery != 0 || m.bytes.empty()) return;
    opened.Hold(m.bytes);
    try {
      ff::InputPtr whole = OpenMediaInput(opened.Name(), Forced(seed.demuxer));
      ++opens;
      ReadWithinBudget(whole.get(), m.bytes.size(), gCurrent + " (opened whole)");
    } catch (const EngineError&) {
      // Refused at the open, as the add refuses it: nothing of it is read.
    }
  });
  EXPECT_EQ(index, kMutants);
  // The opens reach the readers: not all the damage is refused at once.
  EXPECT_GT(opens, 0u);
}

INSTANTIATE_TEST_SUITE_P(Containers, ReaderMutants, ::testing::ValuesIn(ReaderSeeds()),
                         [](const ::testing::TestParamInfo<ReaderSeed>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
