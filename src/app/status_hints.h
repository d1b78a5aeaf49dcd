#pragma once
// The status bar's hints: moving the mouse over a control with a hint writes
// the hint into the status panel; moving it over a clearer (panels, tabs,
// the list, the tool bar) empties the panel. Every other control leaves the
// last text standing. A standing text (a run's summary) is what the panel
// returns to instead of emptying, also when the mouse leaves a hint's
// control, so that a hint never takes it away.

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class QWidget;

namespace orbanu {

class TbsSkinStatusPanel;

class StatusHints : public QObject {
  Q_OBJECT
 public:
  explicit StatusHints(TbsSkinStatusPanel& panel, QObject* parent = nullptr);

  // `widget` writes `hint` on mouse move.
  void SetHint(QWidget* widget, const QString& hint);
  // `widget` empties the panel on mouse move.
  void AddClearer(QWidget* widget);
  // `widget` empties the panel when the mouse leaves it.
  void AddLeaveClearer(QWidget* widget);
  // Every other widget under `root` keeps the text: a move it leaves
  // unhandled (a styled combo box tracks the mouse for its hover look) must
  // not travel on to a clearer behind it.
  void ShieldOthers(QWidget* root);
  // The text the panel returns to; empty: none.
  void SetStanding(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Watch(QWidget* widget);
  void ShowStanding();

  TbsSkinStatusPanel& panel_;
  QHash<QObject*, QString> hints_;
  QSet<QObject*> clearers_;
  QSet<QObject*> leaveClearers_;
  QString standing_;
};

}  // namespace orbanu
