#pragma once
// A button that stands for a menu item's command: it goes on and off with
// the item, and its click triggers it, so the item's enabled state is
// switched in one place.

#include <QAbstractButton>
#include <QAction>

#include <initializer_list>
#include <utility>

namespace orbanu {

inline void ShareAction(QAbstractButton& button, QAction& action) {
  button.setEnabled(action.isEnabled());
  QObject::connect(&action, &QAction::enabledChanged, &button, &QWidget::setEnabled);
  QObject::connect(&button, &QAbstractButton::clicked, &action, &QAction::trigger);
}

inline void ShareActions(std::initializer_list<std::pair<QAbstractButton*, QAction*>> pairs) {
  for (const auto& [button, action] : pairs) ShareAction(*button, *action);
}

}  // namespace orbanu
