// Runs of the engine: order of notices, pause, resume, stop, refusals while
// working, and what is left on disk when a task does not finish.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine_harness.h"
#include "run_fixtures.h"
#include "output_probe.h"
#include "engine/thread_priority.h"
#include "media/logger/ff_logger.h"
#include "support/test_media.h"
#include "support/thread_nices.h"

namespace orbanu::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;







// Every task has progress before exactly one end notice and none after it;
// the all-done notice comes once, last. Each names the run Start began.
void ExpectWellOrdered(const EngineHarness& h, int tasks) {
  ASSERT_FALSE(h.notices.empty());
  for (const Notice& n : h.notices)
    EXPECT_EQ(n.kind == Notice::kProgress ? n.progress.RunSerial : n.end.RunSerial, h.engine.RunSerial());
  EXPECT_EQ(h.notices.back().kind, Notice::kAllDone);
  EXPECT_TRUE(h.notices.back().end.Finished);
  EXPECT_FALSE(h.notices.back().end.Exception);
  int allDone = 0;
  for (const Notice& n : h.notices) allDone += n.kind == Notice::kAllDone;
  EXPECT_EQ(allDone, 1);
  for (int t = 0; t < tasks; ++t) {
    int ends = 0;
    for (const Notice& n : h.notices) {
      if (n.task() != t) continue;
      if (n.kind == Notice::kEnd) ++ends;
      if (n.kind == Notice::kProgress) {
        EXPECT_EQ(ends, 0) << "progress of task " << t << " after its end";
      }
    }
    EXPECT_EQ(ends, 1) << "task " << t;
  }
}

class NoticeOrder : public ::testing::TestWithParam<int> {};

TEST_P(NoticeOrder, ProgressThenEndPerTaskThenAllDone) {
  const int threads = GetParam();
  const std::string folder = MakeFolder("order" + std::to_string(threads));
  EngineHarness h;
  for (int i = 0; i < 3; ++i) ASSERT_EQ(h.Add(ShortClip(), folder + "/out" + std::to_string(i) + ".avi", QuickOptions()), i);
  h.engine.Start(threads);
  ASSERT_TRUE(h.WaitAllDone());
  ExpectWellOrdered(h, 3);

  for (int t = 0; t < 3; ++t) {
    const Notice* end = h.EndOf(t);
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->end.Finished) << end->end.ExceptionMsg;
    // The last progress describes the finished output.
    const TProgressInfo* last = nullptr;
    for (const Notice& n : h.notices)
      if (n.kind == Notice::kProgress && n.progress.TaskIndex == t) last = &n.progress;
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->TotalDuration / 1e6, 1.0, 0.1);
    EXPECT_NEAR(last->CurrentDuration / 1e6, 1.0, 0.2);
    EXPECT_EQ(last->CurrentSize, static_cast<int64_t>(fs::file_size(folder + "/out" + std::to_string(t) + ".avi")));
  }
  if (threads == 1) {
    // One at a time, in task order: nothing of task t before task t-1 ended.
    for (size_t i = 0; i < h.notices.size(); ++i) {
      const int t = h.notices[i].task();
      if (t <= 0) continue;
      for (size_t j = i; j < h.notices.size(); ++j)
        EXPECT_FALSE(h.notices[j].kind == Notice::kEnd && h.notices[j].task() == t - 1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Threads, NoticeOrder, ::testing::Values(1, 3));

TEST(EngineRun, StartWithoutTasksGivesOnlyTheAllDoneOfItsRun) {
  EngineHarness h;
  EXPECT_EQ(h.engine.RunSerial(), 0);
  for (int run = 1; run <= 2; ++run) {
    h.notices.clear();
    h.engine.Start(2);
    EXPECT_EQ(h.engine.RunSerial(), run);
    ASSERT_TRUE(h.WaitAllDone());
    ASSERT_EQ(h.notices.size(), 1u);
    EXPECT_EQ(h.notices[0].kind, Notice::kAllDone);
    EXPECT_EQ(h.notices[0].end.RunSerial, run);
  }
}

TEST(EngineRun, PauseHoldsProgressAndResumeFinishes) {
  const std::string folder = MakeFolder("pause");
  EngineHarness h;
  ASSERT_EQ(h.Add(SlowClip(), folder + "/out.mp4", SlowOptions()), 0);
  h.engine.Start(1);
  ASSERT_TRUE(h.DrainUntil([&] { return h.ProgressCount(0) > 0; }, 300s));
  ASSERT_EQ(h.EndOf(0), nullptr) << "the clip converted too fast to pause it";
  h.engine.Pause();
  // Once held, the task reports nothing more: what it posted before is all.
  ASSERT_TRUE(h.DrainUntil([&] { return h.engine.TasksHeldByPause() == 1; }, 300s));
  h.queue.Drain();
  const size_t held = h.notices.size();
  EXPECT_EQ(h.engine.TasksHeldByPause(), 1);
  h.queue.Drain();
  EXPECT_EQ(h.notices.size(), held) << "progress while paused";
  h.engine.Resume();
  ASSERT_TRUE(h.WaitAllDone());
  ExpectWellOrdered(h, 1);
  EXPECT_TRUE(h.EndOf(0)->end.Finished) << h.EndOf(0)->end.ExceptionMsg;
  EXPECT_NEAR(ProbeOutput(folder + "/out.mp4").seconds, 5.0, 0.2);
}

struct StopCase {
  const char* name;
  bool pauseFirst;
};

class StopRun : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopRun, StopWithWaitEndsEveryTaskAndKeepsOldFiles) {
  const std::string folder = MakeFolder(std::string("stop-") + GetParam().name);
  const std::string first = folder + "/out0.mp4";
  WriteFile(first, "previous");
  EngineHarness h;
  for (int i = 0; i < 3; ++i) ASSERT_EQ(h.Add(SlowClip(), folder + "/out" + std::to_string(i) + ".mp4", SlowOptions()), i);
  h.engine.Start(1);
  ASSERT_TRUE(h.DrainUntil([&] { return h.ProgressCount(0) > 0; }, 300s));
  ASSERT_EQ(h.EndOf(0), nullptr);
  if (GetParam().pauseFirst) h.engine.Pause();
  // Called on the draining thread, as the main window does: must not need it.
  h.engine.Stop(true);
  ASSERT_TRUE(h.WaitAllDone());
  ExpectWellOrdered(h, 3);
  for (int t = 0; t < 3; ++t) {
    EXPECT_FALSE(h.EndOf(t)->end.Finished);
    EXPECT_FALSE(h.EndOf(t)->end.Exception);
  }
  EXPECT_EQ(ReadFile(first), "previous");
  EXPECT_FALSE(fs::exists(folder + "/out1.mp4"));
  EXPECT_EQ(LeftoverParts(folder), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, StopRun, ::testing::Values(StopCase{"running", false}, StopCase{"paused", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EngineRun, RefusesChangesWhileWorkingUntilCleared) {
  const std::string folder = MakeFolder("refuse");
  EngineHarness h;
  ASSERT_EQ(h.Add(ShortClip(), folder + "/a.avi", QuickOptions()), 0);
  h.engine.Start(1);
  try {
    h.engine.ClearTasks();
    ADD_FAILURE() << "ClearTasks while working";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Cannot ClearTasks while working.");
  }
  TInputOptions in;
  InitInputOptions(in);
  EXPECT_EQ(h.engine.AddTask(ShortClip(), in), -1);
  EXPECT_EQ(h.engine.LastErrMsg(), "Cannot AddTask while working.");
  EXPECT_FALSE(h.engine.RemoveTask(0));
  EXPECT_EQ(h.engine.LastErrMsg(), "Cannot RemoveTask while working.");
  TOutputOptions out = QuickOptions();
  EXPECT_FALSE(h.engine.SetOutputFile(0, folder + "/b.avi", out));
  EXPECT_EQ(h.engine.LastErrMsg(), "Cannot SetOutputFile while working.");
  ASSERT_TRUE(h.WaitAllDone());

  // After the run the tasks stay until ClearTasks, which is allowed now.
  EXPECT_EQ(h.engine.AddTask(ShortClip(), in), -1);
  EXPECT_EQ(h.engine.TaskCount(), 1);
  h.engine.ClearTasks();
  EXPECT_EQ(h.engine.TaskCount(), 0);
  EXPECT_EQ(h.engine.AddTask(ShortClip(), in), 0);
}

TEST(EngineRun, LogsEveryCodecItReplaces) {
  NoticeQueue queue;
  TFFLogger logger(queue);
  std::vector<std::string> lines;
  logger.OnLog = [&](uint32_t, TLogLevel level, const std::string& msg) {
    if (level == TLogLevel::llInfo) lines.push_back(msg);
  };
  TFFmpegEngine engine(queue, &logger);
  TInputOptions in;
  ASSERT_EQ(engine.AddTask(ShortClip(), in), 0);
  TOutputOptions out;
  out.VideoCodec = "msmpeg4v1";
  out.AudioCodec = "libfaac";
  ASSERT_TRUE(engine.SetOutputFile(0, MakeFolder("replaced") + "/a.mpg", out)) << engine.LastErrMsg();
  queue.Drain();
  int aboutVideo = 0, aboutAudio = 0;
  for (const std::string& line : lines) {
    aboutVideo += line.find("msmpeg4v1") != std::string::npos;
    aboutAudio += line.find("aac") != std::string::npos;
  }
  EXPECT_EQ(aboutVideo, 1);
  EXPECT_EQ(aboutAudio, 1);
}

TEST(EngineRun, RemovingATaskMovesTheLaterOnesDown) {
  ClipSpec twoSeconds;
  twoSeconds.name = "two-seconds";
  twoSeconds.seconds = 2;
  const std::string folder = MakeFolder("remove");
  EngineHarness h;
  ASSERT_EQ(h.Add(ShortClip(), folder + "/first.avi", QuickOptions()), 0);
  ASSERT_EQ(h.Add(MakeClip(twoSeconds), folder + "/second.avi", QuickOptions()), 1);
  EXPECT_FALSE(h.engine.RemoveTask(2));
  EXPECT_TRUE(h.engine.RemoveTask(0));
  ASSERT_EQ(h.engine.TaskCount(), 1);
  h.engine.Start(1);
  ASSERT_TRUE(h.WaitAllDone());
  ASSERT_NE(h.EndOf(0), nullptr);
  EXPECT_TRUE(h.EndOf(0)->end.Finished);
  EXPECT_NEAR(h.notices.front().progress.TotalDuration / 1e6, 2.0, 0.1);
  EXPECT_TRUE(fs::exists(folder + "/second.avi"));
  EXPECT_FALSE(fs::exists(folder + "/first.avi"));
}

TEST(EngineRun, AddTaskSeesAFileThatChanged) {
  const std::string folder = MakeFolder("changing");
  const std::string path = folder + "/input.mkv";
  ClipSpec silent;
  silent.name = "silent";
  silent.audio = false;
  ClipSpec sound;
  sound.name = "sound";
  sound.video = false;
  EngineHarness h;
  TInputOptions in;
  TOutputOptions mp3;
  mp3.DisableVideo = true;
  fs::copy_file(MakeClip(silent), path);
  ASSERT_EQ(h.engine.AddTask(path, in), 0);
  EXPECT_FALSE(h.engine.SetOutputFile(0, folder + "/a.mp3", mp3));
  fs::copy_file(MakeClip(sound), path, fs::copy_options::overwrite_existing);
  ASSERT_EQ(h.engine.AddTask(path, in), 1);
  EXPECT_TRUE(h.engine.SetOutputFile(1, folder + "/b.mp3", mp3)) << h.engine.LastErrMsg();
}

TEST(EngineRun, DescribesATasksInput) {
  EngineHarness h;
  TInputOptions in;
  ASSERT_EQ(h.engine.AddTask(ShortClip(), in), 0);
  const std::string text = h.engine.TaskInputFileInfoText(0, 0);
  EXPECT_NE(text.find('\n'), std::string::npos) << text;
  EXPECT_NE(text, h.engine.TaskInputFileInfoText(5, 0));
  EXPECT_TRUE(h.engine.TaskInputFileInfoText(5, 0).empty());
}

TEST(EngineRun, RefusesOutputThatIsTheInput) {
  EngineHarness h;
  TInputOptions in;
  InitInputOptions(in);
  const std::string clip = ShortClip();
  ASSERT_EQ(h.engine.AddTask(clip, in), 0);
  EXPECT_EQ(in.FileName, clip);
  TOutputOptions out = QuickOptions();
  EXPECT_FALSE(h.engine.SetOutputFile(0, clip, out));
  EXPECT_NE(h.engine.LastErrMsg().find("is the input file"), std::string::npos);
  EXPECT_EQ(h.engine.LastErrKind(), ErrorKind::SameAsInput);
  const std::string relative = fs::path(clip).parent_path().string() + "/./" + fs::path(clip).filename().string();
  EXPECT_FALSE(h.engine.SetOutputFile(0, relative, out));
}

TEST(EngineRun, AddTaskRejectsFilesThatAreNotMedia) {
  const std::string folder = MakeFolder("notmedia");
  WriteFile(folder + "/text.mp4", "this is not a video\n");
  EngineHarness h;
  TInputOptions in;
  InitInputOptions(in);
  EXPECT_EQ(h.engine.AddTask(folder + "/text.mp4", in), -1);
  EXPECT_FALSE(h.engine.LastErrMsg().empty());
  EXPECT_EQ(h.engine.LastErrKind(), ErrorKind::NotMedia);
  EXPECT_EQ(h.engine.AddTask(folder + "/missing.mp4", in), -1);
  EXPECT_NE(h.engine.LastErrMsg().find("missing.mp4"), std::string::npos);
  EXPECT_EQ(h.engine.LastErrKind(), ErrorKind::NotFound);
  // A pipe without a writer would block the caller for ever.
  ASSERT_EQ(mkfifo((folder + "/pipe.mp4").c_str(), 0600), 0);
  EXPECT_EQ(h.engine.AddTask(folder + "/pipe.mp4", in), -1);
  EXPECT_EQ(h.engine.LastErrKind(), ErrorKind::NotRegularFile);
  EXPECT_EQ(h.engine.AddTask(folder, in), -1);
  EXPECT_EQ(h.engine.LastErrKind(), ErrorKind::NotRegularFile);
  EXPECT_EQ(h.engine.TaskCount(), 0);
}

TEST(EngineRun, OutputFolderRemovedMidRunIsAnException) {
  const std::string folder = MakeFolder("vanishing");
  EngineHarness h;
  ASSERT_EQ(h.Add(SlowClip(), folder + "/out.mp4", SlowOptions()), 0);
  h.engine.Start(1);
  ASSERT_TRUE(h.DrainUntil([&] { return h.ProgressCount(0) > 0; }, 300s));
  fs::remove_all(folder);
  ASSERT_TRUE(h.WaitAllDone());
  const Notice* end = h.EndOf(0);
  ASSERT_NE(end, nullptr);
  EXPECT_FALSE(end->end.Finished);
  EXPECT_TRUE(end->end.Exception);
  EXPECT_FALSE(end->end.ExceptionMsg.empty());
  EXPECT_EQ(end->end.ExceptionKind, ErrorKind::OutputFolderGone) << end->end.ExceptionMsg;
}

// Inputs joined from transport streams: the picture size and sample rate
// change halfway, with timestamps that go on or that start again.
class JoinedInput : public ::testing::TestWithParam<bool> {};

TEST_P(JoinedInput, ConvertsWhole) {
  const bool continuous = GetParam();
  const std::string folder = MakeFolder(continuous ? "joined-on" : "joined-again");
  const auto makePart = [&](const std::string& size, int sampleRate, int offset, const std::string& name) {
    const std::string cmd = "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=" + size +
                            ":rate=25:duration=1 -f lavfi -i sine=sample_rate=" + std::to_string(sampleRate) +
                            ":duration=1 -c:v mpeg2video -c:a mp2 -output_ts_offset " + std::to_string(offset) +
                            " -f mpegts " + folder + "/" + name;
    return std::system(cmd.c_str());
  };
  ASSERT_EQ(makePart("160x120", 44100, 0, "a.ts"), 0);
  ASSERT_EQ(makePart("320x240", 48000, continuous ? 1 : 0, "b.ts"), 0);
  ASSERT_EQ(std::system(("cat " + folder + "/a.ts " + folder + "/b.ts > " + folder + "/joined.ts").c_str()), 0);
  EngineHarness h;
  TOutputOptions o;
  o.VideoCodec = "mpeg4";
  o.AudioCodec = "libfaac";
  ASSERT_EQ(h.Add(folder + "/joined.ts", folder + "/out.mp4", o), 0);
  h.engine.Start(1);
  ASSERT_TRUE(h.WaitAllDone());
  ASSERT_TRUE(h.EndOf(0)->end.Finished) << h.EndOf(0)->end.ExceptionMsg;
  const ProbedFile f = ProbeOutput(folder + "/out.mp4");
  ASSERT_NE(f.Find("video"), nullptr);
  EXPECT_EQ(f.Find("video")->width, 160);
  EXPECT_EQ(f.Find("audio")->sampleRate, 44100);
  if (continuous) {
    EXPECT_NEAR(f.seconds, 2.0, 0.25);
  }
}

INSTANTIATE_TEST_SUITE_P(Timestamps, JoinedInput, ::testing::Bool());

TEST(EngineRun, KeepsInputTimesAndAudioLanguageWhenAsked) {
  const std::string folder = MakeFolder("copyts");
  const std::string input = folder + "/late.ts";
  ASSERT_EQ(std::system(("ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=160x120:rate=25:"
                         "duration=1 -f lavfi -i sine=duration=1 -c:v mpeg2video -c:a mp2 -output_ts_offset 5 " +
                         input)
                            .c_str()),
            0);
  EngineHarness h;
  for (const bool keep : {false, true}) {
    TOutputOptions o;
    o.CopyTimestamp = keep;
    o.AudioLanguage = keep ? "chi" : "";
    ASSERT_EQ(h.Add(input, folder + (keep ? "/kept.mkv" : "/zero.mkv"), o), keep ? 1 : 0);
  }
  h.engine.Start(2);
  ASSERT_TRUE(h.WaitAllDone());
  ASSERT_TRUE(h.EndOf(0)->end.Finished && h.EndOf(1)->end.Finished);
  const ProbedFile zero = ProbeOutput(folder + "/zero.mkv");
  const ProbedFile kept = ProbeOutput(folder + "/kept.mkv");
  EXPECT_NEAR(zero.startSeconds, 0.0, 0.1);
  EXPECT_GT(kept.startSeconds, 4.9);
  ASSERT_NE(kept.Find("audio"), nullptr);
  EXPECT_EQ(kept.Find("audio")->language, "chi");
  EXPECT_NE(zero.Find("audio")->language, "chi");
}

struct TimeCase {
  const char* name;
  int64_t inputStart, inputLength, outputStart, outputLength;
  double seconds;
};

class TimeLimits : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeLimits, ConvertOnlyThePartAsked) {
  const TimeCase& c = GetParam();
  ClipSpec request;
  request.name = "two-seconds";
  request.seconds = 2;
  const std::string clip = MakeClip(request);
  const std::string out = MakeFolder("times") + "/" + c.name + ".mp4";
  EngineHarness h;
  TInputOptions in;
  in.TimeStart = c.inputStart;
  in.TimeLength = c.inputLength;
  ASSERT_EQ(h.engine.AddTask(clip, in), 0);
  TOutputOptions o = QuickOptions();
  o.TimeStart = c.outputStart;
  o.TimeLength = c.outputLength;
  ASSERT_TRUE(h.engine.SetOutputFile(0, out, o)) << h.engine.LastErrMsg();
  h.engine.Start(1);
  ASSERT_TRUE(h.WaitAllDone());
  ASSERT_TRUE(h.EndOf(0)->end.Finished) << h.EndOf(0)->end.ExceptionMsg;
  EXPECT_NEAR(ProbeOutput(out).seconds, c.seconds, 0.2);
}

TEST(EngineRun, ChannelsAndRatesTheEncoderLacksBecomeTheNearest) {
  ClipSpec surround;
  surround.name = "surround";
  surround.video = false;
  surround.channels = 6;
  surround.sampleRate = 96000;
  const std::string clip = MakeClip(surround);
  const std::string folder = MakeFolder("nearest");
  struct Case {
    const char* ext;
    int channels, rate;
  };
  const Case cases[] = {{".mp3", 2, 48000}, {".ac3", 6, 48000}, {".wav", 6, 96000}};
  EngineHarness h;
  for (const Case& c : cases) {
    TOutputOptions o;
    o.DisableVideo = true;
    ASSERT_GE(h.Add(clip, folder + "/out" + c.ext, o), 0);
  }
  h.engine.Start(3);
  ASSERT_TRUE(h.WaitAllDone());
  for (const Case& c : cases) {
    const ProbedFile f = ProbeOutput(folder + "/out" + c.ext);
    ASSERT_NE(f.Find("audio"), nullptr) << c.ext;
    EXPECT_EQ(f.Find("audio")->channels, c.channels) << c.ext;
    EXPECT_EQ(f.Find("audio")->sampleRate, c.rate) << c.ext;
  }
}

TEST(EngineRun, NothingConvertedIsAnExceptionNotFinished) {
  const std::string folder = MakeFolder("nothing");
  WriteFile(folder + "/out.avi", "previous");
  EngineHarness h;
  TInputOptions in;
  in.TimeStart = 5000000;  // after the end of the one-second clip
  ASSERT_EQ(h.engine.AddTask(ShortClip(), in), 0);
  TOutputOptions o = QuickOptions();
  ASSERT_TRUE(h.engine.SetOutputFile(0, folder + "/out.avi", o));
  h.engine.Start(1);
  ASSERT_TRUE(h.WaitAllDone());
  EXPECT_FALSE(h.EndOf(0)->end.Finished);
  EXPECT_TRUE(h.EndOf(0)->end.Exception);
  EXPECT_EQ(ReadFile(folder + "/out.avi"), "previous");
  EXPECT_EQ(LeftoverParts(folder), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Times, TimeLimits,
    ::testing::Values(TimeCase{"whole", kTimeNotSet, kTimeNotSet, kTimeNotSet, kTimeNotSet, 2.0},
                      TimeCase{"input_length", kTimeNotSet, 500000, kTimeNotSet, kTimeNotSet, 0.5},
                      TimeCase{"input_start", 1000000, kTimeNotSet, kTimeNotSet, kTimeNotSet, 1.0},
                      TimeCase{"output_start_and_length", kTimeNotSet, kTimeNotSet, 500000, 1000000, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The nice value and policy of the engine's worker threads, read from /proc
// while a task runs.
struct PriorityCase {
  const char* name;
  TThreadPriority priority;
  std::optional<int> nice;  // none: the workers keep the suite's own
  int policy;
};

class WorkerPriority : public ::testing::TestWithParam<PriorityCase> {};

// The threads the run made (the worker and the codecs' threads it starts)
// have the wanted nice and policy; every thread there before, the caller of
// Start among them, keeps the nice it had.
TEST_P(WorkerPriority, WorkersRunWithTheChosenPriority) {
  const PriorityCase& c = GetParam();
  const std::string folder = MakeFolder(std::string("priority-") + c.name);
  EngineHarness h;
  ASSERT_EQ(h.Add(SlowClip(), folder + "/out.mp4", SlowOptions()), 0);
  h.engine.SetThreadPriority(c.priority);
  EXPECT_EQ(h.engine.ThreadPriority(), c.priority);
  const std::map<int, int> before = testing::ThreadNices();
  h.engine.Start(1);
  ASSERT_TRUE(h.DrainUntil([&] { return h.ProgressCount(0) > 0; }, 300s));
  h.engine.Pause();  // holds the workers while /proc is read
  ASSERT_TRUE(h.DrainUntil([&] { return h.engine.TasksHeldByPause() == 1; }, 300s));
  // The suite may itself run niced; the idle policy leaves that as it is.
  const int wanted = c.nice.value_or(getpriority(PRIO_PROCESS, 0));
  int made = 0;
  for (const auto& [tid, nice] : testing::ThreadNices()) {
    const auto old = before.find(tid);
    if (old != before.end()) {
      EXPECT_EQ(nice, old->second) << "thread " << tid << " was there before the run";
      continue;
    }
    ++made;
    EXPECT_EQ(nice, wanted) << "thread " << tid;
    EXPECT_EQ(sched_getscheduler(tid), c.policy) << "thread " << tid;
  }
  EXPECT_GT(made, 0);
  h.engine.Stop(true);
  ASSERT_TRUE(h.WaitAllDone());
}

INSTANTIATE_TEST_SUITE_P(Priorities, WorkerPriority,
                         ::testing::Values(PriorityCase{"idle", TThreadPriority::tpIdle, std::nullopt, SCHED_IDLE},
                                           PriorityCase{"lowest", TThreadPriority::tpLowest, 19, SCHED_OTHER},
                                           PriorityCase{"lower", TThreadPriority::tpLower, 10, SCHED_OTHER}),
                         [](const auto& info) { return std::string(info.param.name); });

// A priority the system refuses is logged and noticed once a run, however
// many workers meet it, and again in the next run.
TEST(EngineRun, ARefusedPriorityIsNoticedOnceARun) {
  const std::string folder = MakeFolder("priority-refused");
  EngineHarness h;
  std::vector<std::pair<int, int>> refusals;  // run serial, errno
  h.engine.OnPriorityRefused = [&](int serial, int error) { refusals.emplace_back(serial, error); };
  for (int i = 0; i < 2; ++i) ASSERT_EQ(h.Add(ShortClip(), folder + "/out" + std::to_string(i) + ".mp4", QuickOptions()), i);
  h.engine.SetThreadPriority(TThreadPriority::tpLower);
  ForceThreadPriorityRefusal(EPERM);
  std::vector<std::pair<int, int>> expected;
  for (int run = 0; run < 2; ++run) {
    h.notices.clear();
    expected.emplace_back(h.engine.Start(2), EPERM);
    ASSERT_TRUE(h.WaitAllDone());
    // The tasks convert at the priority they have.
    for (int task = 0; task < 2; ++task) EXPECT_TRUE(h.EndOf(task) && h.EndOf(task)->end.Finished) << run << task;
  }
  ForceThreadPriorityRefusal(0);
  EXPECT_EQ(refusals, expected);
}

// Started under nice 19, a run with each priority keeps every thread of the
// program at 19: "lower" and "lowest" never raise one. Runs in a process of
// its own, which it ends: 0 when every thread had nice 19 while a task ran.
[[noreturn]] void RunUnderNice19(TThreadPriority priority, const std::string& out) {
  if (setpriority(PRIO_PROCESS, static_cast<id_t>(getpid()), 19) != 0) std::_Exit(2);
  EngineHarness h;
  if (h.Add(SlowClip(), out, SlowOptions()) != 0) std::_Exit(3);
  h.engine.SetThreadPriority(priority);
  h.engine.Start(1);
  if (!h.DrainUntil([&] { return h.ProgressCount(0) > 0; }, 300s)) std::_Exit(4);
  h.engine.Pause();
  if (!h.DrainUntil([&] { return h.engine.TasksHeldByPause() == 1; }, 300s)) std::_Exit(4);
  int raised = 0;
  for (const auto& [tid, nice] : testing::ThreadNices()) {
    if (nice < 19) {
      std::fprintf(stderr, "thread %d has nice %d\n", tid, nice);
      ++raised;
    }
  }
  h.engine.Stop(true);
  if (!h.WaitAllDone()) std::_Exit(4);
  std::fprintf(stderr, "threads above nice 19: %d\n", raised);
  std::_Exit(raised == 0 ? 0 : 1);
}

TEST_P(WorkerPriority, UnderNice19EveryThreadStays19) {
  const PriorityCase& c = GetParam();
  const std::string folder = MakeFolder(std::string("nice19-") + c.name);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(RunUnderNice19(c.priority, folder + "/out.mp4"), ::testing::ExitedWithCode(0),
              "threads above nice 19: 0");
}

// Converts `in` to `out` under a file size limit that makes writing fail,
// then ends the process: 0 when the task ended with the write error (which
// it prints), 1 otherwise. Runs in a process of its own.
[[noreturn]] void ConvertPastTheSizeLimit(const std::string& in, const std::string& out) {
  rlimit limit{64 * 1024, 64 * 1024};
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, SIG_IGN);  // writes fail with EFBIG instead of killing
  EngineHarness h;
  TOutputOptions o;
  InitOutputOptions(o);
  o.DisableVideo = true;
  if (h.Add(in, out, o) != 0) std::_Exit(1);
  h.engine.Start(1);
  const Notice* end = h.WaitAllDone() ? h.EndOf(0) : nullptr;
  if (!end) std::_Exit(1);
  std::fprintf(stderr, "finished %d, exception %d: %s\n", end->end.Finished ? 1 : 0, end->end.Exception ? 1 : 0,
               end->end.ExceptionMsg.c_str());
  std::_Exit(!end->end.Finished && end->end.Exception ? 0 : 1);
}

TEST(WriteFailure, FileSizeLimitLeavesThePreviousFileUntouched) {
  ClipSpec request;
  request.name = "long-audio";
  request.video = false;
  request.seconds = 3;
  const std::string clip = MakeClip(request);
  const std::string folder = MakeFolder("fsize");
  const std::string out = folder + "/out.wav";
  WriteFile(out, "previous");

  // The child starts the program afresh and runs this test up to the
  // conversion alone.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ConvertPastTheSizeLimit(clip, out), ::testing::ExitedWithCode(0),
              "finished 0, exception 1: .*File too large");
  EXPECT_EQ(ReadFile(out), "previous");
  EXPECT_EQ(LeftoverParts(folder), 0);
}

}  // namespace
}  // namespace orbanu::test
