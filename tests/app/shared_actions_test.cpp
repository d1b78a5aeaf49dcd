// A button that stands for a menu item's command goes on and off with the
// item (pressing them runs their command: the window's command table); the
// Delete and Rename buttons under the list keep their own state, as a run's
// end switches only their menu items off.

#include <QAbstractButton>
#include <QAction>

#include "app/main_window_fixture.h"

namespace orbanu {
namespace {

class SharedActionsTest : public MainWindowFixture {};

// The buttons under the list that keep their own state.
bool KeepsOwnState(Command command, size_t button) {
  return (command == Command::Remove || command == Command::Rename) && button == 1;
}

TEST_F(SharedActionsTest, ButtonsGoOnAndOffWithTheirMenuItem) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  int shared = 0;
  for (const WindowCommand& row : WindowCommands()) {
    QAction* item = probe.Item(row.id);
    for (bool on : {false, true, false}) {
      item->setEnabled(on);
      for (size_t i = 0; i < row.buttons.size(); ++i) {
        if (!row.buttons[i].control || KeepsOwnState(row.id, i)) continue;
        EXPECT_EQ(probe.Button(row.id, i)->isEnabled(), on)
            << row.caption << " " << ObjectName(*row.buttons[i].control);
        ++shared;
      }
    }
  }
  EXPECT_EQ(shared, 3 * 14);  // every shared button, three times
}

TEST_F(SharedActionsTest, DeleteAndRenameSpeedButtonsKeepTheirOwnState) {
  MainWindow& window = Create();
  const WindowProbe probe(window);
  for (Command command : {Command::Remove, Command::Rename}) {
    auto* button = probe.Button(command, 1);
    button->setEnabled(true);
    probe.Item(command)->setEnabled(false);
    EXPECT_TRUE(button->isEnabled()) << ObjectName(WindowProbe::ButtonOf(command, 1));
  }
}

}  // namespace
}  // namespace orbanu
