// A button that stands for a menu item's command goes on and off with the
// item (pressing them runs their command: the window's command table); Delete's and Rename's speed buttons
// keep their own state, as a run's end switches only their menu items off.

#include <QAbstractButton>
#include <QAction>

#include "app/main_window_fixture.h"

namespace orbanu {
namespace {

class SharedActionsTest : public MainWindowFixture {};

TEST_F(SharedActionsTest, ButtonsGoOnAndOffWithTheirMenuItem) {
  struct Case {
    const char* item;
    std::vector<const char*> buttons;
  };
  const Case cases[] = {
      {"N13", {"bsSkinButton7"}},
      {"N14", {"bsSkinButton8", "bsSkinSpeedButton2"}},
      {"N16", {"bsSkinSpeedButton4"}},
      {"N17", {"bsSkinSpeedButton3"}},
      {"N26", {"bsSkinButton21"}},
      {"N7", {"bsSkinButton2"}},
      {"N8", {"bsSkinButton10"}},
      {"N10", {"bsSkinButton11"}},
      {"N11", {"bsSkinButton12"}},
      {"N24", {"bsSkinButton19", "bsSkinButton1"}},
      {"N23", {"bsSkinButton9"}},
      {"N19", {"bsSkinButton24"}},
  };
  MainWindow& form = Create();
  const WindowProbe probe(form);
  for (const Case& c : cases) {
    QAction* item = probe.Action(c.item);
    for (bool on : {false, true, false}) {
      item->setEnabled(on);
      for (const char* name : c.buttons)
        EXPECT_EQ(probe.Find<QAbstractButton>(name)->isEnabled(), on) << c.item << " " << name;
    }
  }
}

TEST_F(SharedActionsTest, DeleteAndRenameSpeedButtonsKeepTheirOwnState) {
  MainWindow& form = Create();
  const WindowProbe probe(form);
  for (const auto& [item, speedButton] : {std::pair{"N13", "bsSkinSpeedButton1"}, std::pair{"N26", "bsSkinSpeedButton5"}}) {
    auto* button = probe.Find<QAbstractButton>(speedButton);
    button->setEnabled(true);
    probe.Action(item)->setEnabled(false);
    EXPECT_TRUE(button->isEnabled()) << speedButton;
  }
}

}  // namespace
}  // namespace orbanu
