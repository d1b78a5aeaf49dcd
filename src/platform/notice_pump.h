#pragma once
// Brings the engine's notices onto the Qt GUI thread: a post from any thread
// emits a queued signal (at most one outstanding), and the slot drains the
// NoticeQueue on the thread that owns the pump.

#include <QObject>
#include <memory>

namespace orbanu {

class NoticeQueue;

class NoticePump : public QObject {
  Q_OBJECT

 public:
  // `queue` must outlive the pump.
  explicit NoticePump(NoticeQueue& queue, QObject* parent = nullptr);
  ~NoticePump() override;

 signals:
  void Wakeup();

 private slots:
  void DrainNow();

 private:
  struct Link;
  NoticeQueue& queue_;
  std::shared_ptr<Link> link_;
};

}  // namespace orbanu
