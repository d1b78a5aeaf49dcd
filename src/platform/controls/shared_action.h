#pragma once
// A button that stands for a menu item's command: it goes on and off with
// the item, and its click triggers it, so the item's enabled state is
// switched in one place.

#include <QAbstractButton>
#include <QAction>

namespace orbanu {

inline void ShareAction(QAbstractButton& button, QAction& action) {
  button.setEnabled(action.isEnabled());
  QObject::connect(&action, &QAction::enabledChanged, &button, &QWidget::setEnabled);
  QObject::connect(&button, &QAbstractButton::clicked, &action, &QAction::trigger);
}

}  // namespace orbanu
