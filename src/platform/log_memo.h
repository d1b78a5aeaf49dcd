#pragma once
// The main window's log: never shown, kept in memory so that
// tests (and a debugger) can read what the handlers logged. The program
// also writes its lines to standard error, so that a user who started it
// from a terminal reads them there.

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdio>

namespace orbanu {

class LogMemo {
 public:
  // Adds `text` as one line, or as several when it holds line breaks, as a
  // memo would show it.
  void Add(const QString& text);
  void Clear() { lines_.clear(); }

  const QStringList& Lines() const { return lines_; }
  bool Contains(const QString& line) const { return lines_.contains(line); }

  // Every memo's lines from now on also go to `stream` in UTF-8, one a line
  // (nullptr: to none).
  static void EchoTo(std::FILE* stream) { echo_ = stream; }

  // Oldest lines go beyond this many, so a long run cannot eat the memory.
  static constexpr qsizetype kMaxLines = 100000;

 private:
  QStringList lines_;
  static inline std::atomic<std::FILE*> echo_ = nullptr;
};

}  // namespace orbanu
