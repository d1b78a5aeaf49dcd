/*
 * Holds the window commands as one constant table and looks rows up in it by id. Each handler is a
 * plain function pointer taking the command owners, so every lambda in the table captures nothing.
 * Members a row leaves out take their defaults. A command button defaults to a Shared click, no
 * role and a shown hint. A second item or button that is left out has no control.
 */
#include "app/window_commands.h"

#include <QtGlobal>

#include "app/main_window.h"
#include "jobs/job_list_controller.h"
#include "jobs/run_controller.h"

namespace orbanu {

namespace {

using Click = CommandButton::Click;
using Role = CommandButton::Role;
using O = const CommandOwners&;

using C = WindowControl;

// The menus; "功能" is hidden, the add menu is the one under the add button
// and the format chooser.
constexpr C kFile = C::FileMenu;
// The add commands list this menu as their second item, next to the file menu.
constexpr C kAdd = C::AddMenu;
constexpr C kEdit = C::EditMenu;
constexpr C kAction = C::ActionMenu;
constexpr C kFunctions = C::FunctionsMenu;
constexpr C kHelp = C::HelpMenu;

// Each row gives the id, caption, items, separator flag, buttons, optional group, hint and
// handler. A null hint means the row's buttons show no hint. For example, Move Up's button
// {C::MoveUpButton} has a Shared click and no group role, and it shows "视频列表上移".
const WindowCommand kCommands[] = {
    {Command::AddFile, "添加一个文件", {{{kFile, C::AddFileItem}, {kAdd, C::AddMenuFileItem}}}, false, {},
     ControlGroup::Add, nullptr, [](O o) { o.jobs.AddFile(); }},
    {Command::AddFiles, "添加多个文件", {{{kFile, C::AddFilesItem}, {kAdd, C::AddMenuFilesItem}}}, false, {},
     ControlGroup::Add, nullptr, [](O o) { o.jobs.AddFiles(); }},
    {Command::AddFolder, "添加整个目录", {{{kFile, C::AddFolderItem}, {kAdd, C::AddMenuFolderItem}}}, false, {},
     ControlGroup::Add, nullptr, [](O o) { o.jobs.AddFolder(); }},
    {Command::Exit, "退出", {{{kFile, C::ExitItem}}}, true, {}, std::nullopt, nullptr,
     [](O o) { o.window.close(); }},

    {Command::MoveUp, "上移文件", {{{kEdit, C::MoveUpItem}}}, false, {{{C::MoveUpButton}}},
     std::nullopt, "视频列表上移", [](O o) { o.jobs.MoveUp(); }},
    {Command::MoveDown, "下移文件", {{{kEdit, C::MoveDownItem}}}, false, {{{C::MoveDownButton}}},
     std::nullopt, "视频列表下移", [](O o) { o.jobs.MoveDown(); }},
    {Command::Remove, "删除选择", {{{kEdit, C::RemoveItem}}}, true,
     {{{C::RemoveToolButton, Click::Shared, Role::Skinned}, {C::RemoveButton, Click::Own, Role::Speed}}},
     ControlGroup::Delete, "删除选中的转换列表", [](O o) { o.jobs.Remove(); }},
    {Command::Clear, "清空文件", {{{kEdit, C::ClearItem}}}, false,
     {{{C::ClearToolButton, Click::Shared, Role::Skinned}, {C::ClearButton, Click::Shared, Role::Speed}}},
     ControlGroup::Clear, "清空转换列表", [](O o) { o.jobs.Clear(); }},
    // The run's end switches the rename item off and leaves 重命名 on.
    {Command::Rename, "重新命名", {{{kEdit, C::RenameItem}}}, true,
     {{{C::HiddenRenameButton, Click::Shared, Role::Skinned, false}, {C::RenameButton, Click::Own, Role::Speed}}},
     ControlGroup::Rename, "输出的视频重命名", [](O o) { o.jobs.Rename(); }},

    {Command::Start, "开始转换", {{{kAction, C::StartItem}}}, false,
     {{{C::StartButton, Click::Shared, Role::Skinned}}}, ControlGroup::Start,
     "开始转换视频和音频", [](O o) { o.window.StartRun(); }},
    {Command::Stop, "停止转换", {{{kAction, C::StopItem}}}, false,
     {{{C::StopButton, Click::Shared, Role::Skinned}}}, ControlGroup::Stop,
     "停止全部视频的转换", [](O o) { o.run.Stop(); }},
    {Command::Pause, "暂停转换", {{{kAction, C::PauseItem}}}, true,
     {{{C::PauseButton, Click::Shared, Role::Skinned}}}, ControlGroup::Pause,
     "暂停视频的转换", [](O o) { o.run.PauseClicked(); }},
    {Command::Resume, "继续继续", {{{kAction, C::ResumeItem}}}, false,
     {{{C::ResumeButton, Click::Shared, Role::Skinned}}}, ControlGroup::Resume,
     "恢复视频的转换", [](O o) { o.run.ResumeClicked(); }},

    // Only hidden buttons stand for Options: no visible control opens it.
    {Command::Options, "转换设置", {{{kFunctions, C::OptionsItem}}}, false,
     {{{C::OptionsToolButton}, {C::FormatOptionsButton, Click::Shared, Role::None, false}}}, std::nullopt,
     "软件转换设置", [](O o) { o.window.ShowOptions(); }},
    {Command::Skin, "软件皮肤", {{{kFunctions, C::SkinItem}}}, false, {{{C::SkinButton}}}, std::nullopt,
     "软件皮肤设置", [](O o) { o.window.ChooseSkin(); }},

    {Command::Help, "帮助系统", {{{kHelp, C::HelpItem}}}, false, {}, std::nullopt, nullptr,
     [](O o) { o.window.OpenHelp(); }},
    {Command::WebSite, "官方网站", {{{kHelp, C::WebSiteItem}}}, true, {{{C::WebSiteButton}}}, std::nullopt,
     "访问软件网站", [](O o) { o.window.OpenWebSite(); }},
    {Command::About, "关于软件", {{{kHelp, C::AboutItem}}}, false, {}, std::nullopt, nullptr,
     [](O o) { o.window.ShowAbout(); }},
};

}  // namespace

// The span views a static array, so it stays valid for the whole program.
std::span<const WindowCommand> WindowCommands() { return kCommands; }

// The search is linear and returns the first row with the id.
const WindowCommand& CommandRow(Command id) {
  for (const WindowCommand& row : kCommands)
    if (row.id == id) return row;
  // qFatal does not return, so no return statement is needed after it.
  qFatal("no window command %d", static_cast<int>(id));
}

}  // namespace orbanu
