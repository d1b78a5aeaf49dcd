/*
 * Keeps, for each control group, the controls joined to it, its on state and its greyed and
 * enabled pictures, all in arrays indexed by the group's enum value. The constructor loads the
 * pictures for the groups that have artwork, and JoinButton copies them onto the button's entry.
 * Switch and SwitchKeepingSpeedButton both go through Apply, which records the state and sets
 * every joined control at once; they differ only in whether the speed button follows.
 */
#include "app/control_groups.h"

#include <QAction>
#include <QWidget>

#include "platform/controls/skin_button.h"
#include "platform/skins/artwork.h"

namespace orbanu {

ControlGroups::ControlGroups() {
  struct Look {
    ControlGroup group;
    ToolIcon icon;
    int size;
  };
  // Groups missing from this table, such as Add, keep null pictures. Picture sizes are 64, 32 or
  // 16 pixels, depending on the group.
  const Look looks[] = {
      {ControlGroup::Delete, ToolIcon::Delete, 64}, {ControlGroup::Rename, ToolIcon::Rename, 16},
      {ControlGroup::Clear, ToolIcon::Clear, 64},   {ControlGroup::Start, ToolIcon::Start, 64},
      {ControlGroup::Stop, ToolIcon::Stop, 32},     {ControlGroup::Pause, ToolIcon::Pause, 32},
      {ControlGroup::Resume, ToolIcon::Resume, 32},
  };
  for (const Look& look : looks)
    for (bool enabled : {false, true})
      At(pictures_, look.group)[enabled ? 1 : 0] = Artwork::ToolPicture(look.icon, enabled, look.size);
}

void ControlGroups::JoinButton(ControlGroup group, TbsSkinButton* button) {
  Members& m = At(members_, group);
  m.skinnedButton = button;
  // The pictures are copied, so a button must join after the constructor has loaded them.
  m.enabledPicture = Picture(group, true);
  m.greyedPicture = Picture(group, false);
}

void ControlGroups::JoinDropDownButton(ControlGroup group, QWidget* button) {
  At(members_, group).dropDownButton = button;
}

void ControlGroups::JoinSpeedButton(ControlGroup group, QWidget* button) { At(members_, group).speedButton = button; }

void ControlGroups::JoinMenuItems(ControlGroup group, const QList<QAction*>& items) {
  // Items are appended, so joining the same items twice switches each one twice.
  At(members_, group).menuItems += items;
}

const QPixmap& ControlGroups::Picture(ControlGroup group, bool enabled) const {
  return At(pictures_, group)[enabled ? 1 : 0];
}

void ControlGroups::Switch(ControlGroup group, bool on) { Apply(group, on, true); }

void ControlGroups::SwitchKeepingSpeedButton(ControlGroup group, bool on) { Apply(group, on, false); }

void ControlGroups::Apply(ControlGroup group, bool on, bool speedButtonToo) {
  At(on_, group) = on;
  const Members& m = At(members_, group);
  if (m.skinnedButton) {
    m.skinnedButton->setEnabled(on);
    m.skinnedButton->SetGlyph(on ? m.enabledPicture : m.greyedPicture);
    // repaint draws the new glyph at once instead of waiting for the event loop.
    m.skinnedButton->repaint();
  }
  if (m.dropDownButton) m.dropDownButton->setEnabled(on);
  // SwitchKeepingSpeedButton passes false here, so the speed button keeps its own state.
  if (m.speedButton && speedButtonToo) m.speedButton->setEnabled(on);
  for (QAction* item : m.menuItems) item->setEnabled(on);
}

}  // namespace orbanu
