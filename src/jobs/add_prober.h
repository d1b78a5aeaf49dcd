#pragma once
// The probing of an add, off the GUI thread: the files queued are analysed
// by a few worker threads, and their outcomes are taken on the GUI thread in
// the order the files were queued, one at a time, so that the window goes
// on answering between any two files.

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "media/engine_error.h"
#include "media/left_out_stream.h"

namespace orbanu {

class IAVProbe;
class IConversionEngine;

// What the probe learnt of one file, or why it could not load it.
struct ProbedFile {
  bool loaded = false;
  std::string error;  // the probe's line, for the log
  ErrorKind kind = ErrorKind::Other;
  int64_t durationMicroseconds = -1;
  int64_t sizeBytes = -1;
  std::vector<std::string> namedFiles;
  std::vector<LeftOutStream> leftOut;  // streams its conversion leaves out
};

// Loads `path` (UTF-8 bytes) with `probe` and keeps what the add needs.
ProbedFile ProbeFile(IAVProbe& probe, const std::string& path);

class AddProber {
 public:
  // `ready` runs on the thread that made the prober, from its event loop,
  // when the next outcome in order may be there to take. The workers start
  // with the first file queued; `threads` of them at most.
  AddProber(IConversionEngine& engine, std::function<void()> ready, int threads);
  // Breaks off the loads under way and joins the workers.
  ~AddProber();
  AddProber(const AddProber&) = delete;
  AddProber& operator=(const AddProber&) = delete;

  // Files to probe after every file queued before.
  void Queue(const QStringList& paths);
  // The outcome of the first file still queued, once it is probed.
  std::optional<ProbedFile> TakeNext();
  // The first `count` files still queued are not wanted: a load under way
  // of one of them is broken off.
  void Skip(size_t count);
  // Asks for `ready` again if the next outcome is there (one taker left it).
  void Remind();

 private:
  struct Item {
    std::string path;
    std::optional<ProbedFile> outcome;
  };
  void Work();
  // Under mutex_: posts `ready` unless one is posted already.
  void PostReadyLocked();

  IConversionEngine& engine_;
  std::function<void()> ready_;
  const int threads_;
  QObject context_;  // `ready` runs in its thread
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<Item> items_;  // items_[0] is the file numbered first_
  std::atomic<uint64_t> first_{0};
  uint64_t nextToProbe_ = 0;
  bool readyPosted_ = false;
  std::atomic<bool> closing_{false};
  std::vector<std::thread> workers_;
};

}  // namespace orbanu
