#pragma once
// The eight control groups of the main window. Switching a group sets the
// enabled state of its members and gives its skinned button the enabled or
// the greyed picture. Each pane joins its own controls to the groups.

#include <QList>
#include <QPixmap>
#include <array>

#include "jobs/control_group.h"

class QAction;
class QWidget;

namespace orbanu {

class TbsSkinButton;

class ControlGroups : public GroupSwitches {
 public:
  struct Members {
    // Skinned button whose glyph follows the state; none for Add, whose
    // tool-bar button keeps its picture.
    TbsSkinButton* skinnedButton = nullptr;
    QPixmap enabledPicture;
    QPixmap greyedPicture;
    QWidget* dropDownButton = nullptr;  // Add's tool-bar button
    QWidget* speedButton = nullptr;     // under the job list
    QList<QAction*> menuItems;
  };

  // The enabled and greyed pictures of every group with a skinned button.
  ControlGroups();

  // A control joins the group; a skinned button gets the group's pictures.
  void JoinButton(ControlGroup group, TbsSkinButton* button);
  void JoinDropDownButton(ControlGroup group, QWidget* button);
  void JoinSpeedButton(ControlGroup group, QWidget* button);
  void JoinMenuItems(ControlGroup group, const QList<QAction*>& items);
  // The enabled or the greyed picture of the group's skinned button; a null
  // picture for Add, which has none.
  const QPixmap& Picture(ControlGroup group, bool enabled) const;

  // GroupSwitches
  void Switch(ControlGroup group, bool on) override;
  void SwitchKeepingSpeedButton(ControlGroup group, bool on) override;

  bool IsOn(ControlGroup group) const { return At(on_, group); }
  const Members& MembersOf(ControlGroup group) const { return At(members_, group); }

 private:
  void Apply(ControlGroup group, bool on, bool speedButtonToo);
  template <typename T>
  static T& At(std::array<T, kControlGroupCount>& a, ControlGroup g) {
    return a[static_cast<size_t>(g)];
  }
  template <typename T>
  static const T& At(const std::array<T, kControlGroupCount>& a, ControlGroup g) {
    return a[static_cast<size_t>(g)];
  }

  std::array<Members, kControlGroupCount> members_{};
  std::array<bool, kControlGroupCount> on_{};
  std::array<std::array<QPixmap, 2>, kControlGroupCount> pictures_{};  // greyed, enabled
};

}  // namespace orbanu
