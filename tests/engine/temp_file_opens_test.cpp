// The temporary file a task writes is opened once, when it is made and
// locked: the muxer writes, and a program stream's timestamps are mended,
// through that same descriptor. A name opened again could by then be a
// link that another user of a shared folder swapped in, leading the output
// into any file of theirs.

#include <sys/inotify.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "run_fixtures.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

// Descriptors of the temporary file or of the output it became, as the
// kernel reports them closed: each open of the file is closed once. Opens
// themselves cannot be counted: the kernel merges an event with the one
// before it when both are alike and unread, and a second open follows the
// first at once. Opens, writes and renames are watched so that two closes
// never follow one another unseen.
class FileCloses {
 public:
  FileCloses(const std::string& folder, std::string output)
      : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), output_(std::move(output)) {
    if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_MODIFY | IN_CLOSE | IN_MOVE);
  }
  ~FileCloses() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileCloses(const FileCloses&) = delete;
  FileCloses& operator=(const FileCloses&) = delete;

  bool Watching() const { return fd_ >= 0; }

  int Count() {
    int closes = 0;
    alignas(inotify_event) char buffer[65536];
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, sizeof buffer);
      if (got <= 0) return closes;
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        const std::string name = event->len > 0 ? event->name : "";
        const bool ours = (name.starts_with(".") && name.ends_with(".part")) || name == output_;
        if ((event->mask & IN_CLOSE) && ours) ++closes;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

 private:
  int fd_;
  std::string output_;
};

struct Case {
  const char* name;
  const char* ext;
  void (*set)(TOutputOptions&);
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

void Mp4(TOutputOptions&) {}

const Case kCases[] = {
    {"mp4", ".mp4", Mp4}, {"dvd_program_stream", ".vob", DvdPal},  // its timestamps are mended after the muxer
};

class TempFileOpens : public ::testing::TestWithParam<Case> {};

TEST_P(TempFileOpens, OnceWhenMade) {
  const Case& c = GetParam();
  const std::string in = ShortClip();
  ASSERT_FALSE(in.empty());
  const std::string folder = MakeFolder(std::string("temp-opens-") + c.name);
  const std::string output = std::string("out") + c.ext;
  FileCloses closes(folder, output);
  ASSERT_TRUE(closes.Watching());
  TOutputOptions o = QuickOptions();
  c.set(o);
  EngineHarness h;
  ASSERT_NE(h.ConvertFinished(in, folder + "/" + output, o), nullptr);
  EXPECT_EQ(closes.Count(), 1);
  EXPECT_EQ(LeftoverParts(folder), 0);
}

INSTANTIATE_TEST_SUITE_P(Outputs, TempFileOpens, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
