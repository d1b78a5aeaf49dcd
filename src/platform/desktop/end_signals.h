#pragma once
// SIGTERM, SIGINT and SIGHUP as a Qt signal in the event loop of the thread
// that made this object (the GUI thread). The handler only writes a byte into a
// pipe, which is all a signal handler may safely do; a socket notifier reads
// it in the loop. One object at a time; a signal that was ignored when it is
// made (nohup) stays ignored.

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace orbanu {

class EndSignals : public QObject {
  Q_OBJECT

 public:
  explicit EndSignals(QObject* parent = nullptr);
  ~EndSignals() override;  // the signals get back their former actions
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 signals:
  // Once, for the first of the signals.
  void Received();

 private:
  void Drain();

  int pipe_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction former_[3] = {};
  bool taken_[3] = {};
  bool fired_ = false;
};

}  // namespace orbanu
