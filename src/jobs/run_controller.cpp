#include "jobs/run_controller.h"

#include <QWidget>

#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/product_info.h"
#include "jobs/after_run.h"
#include "jobs/rename_rule.h"
#include "jobs/run_task.h"
#include "jobs/run_texts.h"
#include "job_rows/name_claims.h"
#include "base/file_paths.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/open_failure.h"
#include "engine/conversion_engine.h"
#include "platform/log_memo.h"
#include "platform/paths.h"
#include "platform/reason_texts.h"

namespace orbanu {

RunController::RunController(JobListModel& rows, const RunServices& services, const RunPorts& ports)
    : rows_(rows), services_(services), view_(ports.view), groups_(ports.groups), options_(ports.options) {
  services_.engine.OnProgress = [this](const TProgressInfo& info) { Progress(info); };
  services_.engine.OnTerminate = [this](const TTerminateInfo& info) { Terminate(info); };
  services_.engine.OnPriorityRefused = [this](int serial, int error) { PriorityRefused(serial, error); };
}

RunController::~RunController() { Detach(); }

void RunController::Detach() {
  services_.engine.OnProgress = nullptr;
  services_.engine.OnTerminate = nullptr;
  services_.engine.OnPriorityRefused = nullptr;
}

void RunController::Start() {
  if (const QString refusal = PrepareOutputFolder(); !refusal.isEmpty()) {
    services_.desktop.Warning(view_.BoxParent(), product::kTitle, refusal);
    return;
  }
  std::vector<JobId> jobs;
  std::vector<TTerminateInfo> unbuilt;
  try {
    if (!BuildTasks(jobs, unbuilt)) return;
  } catch (const std::runtime_error&) {
    // The engine still winds down a stopped run: nothing changes.
    services_.desktop.Warning(view_.BoxParent(), product::kTitle,
                              QStringLiteral("上一次转换还没有完全结束，请稍后再开始转换。"));
    return;
  }
  SetPriority();
  groups_.Switch(ControlGroup::Add, false);
  SetOptionsUnlocked(false);
  for (ControlGroup g : {ControlGroup::Delete, ControlGroup::Rename, ControlGroup::Clear, ControlGroup::Start})
    groups_.Switch(g, false);
  groups_.Switch(ControlGroup::Stop, true);
  groups_.Switch(ControlGroup::Pause, true);
  groups_.Switch(ControlGroup::Resume, false);
  // A run stopped while paused left the greyed resume button in view; the
  // pause button that the new run enables takes its place again.
  view_.ShowPauseButton(true);
  ClearRunTexts();
  view_.ShowStatus(QString());  // the summary of the run before
  view_.ShowRunProblem(QString());
  stopped_ = false;
  const int serial = services_.engine.Start(options_.FilesAtOnce());
  runs_.push_back({serial, std::move(jobs), services_.outputs.Folder()});
  unbuilt_ = std::move(unbuilt);
  for (TTerminateInfo& info : unbuilt_) info.RunSerial = serial;
  ReportUnbuiltRows();
}

QString RunController::PrepareOutputFolder() {
  // Made again when it went missing since it was chosen, as a first start
  // makes the default one; otherwise every task would fail on its own.
  const QString& folder = services_.outputs.Folder();
  const int error = MakeWritableFolder(folder);
  if (error == 0) return {};
  return OutputFolderRefusedText(folder, ReasonText(ErrorKindOfErrno(error), std::strerror(error)));
}

void RunController::ClearRunTexts() {
  // What the run before wrote is not this run's.
  for (int row = 0; row < rows_.Count(); ++row) rows_.ClearRunTexts(row);
}

bool RunController::BuildTasks(std::vector<JobId>& jobs, std::vector<TTerminateInfo>& unbuilt) {
  IConversionEngine& engine = services_.engine;
  engine.ClearTasks();
  // Files may have appeared, or the folder changed, since the names were given.
  const OutputPlace& outputs = services_.outputs;
  const std::vector<int> unnamed = MoveOutputsOffInputs(rows_, outputs.Folder(), outputs.Mode());
  if (!unnamed.empty()) {
    const int row = unnamed.front();
    services_.desktop.Warning(view_.BoxParent(), product::kTitle,
                              QStringLiteral("第 %1 个文件“%2”无法转换：输出文件“%3”是转换列表中的输入文件，"
                                             "且没有可用的其他名称。\n转换没有开始。")
                                  .arg(row + 1)
                                  .arg(rows_.Cell(row, colInputFile), rows_.Cell(row, colOutputName)));
    return false;
  }
  // No run replaces a file in this mode: a row whose output exists by now
  // takes the next free name and shows it. One without any keeps its name;
  // its task then fails alone.
  const bool keepExisting = outputs.Mode() == ExistingOutput::Rename;
  if (keepExisting) MoveOutputsOffExistingFiles(rows_, outputs.Folder());
  // A row whose task cannot be made (its file gone or damaged since the
  // add) fails on its own; the others convert.
  std::vector<JobId> failedJobs;
  QString refusal;
  const auto fail = [&](int row, const QString& logText) {
    services_.log.Add(QString());
    services_.log.Add(logText + QString::fromStdString(engine.LastErrMsg()));
    services_.log.Add(QString());
    TTerminateInfo info;
    info.Exception = true;
    info.ExceptionMsg = engine.LastErrMsg();
    info.ExceptionKind = engine.LastErrKind();
    unbuilt.push_back(info);
    failedJobs.push_back(rows_.IdAt(row));
    refusal += QStringLiteral("第 %1 个文件“%2”无法转换：%3\n")
                   .arg(row + 1)
                   .arg(rows_.Cell(row, colInputFile), ReasonText(info.ExceptionKind, info.ExceptionMsg));
  };
  for (int row = 0; row < rows_.Count(); ++row) {
    const JobRow& job = rows_.Row(row);
    TInputOptions input = EngineInputOf(job);
    const int task = engine.AddTask(input.FileName, input);
    if (task < 0) {
      fail(row, QStringLiteral("***File open error: "));
      continue;
    }
    TOutputOptions handed = job.options;
    // A file that appears during the run is kept too, and a numbered name
    // then goes on from its own number.
    handed.KeepExisting = keepExisting;
    const QString base = OutputBaseOf(job);
    handed.NumberedFrom = PathBytes(outputs.Folder() + u'/' + base);
    handed.NameNumber = NumberOfName(PathBytes(base), PathBytes(job.Text(colOutputName))).value_or(0);
    const QString path = OutputPathOf(outputs.Folder(), job);
    if (!engine.SetOutputFile(task, PathBytes(path), handed)) {
      fail(row, QStringLiteral("***Cannot do convert, error: "));
      engine.RemoveTask(task);
      continue;
    }
    jobs.push_back(rows_.IdAt(row));
  }
  if (jobs.empty() && !failedJobs.empty()) {
    services_.desktop.Warning(view_.BoxParent(), product::kTitle, refusal + QStringLiteral("转换没有开始。"));
    return false;
  }
  // The failed rows follow the engine's tasks, each with a task number of
  // its own that no notice of the engine carries.
  for (size_t i = 0; i < failedJobs.size(); ++i) {
    unbuilt[i].TaskIndex = static_cast<int>(jobs.size());
    jobs.push_back(failedJobs[i]);
  }
  return true;
}

void RunController::ReportUnbuiltRows() {
  // A run before this one still ends its tasks, of the same jobs: these
  // wait for its end, so that its notices do not overwrite them.
  if (runs_.size() != 1) return;
  for (const TTerminateInfo& info : std::exchange(unbuilt_, {})) Terminate(info);
}

void RunController::SetPriority() {
  static constexpr TThreadPriority kPriorities[] = {TThreadPriority::tpIdle, TThreadPriority::tpLowest,
                                                    TThreadPriority::tpLower, TThreadPriority::tpNormal};
  const int index = options_.PriorityIndex();
  if (index >= 0 && index < 4) services_.engine.SetThreadPriority(kPriorities[index]);
}

void RunController::Pause() {
  groups_.Switch(ControlGroup::Pause, false);
  groups_.Switch(ControlGroup::Resume, true);
  services_.engine.Pause();
}

void RunController::Resume() {
  groups_.Switch(ControlGroup::Pause, true);
  groups_.Switch(ControlGroup::Resume, false);
  services_.engine.Resume();
}

void RunController::PauseClicked() {
  Pause();
  view_.ShowPauseButton(false);
}

void RunController::ResumeClicked() {
  Resume();
  view_.ShowPauseButton(true);
}

void RunController::Stop() {
  groups_.Switch(ControlGroup::Stop, false);
  groups_.Switch(ControlGroup::Start, true);
  SetOptionsUnlocked(true);
  if (!runs_.empty()) stopped_ = true;
  services_.engine.Stop(true);
}

void RunController::SetOptionsUnlocked(bool unlocked) {
  options_.SetOptionsUnlocked(unlocked);
}

RunController::Run* RunController::RunOf(int serial) {
  for (Run& run : runs_)
    if (run.serial == serial) return &run;
  return nullptr;
}

int RunController::RowOfTask(const Run& run, int taskIndex) const {
  if (taskIndex < 0 || taskIndex >= static_cast<int>(run.jobs.size())) return -1;
  return rows_.RowOf(run.jobs[static_cast<size_t>(taskIndex)]);
}

void RunController::Progress(const TProgressInfo& info) {
  // A run already ended or never seen here reaches no row.
  const Run* run = RunOf(info.RunSerial);
  if (!run) return;
  const int row = RowOfTask(*run, info.TaskIndex);
  if (row < 0) return;
  const ProgressTexts texts = ProgressTextsOf(info);
  rows_.SetCell(row, colProgress, texts.percent);
  if (texts.fps) rows_.SetCell(row, colFps, *texts.fps);
  rows_.SetCell(row, colCurrentTime, texts.currentTime);
  rows_.SetCell(row, colConvertedSize, texts.convertedSize);
}

void RunController::Terminate(const TTerminateInfo& info) {
  Run* run = RunOf(info.RunSerial);
  if (!run) return;
  if (info.TaskIndex < 0) {
    // That run is over; a newer one may still be going.
    const int unfinished = run->unfinished;
    std::erase_if(runs_, [&](const Run& r) { return r.serial == info.RunSerial; });
    if (runs_.empty())
      EndRun(unfinished);
    else
      ReportUnbuiltRows();
    return;
  }
  // An input that ended early is kept converted but counts as unfinished.
  if (!info.Finished || info.EndedEarly) ++run->unfinished;
  const int row = RowOfTask(*run, info.TaskIndex);
  // The end overwrites the last progress: a failed or stopped row shows no
  // figure of success, a finished one names the file written (a numbered
  // name when a file took the row's name during the run).
  if (row >= 0) {
    rows_.SetCell(row, colProgress, EndedProgressText(info));
    // A stopped or failed task leaves no file of that size behind.
    if (!info.Finished) rows_.SetCell(row, colConvertedSize, {});
  }
  // The engine numbered a taken name from the row's base.
  if (row >= 0 && info.Finished && !info.OutputFileName.empty())
    rows_.SetOutputName(row, PathText(FileNamePart(info.OutputFileName)), OutputBaseOf(rows_.Row(row)));
  // The box does not hold the run: the other tasks' notices go on meanwhile.
  // The engine's own line went to the log.
  if (info.Exception) {
    // The folder, not the input, is at fault: the box names it.
    const QString reason = info.ExceptionKind == ErrorKind::OutputFolderGone
                               ? OutputFolderGoneText(run->folder)
                               : ReasonText(info.ExceptionKind, info.ExceptionMsg);
    services_.desktop.ShowWarning(
        view_.BoxParent(), product::kTitle,
        row >= 0 ? QStringLiteral("文件“%1”没有转换完成：%2").arg(rows_.Cell(row, colInputFile), reason)
                 : QStringLiteral("有一个文件没有转换完成：%1").arg(reason));
  }
}

void RunController::PriorityRefused(int serial, int error) {
  // Not a box: every run would stop on it. The engine's own line went to the log.
  if (RunOf(serial)) view_.ShowRunProblem(PriorityRefusedText(error));
}

void RunController::EndRun(int unfinished) {
  groups_.SwitchKeepingSpeedButton(ControlGroup::Delete, false);
  groups_.SwitchKeepingSpeedButton(ControlGroup::Rename, false);
  groups_.Switch(ControlGroup::Clear, true);
  for (ControlGroup g : {ControlGroup::Stop, ControlGroup::Pause, ControlGroup::Resume}) groups_.Switch(g, false);
  SetOptionsUnlocked(true);
  const QString summary = RunEndStatusText(unfinished);
  view_.ShowStatus(summary);
  ++ends_;
  switch (AfterRunActionOf(options_.AfterRunIndex(), stopped_)) {
    case AfterRunAction::OpenOutputFolder: {
      // Told beside the summary, unless another run has started since; the
      // folder's path stands on the tab "输出目录".
      const auto failed = [this, end = ends_](const QString& why) {
        if (end == ends_ && runs_.empty()) view_.ShowRunProblem(OpenFailedText(QStringLiteral("输出文件夹"), why));
      };
      options_.OpenOutputFolder({view_.BoxParent(), failed});
      break;
    }
    case AfterRunAction::PowerOff:
      ShutDown();
      break;
    case AfterRunAction::Nothing:
      break;
  }
}

void RunController::ShutDown() { services_.desktop.PowerOff(); }

void RunController::LivePreviewClicked(bool checked) { services_.engine.SetPreview(checked); }

void RunController::DetachAndStop() {
  Detach();
  services_.engine.Stop(true);
}

}  // namespace orbanu
