#pragma once
// The files one add action did not take, with the reason for each, told to
// the user in one box at its end.

#include <QString>
#include <QStringList>

namespace orbanu {

class AddReport {
 public:
  void NotTaken(const QString& path, const QString& reason);
  bool Empty() const { return lines_.isEmpty(); }
  // The box text: a heading, then one line per file ("name：reason").
  QString Text() const;

 private:
  QStringList lines_;
};

}  // namespace orbanu
