// A failure inside a conversion ends it with its own reason: only memory
// that ran out reads "内存不足"; a thread the system would not start, or
// any other failure, says so in the log and in the box. The failure is
// made inside the run, where the conversion asks whether a picture is
// wanted for the preview, as a thread's start or an allocation would fail
// there; the task leaves no file behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <system_error>

#include <QString>

#include "engine/pausing_observer.h"
#include "engine/run_fixtures.h"
#include "platform/reason_texts.h"
#include "support/test_media.h"

namespace orbanu::test {
namespace {

namespace fs = std::filesystem;

// Fails once, at the first picture.
class FailingObserver final : public ITranscodeObserver {
 public:
  explicit FailingObserver(std::function<void()> fail) : fail_(std::move(fail)) {}
  void Progress(const TProgressInfo&) override {}
  bool PreviewWanted() const override {
    if (!failed_) {
      failed_ = true;
      fail_();
    }
    return false;
  }
  void Preview(PreviewImage) override {}
  void Log(TLogLevel, const std::string&) override {}

 private:
  std::function<void()> fail_;
  mutable bool failed_ = false;
};

struct Case {
  const char* name;
  std::function<void()> fail;
  ErrorKind kind;
  const char* line;  // in the task's error, which the log shows
  QString box;       // the reason the run's box gives
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RunFailureReasons : public ::testing::TestWithParam<Case> {};

TEST_P(RunFailureReasons, AreTheirOwn) {
  const Case& c = GetParam();
  ClipSpec clip;
  clip.name = "run-failure";
  const std::string folder = MakeFolder(std::string("run-failure-") + c.name);
  const std::string output = folder + "/out.avi";
  RunControl control;
  FailingObserver observer(c.fail);
  const TranscodeResult result = Transcode(Mpeg4Job(MakeClip(clip), output), control, observer);
  EXPECT_FALSE(result.finished);
  EXPECT_EQ(result.errorKind, c.kind) << result.error;
  EXPECT_NE(result.error.find(c.line), std::string::npos) << result.error;
  EXPECT_EQ(ReasonText(result.errorKind, result.error), c.box) << result.error;
  EXPECT_FALSE(fs::exists(output));
  EXPECT_EQ(LeftoverParts(folder), 0);
}

const Case kCases[] = {
    {"memory", [] { throw std::bad_alloc(); }, ErrorKind::OutOfMemory, "Out of memory", QStringLiteral("内存不足")},
    // What std::thread throws when the system starts no more threads.
    {"thread_not_started",
     [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); },
     ErrorKind::NoThread, "Resource temporarily unavailable",
     QStringLiteral("系统无法再启动线程（线程或进程数已达上限）")},
    {"no_access", [] { throw std::system_error(EACCES, std::system_category(), "priority"); }, ErrorKind::NoAccess,
     "priority: Permission denied", QStringLiteral("没有访问权限")},
    // A cause nobody named: the box carries the line.
    {"other", [] { throw std::out_of_range("frame 12 of 10"); }, ErrorKind::Other, "frame 12 of 10",
     QStringLiteral("未知错误（The conversion failed: frame 12 of 10）")},
};

INSTANTIATE_TEST_SUITE_P(Thrown, RunFailureReasons, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu::test
