// The program ends on SIGTERM, SIGINT and SIGHUP as "退出" does, also after
// the preview opened a clip with sound (SDL's audio once caught them) and
// while a file converts: within seconds, leaving no temporary file. The
// program runs in a child process (this test program again, one test of it),
// whose windows, engine and player are real.

#include <QProcess>
#include <QProcessEnvironment>

#include <signal.h>
#include <unistd.h>

#include <cstdio>

#include "app/end_on_signals.h"
#include "jobs/job_window_fixture.h"
#include "platform/controls/skin_button.h"

namespace orbanu {
namespace {

constexpr char kChildCase[] = "ORBANU_END_ON_SIGNAL_CONVERTS";

struct SignalCase {
  const char* name;
  int signal;
  bool converting;
};

class EndOnSignalChild : public JobWindowFixture {
 protected:
  bool PartWritten() {
    for (const QFileInfo& f : QDir(Window().Tabs().Outputs().Folder()).entryInfoList(QDir::Files | QDir::Hidden))
      if (f.fileName().endsWith(".part") && f.size() > 0) return true;
    return false;
  }
};

// The program's part, run by the test below in a process of its own.
TEST_F(EndOnSignalChild, DISABLED_Program) {
  alarm(120);
  // Set up before anything can open a sound device, as the program does.
  EndOnSignals endOnSignals(Window());
  Window().show();
  ChooseFormat(700);  // iPhone MPEG-4
  // Long enough to be still converting when the signal comes.
  AddFile(QString::fromStdString(
      test::MakeClip({.name = "end-on-signal", .seconds = 300, .audioArgs = "-c:a mp2"})));
  ASSERT_EQ(Rows().Count(), 1);
  // The added row is selected and the preview opens it, sound included.
  ASSERT_TRUE(PumpUntil([this] { return !Probe().Log().Lines().filter("duration: 300.").isEmpty(); }))
      << Probe().Log().Lines().join('\n').toStdString();
  if (qEnvironmentVariableIntValue(kChildCase) == 1) {
    Probe().StartButton()->click();  // 开始转换
    ASSERT_TRUE(PumpUntil([this] { return PartWritten(); }));
  }
  std::printf("ready %s\n", Window().Tabs().Outputs().Folder().toLocal8Bit().constData());
  std::fflush(stdout);
  QApplication::exec();
}

class EndOnSignal : public ::testing::TestWithParam<SignalCase> {};

TEST_P(EndOnSignal, EndsAsExitDoesLeavingNoTemporaryFile) {
  const SignalCase& c = GetParam();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("GTEST_TOTAL_SHARDS");
  env.remove("GTEST_SHARD_INDEX");
  env.insert(kChildCase, c.converting ? "1" : "0");
  QProcess child;
  child.setProcessEnvironment(env);
  child.start(QFile::symLinkTarget("/proc/self/exe"),
              {"--gtest_also_run_disabled_tests", "--gtest_filter=EndOnSignalChild.DISABLED_Program"});
  ASSERT_TRUE(child.waitForStarted());
  QString folder;
  QByteArray out;
  QElapsedTimer timer;
  timer.start();
  while (folder.isEmpty() && timer.elapsed() < 120000 && child.state() == QProcess::Running) {
    child.waitForReadyRead(1000);
    out += child.readAllStandardOutput();
    for (const QByteArray& line : out.split('\n'))
      if (line.startsWith("ready ")) folder = QString::fromLocal8Bit(line.mid(6));
  }
  ASSERT_FALSE(folder.isEmpty()) << out.toStdString() << child.readAllStandardError().toStdString();

  ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), c.signal), 0);
  const bool ended = child.waitForFinished(10000);
  if (!ended) {
    child.kill();
    child.waitForFinished();
  }
  ASSERT_TRUE(ended) << "still running 10 s after the signal";
  out += child.readAllStandardOutput();
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
  const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, EndOnSignal,
                         ::testing::Values(SignalCase{"term_after_the_player_opened", SIGTERM, false},
                                           SignalCase{"term_while_converting", SIGTERM, true},
                                           SignalCase{"int_while_converting", SIGINT, true},
                                           SignalCase{"hup_while_converting", SIGHUP, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu
