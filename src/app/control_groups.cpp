#include "app/control_groups.h"

#include <QAction>
#include <QWidget>

#include "platform/controls/skin_button.h"

namespace orbanu {

void ControlGroups::Define(ControlGroup group, Members members) {
  At(members_, group) = std::move(members);
}

void ControlGroups::Switch(ControlGroup group, bool on) { Apply(group, on, true); }

void ControlGroups::SwitchKeepingSpeedButton(ControlGroup group, bool on) { Apply(group, on, false); }

void ControlGroups::Apply(ControlGroup group, bool on, bool speedButtonToo) {
  At(on_, group) = on;
  const Members& m = At(members_, group);
  if (m.skinnedButton) {
    m.skinnedButton->setEnabled(on);
    m.skinnedButton->SetGlyph(on ? m.enabledPicture : m.greyedPicture);
    m.skinnedButton->repaint();
  }
  if (m.dropDownButton) m.dropDownButton->setEnabled(on);
  if (m.speedButton && speedButtonToo) m.speedButton->setEnabled(on);
  for (QAction* item : m.menuItems) item->setEnabled(on);
}

}  // namespace orbanu
