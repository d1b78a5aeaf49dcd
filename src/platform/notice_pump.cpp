#include "platform/notice_pump.h"

#include <atomic>
#include <mutex>

#include "media/notice_queue.h"

namespace orbanu {

// Shared with the wake-up function, which may run on a worker while the
// pump is being destroyed; the mutex keeps the pointer valid while used.
struct NoticePump::Link {
  std::mutex mutex;
  NoticePump* pump = nullptr;
  std::atomic<bool> pending{false};
};

NoticePump::NoticePump(NoticeQueue& queue, QObject* parent)
    : QObject(parent), queue_(queue), link_(std::make_shared<Link>()) {
  link_->pump = this;
  connect(this, &NoticePump::Wakeup, this, &NoticePump::DrainNow, Qt::QueuedConnection);
  std::shared_ptr<Link> link = link_;
  queue_.SetWakeup([link] {
    if (link->pending.exchange(true)) return;  // a drain is already on its way
    std::lock_guard lock(link->mutex);
    if (link->pump) emit link->pump->Wakeup();
  });
  // Notices posted before the pump existed.
  emit Wakeup();
}

NoticePump::~NoticePump() {
  queue_.SetWakeup({});
  std::lock_guard lock(link_->mutex);
  link_->pump = nullptr;
}

void NoticePump::DrainNow() {
  // Cleared first: a post during the drain schedules another one.
  link_->pending = false;
  queue_.Drain();
}

}  // namespace orbanu
