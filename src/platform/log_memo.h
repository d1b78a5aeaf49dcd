#pragma once
// The main window's log memo `mmoLog`: never shown, kept in memory so that
// tests (and a debugger) can read what the handlers logged.

#include <QString>
#include <QStringList>

namespace orbanu {

class LogMemo {
 public:
  // Adds `text` as one line, or as several when it holds line breaks, as a
  // memo would show it.
  void Add(const QString& text);
  void Clear() { lines_.clear(); }

  const QStringList& Lines() const { return lines_; }
  bool Contains(const QString& line) const { return lines_.contains(line); }

  // Oldest lines go beyond this many, so a long run cannot eat the memory.
  static constexpr qsizetype kMaxLines = 100000;

 private:
  QStringList lines_;
};

}  // namespace orbanu
