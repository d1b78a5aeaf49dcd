// Adding jobs: one file, several files, every file of a folder.

#include <QApplication>
#include <QDir>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "jobs/add_prober.h"
#include "jobs/add_reasons.h"
#include "jobs/add_report.h"
#include "jobs/add_texts.h"
#include "job_rows/output_place.h"
#include "jobs/job_list_controller.h"
#include "jobs/new_job.h"
#include "jobs/rename_rule.h"
#include "platform/desktop/desktop_services.h"
#include "engine/conversion_engine.h"
#include "platform/log_memo.h"
#include "platform/paths.h"
#include "platform/reason_texts.h"

namespace orbanu {
namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

void LogBetweenEmptyLines(LogMemo& log, const QString& line) {
  log.Add(QString());
  log.Add(line);
  log.Add(QString());
}


// Why the chosen folder cannot be listed, in the user's words; nothing when it can.
std::optional<QString> FolderProblem(const QString& folder) {
  const std::string path = PathBytes(folder);
  struct stat st {};
  int error = ::stat(path.c_str(), &st) != 0 ? errno : S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
  if (error == 0) {
    DIR* dir = ::opendir(path.c_str());
    if (dir) {
      ::closedir(dir);
      return std::nullopt;
    }
    error = errno;
  }
  QString reason;
  switch (error) {
    case ELOOP: reason = QStringLiteral("路径中的符号链接形成了循环"); break;
    case ENOENT: reason = QStringLiteral("文件夹不存在"); break;
    case ENOTDIR: reason = QStringLiteral("这不是一个文件夹"); break;
    case EACCES: case EPERM: reason = QStringLiteral("没有访问权限"); break;
    case ENAMETOOLONG: reason = QStringLiteral("路径或其中的名称太长"); break;
    case EIO: reason = QStringLiteral("读取磁盘时出错"); break;
    case ENOMEM: reason = QStringLiteral("内存不足"); break;
    case EMFILE: case ENFILE: reason = QStringLiteral("打开的文件太多"); break;
    // The system's own text would be English; its number still tells the cause.
    default: reason = QStringLiteral("未知错误（错误代码 %1）").arg(error); break;
  }
  return QStringLiteral("无法打开文件夹“%1”：%2").arg(folder, reason);
}

}  // namespace

bool JobListController::LoadLibraries() {
  IConversionEngine& engine = services_.engine;
  if (engine.AVLibLoaded()) return true;
  if (engine.LoadAVLib((ProgramFile(QStringLiteral("LibAV"))).toStdString())) return true;
  services_.log.Add(ToQString(engine.LastErrMsg()));
  return false;
}

JobListController::AddOutcome JobListController::AddJob(const QString& path, AddReport& report) {
  // A full list takes no file: it is not even opened.
  if (rows_.Count() >= kMaxJobs) return AddProbed(path, ProbedFile{}, report);
  const AddOutcome outcome = AddProbed(path, ProbeFile(services_.engine.AVProbe(), PathBytes(path)), report);
  if (outcome == AddOutcome::Added) {
    preview_.SetFile(path);
    view_.FocusStart();
  }
  return outcome;
}

JobListController::AddOutcome JobListController::AddProbed(const QString& path, const ProbedFile& probed,
                                                           AddReport& report) {
  IConversionEngine& engine = services_.engine;
  LogMemo& log = services_.log;
  const std::string p = PathBytes(path);
  // Told in the box; whether the add goes on is the reason's.
  const auto notTaken = [&](ErrorKind kind, const std::string& line) {
    report.NotTaken(path, ReasonText(kind, line));
    return AfterReason(kind) == AfterNotTaken::EndAdd ? AddOutcome::Ended : AddOutcome::PassedOver;
  };
  // A full list takes no file: no task is made for it.
  if (rows_.Count() >= kMaxJobs) {
    report.NotTaken(path, kListFull);
    return AfterReason(AddOwnReason::ListFull) == AfterNotTaken::EndAdd ? AddOutcome::ListFull : AddOutcome::PassedOver;
  }
  if (!probed.loaded) {
    LogBetweenEmptyLines(log, QStringLiteral("***File load error: ") + ToQString(probed.error));
    return notTaken(probed.kind, probed.error);
  }
  NewJobFacts facts;
  facts.inputPath = path;
  facts.durationMicroseconds = probed.durationMicroseconds;
  facts.sizeBytes = probed.sizeBytes;
  facts.namedFiles = probed.namedFiles;
  facts.leftOut = probed.leftOut;

  TInputOptions input;
  InitInputOptions(input);
  // The probe's analysis serves the task: the file is not opened again.
  const int task = engine.AddTask(p, input);
  if (task < 0) {
    LogBetweenEmptyLines(log, QStringLiteral("***File open error: ") + ToQString(engine.LastErrMsg()));
    return notTaken(engine.LastErrKind(), engine.LastErrMsg());
  }
  log.Add(QString());
  log.Add(ToQString(engine.TaskInputFileInfoText(task, 0)));
  const NewJobChoice job = catalog_.NewJob(p);
  TOutputOptions output = job.settings.options;
  if (!engine.SetOutputFile(task, job.settings.Video_OutPutFileName, output)) {
    engine.RemoveTask(task);
    LogBetweenEmptyLines(log, QStringLiteral("***Cannot do convert, error: ") + ToQString(engine.LastErrMsg()));
    return notTaken(engine.LastErrKind(), engine.LastErrMsg());
  }
  if (output.FileName.empty()) output.FileName = job.settings.Video_OutPutFileName;
  facts.taskIndex = task;
  facts.format = job.format;
  facts.positions = job.positions;

  view_.ShowPlaceholder(false);
  AppendJob(NewJobRow(facts, output));
  // The new input may be the output of a row added before.
  const QString& folder = services_.outputs.Folder();
  MoveOutputsOffInputs(rows_, folder, services_.outputs.Mode(), [this](int row) { OutputRenamed(row); });
  view_.SwitchJobGroups(true);
  log.Add(QString());
  log.Add(QStringLiteral("***Can do convert."));
  log.Add(QString());
  return AddOutcome::Added;
}

void JobListController::SelectLastRow() {
  if (rows_.Count() == 0) return;
  Select(rows_.Count() - 1);
  FocusList();
}

void JobListController::Report(const AddReport& report, const QString& heading) {
  if (report.Empty() && heading.isEmpty()) return;
  QString text = heading;
  if (!report.Empty()) text += (text.isEmpty() ? QString() : QStringLiteral("\n\n")) + report.Text();
  services_.desktop.Information(view_.BoxParent(), text);
}

void JobListController::AddFile() {
  if (!LoadLibraries()) return;
  const std::optional<QString> file = view_.ChooseFile();
  if (!file || !PathExists(*file)) return;
  PendingAdd add;
  add.kind = PendingAdd::Kind::OneFile;
  add.paths = {*file};
  BeginAdd(std::move(add));
}

void JobListController::AddFiles() {
  if (!LoadLibraries()) return;
  const QStringList chosen = view_.ChooseFiles();
  if (chosen.isEmpty()) return;
  // Names typed into the dialog need not exist: those are told, the others
  // added, from the last to the first.
  PendingAdd add;
  add.kind = PendingAdd::Kind::SeveralFiles;
  for (const QString& path : chosen) {
    if (PathExists(path))
      add.paths.prepend(path);
    else
      add.report.NotTaken(path, kGone);
  }
  BeginAdd(std::move(add));
}

void JobListController::AddFolder() {
  if (!LoadLibraries()) return;
  const std::optional<QString> folder = view_.ChooseFolder();
  if (!folder || folder->isEmpty()) return;
  if (const std::optional<QString> problem = FolderProblem(*folder)) {
    services_.desktop.Information(view_.BoxParent(), *problem);
    return;
  }
  const QStringList files = FolderFiles(*folder);
  view_.ShowFolderFiles(files);
  PendingAdd add;
  add.kind = PendingAdd::Kind::Folder;
  // From the last name to the first.
  for (const QString& path : files) add.paths.prepend(path);
  BeginAdd(std::move(add));
}

QStringList JobListController::FolderFiles(const QString& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code error;
  const fs::path dir(PathBytes(folder));
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    // Regular files only (links to them too): a pipe or a device would block the probe.
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  QStringList paths;
  QString base = folder;
  if (!base.endsWith(u'/')) base += u'/';
  // Names keep their bytes, UTF-8 or not.
  for (const std::string& name : names) paths << base + PathText(name);
  return paths;
}

}  // namespace orbanu
