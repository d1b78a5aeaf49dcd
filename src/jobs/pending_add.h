#pragma once
// One add action between its dialog and its box: the files it takes, in
// the order it takes them, and what it has found so far.

#include <QApplication>
#include <QString>
#include <QStringList>

#include "jobs/add_report.h"

namespace orbanu {

struct PendingAdd {
  // What the box and the selection at its end depend on.
  enum class Kind { OneFile, SeveralFiles, Folder };

  Kind kind = Kind::SeveralFiles;
  QStringList paths;   // in the order they are taken
  qsizetype next = 0;  // the next path to take
  AddReport report;
  bool complete = true;  // false once a reason ended the add
  int added = 0;
  QString lastAdded;
};

// The pointer shows that the window works while an add runs; the window
// still answers, so it is the busy arrow, not the wait cursor.
class AddCursor {
 public:
  AddCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
  ~AddCursor() { QApplication::restoreOverrideCursor(); }
  AddCursor(const AddCursor&) = delete;
  AddCursor& operator=(const AddCursor&) = delete;
};

}  // namespace orbanu
