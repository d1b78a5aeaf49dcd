/*
 * Builds one row per window control from the same X-macro as the enum and the names, so a row's
 * position equals its enum value. Name checks an object's runtime type against its row before
 * giving it the row's object name.
 */
#include "app/window_controls.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtGlobal>

#include "app/dialogs/about_box.h"
#include "app/dialogs/splash_window.h"
#include "app/job_list_pane.h"
#include "app/main_window.h"
#include "app/preview_pane.h"
#include "app/run_pane.h"
#include "app/settings_tabs_pane.h"
#include "options_dialog/options_dialog.h"
#include "platform/controls/skin_button.h"
#include "platform/controls/skin_check_radio_box.h"
#include "platform/controls/skin_combo_box.h"
#include "platform/controls/skin_images_menu.h"
#include "platform/controls/skin_list_view.h"
#include "platform/controls/skin_menu_speed_button.h"
#include "platform/controls/skin_office_combo_box.h"
#include "platform/controls/skin_slider.h"
#include "platform/controls/skin_status_panel.h"
#include "platform/skins/skin_sample_panel.h"
#include "preview/video_panel.h"
#include "unreached/settings_dialog/settings_dialog.h"

namespace orbanu {

namespace {

template <typename T>
bool IsA(const QObject& object) {
  // dynamic_cast works here because QObject is polymorphic; it also accepts subclasses of the
  // row's type.
  return dynamic_cast<const T*>(&object) != nullptr;
}

// The #type stringizes the class name for the fatal message.
#define ORBANU_ROW(role, name, type) {WindowControl::role, name, #type, &IsA<type>},
const WindowControlRow kRows[] = {ORBANU_WINDOW_CONTROLS(ORBANU_ROW)};
#undef ORBANU_ROW

// Equal lengths keep RowOf's direct indexing by enum value in range.
static_assert(std::size(kRows) == std::size(kWindowControlNames), "one row per control");

}  // namespace

std::span<const WindowControlRow> WindowControlRows() { return kRows; }

const WindowControlRow& RowOf(WindowControl control) { return kRows[static_cast<std::size_t>(control)]; }

void Name(QObject& object, WindowControl control) {
  const WindowControlRow& row = RowOf(control);
  // On a mismatch the message names the control, the object's actual class and the class the row
  // expects.
  if (!row.isOfType(object))
    qFatal("the control %s is a %s, not a %s", row.name, object.metaObject()->className(), row.type);
  object.setObjectName(QString::fromLatin1(row.name));
}

void NameWithOpeningItem(QMenu& menu, WindowControl control) {
  Name(menu, control);
  // The menu's opening action gets the same name, so it is found by that name too.
  menu.menuAction()->setObjectName(menu.objectName());
}

}  // namespace orbanu
