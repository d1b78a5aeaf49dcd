// The adds at work: their files are probed off the GUI thread, and each
// probed file becomes a row from the event loop, one at a time and in the
// files' order, so that the window answers between any two of them. Adds
// follow one another; each ends with its one box.

#include <QThread>

#include <algorithm>
#include <utility>

#include "jobs/add_prober.h"
#include "jobs/add_reasons.h"
#include "jobs/add_texts.h"
#include "jobs/job_list_controller.h"
#include "platform/paths.h"

namespace orbanu {
namespace {

// Probes side by side: half the cores, at most four. Adds do not run beside
// a conversion (the add is off during a run), so the cores are free.
int ProbeThreads() { return std::clamp(QThread::idealThreadCount() / 2, 1, 4); }

}  // namespace

void JobListController::BeginAdd(PendingAdd add) {
  if (!prober_) prober_ = std::make_unique<AddProber>(services_.engine, [this] { TakeProbed(); }, ProbeThreads());
  if (!cursor_) cursor_ = std::make_unique<AddCursor>();
  prober_->Queue(add.paths);
  adds_.push_back(std::move(add));
  // An add with no file to probe ends here, unless another runs before it.
  TakeProbed();
}

void JobListController::TakeProbed() {
  if (taking_) return;
  taking_ = true;
  bool tookFile = false;
  while (!adds_.empty()) {
    PendingAdd& add = adds_.front();
    if (add.next < add.paths.size()) {
      // One file a turn: the window answers before the next.
      if (tookFile) break;
      const std::optional<ProbedFile> probed = prober_->TakeNext();
      if (!probed) break;
      TakeFile(add, *probed);
      tookFile = true;
      continue;
    }
    const PendingAdd done = std::move(adds_.front());
    adds_.pop_front();
    if (adds_.empty()) cursor_.reset();
    EndAdd(done);
  }
  taking_ = false;
  // A probe that came in while a box was open is taken next.
  if (prober_) prober_->Remind();
}

void JobListController::TakeFile(PendingAdd& add, const ProbedFile& probed) {
  const QString path = add.paths[add.next++];
  AddOutcome outcome = AddOutcome::PassedOver;
  if (!PathExists(path)) {
    // Gone since its folder was listed or its name chosen.
    add.report.NotTaken(path, kGone);
    if (AfterReason(AddOwnReason::FileGone) == AfterNotTaken::EndAdd) outcome = AddOutcome::Ended;
  } else {
    outcome = AddProbed(path, probed, add.report);
  }
  if (outcome == AddOutcome::Added) {
    ++add.added;
    add.lastAdded = path;
  }
  if (outcome == AddOutcome::Added || outcome == AddOutcome::PassedOver) return;
  // The add ends here; the files not reached are told too.
  const qsizetype left = add.paths.size() - add.next;
  for (qsizetype i = add.next; i < add.paths.size(); ++i)
    add.report.NotTaken(add.paths[i], outcome == AddOutcome::ListFull ? kListFull : kNotReached);
  prober_->Skip(static_cast<size_t>(left));
  add.next = add.paths.size();
  add.complete = false;
}

void JobListController::EndAdd(const PendingAdd& add) {
  // What each new row did alone before: the preview takes the last file,
  // the focus goes to Start.
  if (add.added > 0) {
    preview_.SetFile(add.lastAdded);
    view_.FocusStart();
  }
  QString heading;
  switch (add.kind) {
    case PendingAdd::Kind::OneFile:
      if (add.added > 0) {
        FocusList();
        SelectLastRow();
      }
      break;
    case PendingAdd::Kind::SeveralFiles:
      if (add.complete) SelectLastRow();
      break;
    case PendingAdd::Kind::Folder:
      if (add.complete) SelectLastRow();
      if (add.complete && add.added == 0) heading = QStringLiteral("在该目录没有发现可以用的视频或音频文件！");
      break;
  }
  Report(add.report, heading);
}

void JobListController::EndAdds() {
  if (adds_.empty()) return;
  size_t left = 0;
  for (const PendingAdd& add : adds_) left += static_cast<size_t>(add.paths.size() - add.next);
  adds_.clear();
  cursor_.reset();
  prober_->Skip(left);
}

}  // namespace orbanu
