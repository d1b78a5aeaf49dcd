/*
 * Probes queued files on worker threads and hands their outcomes to the GUI thread in queue order.
 * Every file gets a running number, and items_ holds the files from number first_ onward, each
 * filled with its outcome when a worker finishes it. A worker that finishes the front file posts
 * `ready` through context_'s event queue, and TakeNext, Skip and Remind post again when the new
 * front file is already done. Shared state is guarded by mutex_; first_ and closing_ are atomics
 * because the probes' break-off check also reads them.
 */
#include "jobs/add_prober.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/conversion_engine.h"
#include "media/probe/av_probe.h"
#include "platform/paths.h"

namespace orbanu {

// After a failed load only the probe's message and kind are kept; the other fields stay at their
// -1 or empty defaults.
ProbedFile ProbeFile(IAVProbe& probe, const std::string& path) {
  ProbedFile probed;
  probed.loaded = probe.LoadFile(path, {});
  if (!probed.loaded) {
    probed.error = probe.LastErrMsg();
    probed.kind = probe.LastErrKind();
    return probed;
  }
  probed.durationMicroseconds = probe.FileStreamInfo().Duration;
  probed.sizeBytes = probe.FileSize();
  probed.namedFiles = probe.NamedFiles();
  probed.leftOut = probe.LeftOut();
  return probed;
}

AddProber::AddProber(IConversionEngine& engine, std::function<void()> ready, int threads)
    : engine_(engine), ready_(std::move(ready)), threads_(std::max(1, threads)) {}

AddProber::~AddProber() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  // Wakes workers waiting on queued_ so they see closing_ and return before the join.
  queued_.notify_all();
  // Every load under way asks closing_ between its reads: each ends soon.
  for (std::thread& worker : workers_) worker.join();
}

void AddProber::Queue(const QStringList& paths) {
  if (paths.isEmpty()) return;
  {
    std::lock_guard lock(mutex_);
    // Workers are started on the first Queue with paths, up to threads_, and live until the
    // destructor.
    for (const QString& path : paths) items_.push_back({PathBytes(path), std::nullopt});
    while (static_cast<int>(workers_.size()) < threads_) workers_.emplace_back([this] { Work(); });
  }
  queued_.notify_all();
}

std::optional<ProbedFile> AddProber::TakeNext() {
  std::lock_guard lock(mutex_);
  if (items_.empty() || !items_.front().outcome) return std::nullopt;
  ProbedFile probed = std::move(*items_.front().outcome);
  items_.pop_front();
  ++first_;
  // A worker posts only when its file is at the front, so an outcome that finished earlier needs
  // this post once its predecessor is taken.
  if (!items_.empty() && items_.front().outcome) PostReadyLocked();
  return probed;
}

void AddProber::Skip(size_t count) {
  std::lock_guard lock(mutex_);
  count = std::min(count, items_.size());
  items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(count));
  first_ += count;
  // Workers may not have reached the skipped files, so nextToProbe_ jumps past them: first_ 2,
  // nextToProbe_ 3 and Skip(4) give first_ 6 and nextToProbe_ 6.
  nextToProbe_ = std::max<uint64_t>(nextToProbe_, first_);
  if (!items_.empty() && items_.front().outcome) PostReadyLocked();
}

void AddProber::Remind() {
  std::lock_guard lock(mutex_);
  if (!items_.empty() && items_.front().outcome) PostReadyLocked();
}

void AddProber::PostReadyLocked() {
  // readyPosted_ folds repeated posts into one pending call.
  if (readyPosted_) return;
  readyPosted_ = true;
  QMetaObject::invokeMethod(
      &context_,
      [this] {
        {
          std::lock_guard lock(mutex_);
          // Cleared before ready_ runs, so a TakeNext inside the callback can post the next call.
          readyPosted_ = false;
        }
        ready_();
      },
      Qt::QueuedConnection);
}

void AddProber::Work() {
  // The file this worker loads; its load breaks off once it is skipped.
  std::atomic<uint64_t> current{UINT64_MAX};
  const std::unique_ptr<IAVProbe> probe =
      engine_.NewProbe([this, &current] { return closing_ || current < first_; });
  for (;;) {
    uint64_t number = 0;
    std::string path;
    {
      std::unique_lock lock(mutex_);
      // Waits until some queued file has not yet been claimed by a worker.
      queued_.wait(lock, [this] { return closing_ || nextToProbe_ < first_ + items_.size(); });
      if (closing_) return;
      number = nextToProbe_++;
      path = items_[static_cast<size_t>(number - first_)].path;
      current = number;
    }
    ProbedFile probed = ProbeFile(*probe, path);
    std::lock_guard lock(mutex_);
    // That file's slot in items_ is gone, so its outcome is dropped and the worker moves on.
    if (number < first_) continue;  // skipped meanwhile
    items_[static_cast<size_t>(number - first_)].outcome = std::move(probed);
    // Only the front file posts here; later outcomes wait until TakeNext reaches them.
    if (number == first_) PostReadyLocked();
  }
}

}  // namespace orbanu
