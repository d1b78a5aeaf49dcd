/*
 * Turns mouse movement over registered widgets into status panel text. Watch installs this object
 * as an event filter on each widget it registers. On each move or leave, eventFilter looks the
 * widget up in the hint table and the two clearer sets. When a widget is destroyed its entries are
 * removed, so no key outlives its widget.
 */
#include "app/status_hints.h"

#include <QEvent>
#include <QWidget>

#include "platform/controls/skin_status_panel.h"

namespace orbanu {

StatusHints::StatusHints(TbsSkinStatusPanel& panel, QObject* parent)
    : QObject(parent), panel_(panel) {}

void StatusHints::SetHint(QWidget* widget, const QString& hint) {
  hints_.insert(widget, hint);
  Watch(widget);
}

void StatusHints::AddClearer(QWidget* widget) {
  clearers_.insert(widget);
  Watch(widget);
}

void StatusHints::AddLeaveClearer(QWidget* widget) {
  leaveClearers_.insert(widget);
  Watch(widget);
}

void StatusHints::ShieldOthers(QWidget* root) {
  const auto widgets = root->findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    if (!hints_.contains(widget) && !clearers_.contains(widget) && !leaveClearers_.contains(widget))
      widget->setAttribute(Qt::WA_NoMousePropagation, true);
  }
}

void StatusHints::SetStanding(const QString& text) { standing_ = text; }

void StatusHints::ShowStanding() { panel_.SetCaption(standing_); }

void StatusHints::Watch(QWidget* widget) {
  // Moves without a pressed button reach only widgets that track the mouse.
  widget->setMouseTracking(true);
  // The control under the mouse alone decides; its parent may be a clearer.
  widget->setAttribute(Qt::WA_NoMousePropagation, true);
  // Removing the filter first keeps one filter on a widget that is registered in more than one
  // set.
  widget->removeEventFilter(this);
  widget->installEventFilter(this);
  // The entries are removed on destruction; removing a key that is absent does nothing, so
  // repeated connections are harmless.
  connect(widget, &QObject::destroyed, this, [this](QObject* gone) {
    hints_.remove(gone);
    clearers_.remove(gone);
    leaveClearers_.remove(gone);
  });
}

bool StatusHints::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    // A disabled control takes no mouse movement: what lies under it decides.
    for (auto* widget = qobject_cast<QWidget*>(watched); widget && !widget->isEnabled();) {
      widget = widget->parentWidget();
      while (widget && !hints_.contains(widget) && !clearers_.contains(widget)) widget = widget->parentWidget();
      watched = widget;
    }
    if (const auto it = hints_.constFind(watched); it != hints_.constEnd())
      panel_.SetCaption(*it);
    else if (clearers_.contains(watched))
      ShowStanding();
  } else if (event->type() == QEvent::Leave) {
    // With no standing text, leaving a hint's control keeps the hint showing.
    if (leaveClearers_.contains(watched) || (!standing_.isEmpty() && hints_.contains(watched))) ShowStanding();
  }
  // The filter returns false, so every event still reaches its widget.
  return false;
}

}  // namespace orbanu
