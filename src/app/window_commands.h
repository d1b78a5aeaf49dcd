#pragma once
// The main window's commands, one row each: the menu items that run it, the
// buttons that stand for it, its control group, its buttons' status hint and
// its handler. The menus and the panes' shared buttons are built and bound
// from these rows, and tests reach a control through its command.

#include <array>
#include <optional>
#include <span>

#include "app/window_controls.h"
#include "jobs/control_group.h"

namespace orbanu {

class JobListController;
class MainWindow;
class RunController;

enum class Command {
  AddFile, AddFiles, AddFolder, Exit,
  MoveUp, MoveDown, Remove, Clear, Rename,
  Start, Stop, Pause, Resume,
  Options, Skin,
  Help, WebSite, About,
};

// Who runs the commands.
struct CommandOwners {
  MainWindow& window;
  JobListController& jobs;
  RunController& run;
};

// A button standing for a command.
struct CommandButton {
  enum class Click {
    Shared,  // goes on and off with the menu item, and its click triggers it
    Own,     // keeps its own state and runs the handler itself
  };
  enum class Role { None, Skinned, Speed };  // how it joins the group
  std::optional<WindowControl> control;
  Click click = Click::Shared;
  Role role = Role::None;
  bool hinted = true;  // shows the row's hint
};

// A menu item of a command: its menu, and the item itself.
struct CommandItem {
  WindowControl menu{};
  std::optional<WindowControl> control;
};

struct WindowCommand {
  Command id;
  const char* caption;                // of its menu items
  std::array<CommandItem, 2> items;   // a second only where two menus offer it
  bool separatorBefore;               // in its first item's menu
  std::array<CommandButton, 2> buttons;
  std::optional<ControlGroup> group;  // its items, and its buttons by role
  const char* hint;                   // of its hinted buttons
  void (*handler)(const CommandOwners&);
};

// Every command, in the order of the menu items.
std::span<const WindowCommand> WindowCommands();
const WindowCommand& CommandRow(Command id);

}  // namespace orbanu
