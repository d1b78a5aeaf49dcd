#pragma once
// How tests and benchmarks reach the main window: its controls by their
// object names (the names the form gives them) or by the command they run
// (through the command table), pressed as a user presses
// them, each pane with its own API, and the window's public views of the
// state behind them that no control shows (the controllers, the log, the
// working job, the groups).

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QString>
#include <QtGlobal>

#include "app/job_list_pane.h"
#include "app/main_window.h"
#include "app/run_pane.h"
#include "app/settings_tabs_pane.h"
#include "app/window_commands.h"
#include "job_rows/job_list_model.h"
#include "jobs/job_list_controller.h"
#include "jobs/output_name_delegate.h"
#include "jobs/run_controller.h"
#include "platform/controls/skin_button.h"
#include "app/preview_pane.h"
#include "preview/preview_controller.h"

namespace orbanu {

class WindowProbe {
 public:
  explicit WindowProbe(MainWindow& window) : window_(window) {}

  // The window's control or menu item named `name`; a name the window has
  // no such control of ends the program, since every use would fail.
  template <typename T = QWidget>
  T* Find(const QString& name) const {
    T* found = window_.findChild<T*>(name);
    if (!found) qFatal("the main window has no control named %s", qPrintable(name));
    return found;
  }
  QAction* Action(const QString& name) const { return Find<QAction>(name); }
  // Presses the menu item or button `name` as a user does: the item is
  // triggered, the button clicked. A disabled one runs nothing.
  void Press(const QString& name) const {
    if (auto* item = window_.findChild<QAction*>(name)) {
      item->trigger();
      return;
    }
    Find<QAbstractButton>(name)->click();
  }
  // The object name of `command`'s first menu item, and of its button
  // `index` (in the command table's order).
  static const char* ItemName(Command command) { return CommandRow(command).items[0].name; }
  static const char* ButtonName(Command command, size_t index = 0) {
    const char* name = CommandRow(command).buttons.at(index).name;
    if (!name) qFatal("command %d has no button %zu", static_cast<int>(command), index);
    return name;
  }
  // Every menu item and button that runs `command`.
  static QStringList ControlNames(Command command) {
    QStringList names;
    for (const CommandItem& item : CommandRow(command).items)
      if (item.name) names << item.name;
    for (const CommandButton& button : CommandRow(command).buttons)
      if (button.name) names << button.name;
    return names;
  }
  QAction* Item(Command command) const { return Action(ItemName(command)); }
  template <typename T = QAbstractButton>
  T* Button(Command command, size_t index = 0) const {
    return Find<T>(ButtonName(command, index));
  }

  // The preview's picture button `bsSkinLinkImage<number>`.
  TbsSkinButton* LinkImage(size_t number) const {
    return Find<TbsSkinButton>(QStringLiteral("bsSkinLinkImage%1").arg(number));
  }

  // The panes.
  JobListPane& Jobs() const { return Pane<JobListPane>(); }
  PreviewPane& Preview() const { return Pane<PreviewPane>(); }
  SettingsTabsPane& Tabs() const { return Pane<SettingsTabsPane>(); }
  RunPane& RunButtons() const { return Pane<RunPane>(); }

  // The controllers at work on the controls.
  JobListController& JobList() const { return window_.JobList(); }
  RunController& Run() const { return window_.Run(); }

  // State that no control shows.
  // Whether the user holds the position slider (`bsSkinSlider1_down_UP`).
  bool SliderHeld() const { return Preview().Controller().Slider() == PreviewController::SliderGrip::Held; }
  const LogMemo& Log() const { return window_.Log(); }
  WorkingJob& Job() const { return window_.Job(); }
  ControlGroups& Groups() const { return window_.Groups(); }
  const FolderDialog& bsSkinSelectDirectoryDialog2() const { return window_.OutputFolderDialog(); }

 private:
  template <typename P>
  P& Pane() const {
    P* pane = window_.findChild<P*>();
    if (!pane) qFatal("the main window has no such pane");
    return *pane;
  }

  MainWindow& window_;
};

}  // namespace orbanu
