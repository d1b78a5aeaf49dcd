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

// The menus by their object names; "N22" is hidden, the add menu is the one
// under the add button and the format chooser.
constexpr const char* kFile = "N1";
constexpr const char* kAdd = "bsSkinPopupMenu1";
constexpr const char* kEdit = "N6";
constexpr const char* kAction = "N3";
constexpr const char* kFunctions = "N22";
constexpr const char* kHelp = "N9";

const WindowCommand kCommands[] = {
    {Command::AddFile, "添加一个文件", {{{kFile, "Item111"}, {kAdd, "N11111"}}}, false, {},
     ControlGroup::Add, nullptr, [](O o) { o.jobs.AddFile(); }},
    {Command::AddFiles, "添加多个文件", {{{kFile, "Item121"}, {kAdd, "N2222"}}}, false, {},
     ControlGroup::Add, nullptr, [](O o) { o.jobs.AddFiles(); }},
    {Command::AddFolder, "添加整个目录", {{{kFile, "N21"}, {kAdd, "N3331"}}}, false, {},
     ControlGroup::Add, nullptr, [](O o) { o.jobs.AddFolder(); }},
    {Command::Exit, "退出", {{{kFile, "N4"}}}, true, {}, std::nullopt, nullptr, [](O o) { o.window.close(); }},

    {Command::MoveUp, "上移文件", {{{kEdit, "N16"}}}, false, {{{"bsSkinSpeedButton4"}}},
     std::nullopt, "视频列表上移", [](O o) { o.jobs.MoveUp(); }},
    {Command::MoveDown, "下移文件", {{{kEdit, "N17"}}}, false, {{{"bsSkinSpeedButton3"}}},
     std::nullopt, "视频列表下移", [](O o) { o.jobs.MoveDown(); }},
    {Command::Remove, "删除选择", {{{kEdit, "N13"}}}, true,
     {{{"bsSkinButton7", Click::Shared, Role::Skinned}, {"bsSkinSpeedButton1", Click::Own, Role::Speed}}},
     ControlGroup::Delete, "删除选中的转换列表", [](O o) { o.jobs.Remove(); }},
    {Command::Clear, "清空文件", {{{kEdit, "N14"}}}, false,
     {{{"bsSkinButton8", Click::Shared, Role::Skinned}, {"bsSkinSpeedButton2", Click::Shared, Role::Speed}}},
     ControlGroup::Clear, "清空转换列表", [](O o) { o.jobs.Clear(); }},
    // The run's end switches the rename item off and leaves 重命名 on.
    {Command::Rename, "重新命名", {{{kEdit, "N26"}}}, true,
     {{{"bsSkinButton21", Click::Shared, Role::Skinned, false}, {"bsSkinSpeedButton5", Click::Own, Role::Speed}}},
     ControlGroup::Rename, "输出的视频重命名", [](O o) { o.jobs.Rename(); }},

    {Command::Start, "开始转换", {{{kAction, "N7"}}}, false, {{{"bsSkinButton2", Click::Shared, Role::Skinned}}},
     ControlGroup::Start, "开始转换视频和音频", [](O o) { o.window.StartRun(); }},
    {Command::Stop, "停止转换", {{{kAction, "N8"}}}, false, {{{"bsSkinButton10", Click::Shared, Role::Skinned}}},
     ControlGroup::Stop, "停止全部视频的转换", [](O o) { o.run.Stop(); }},
    {Command::Pause, "暂停转换", {{{kAction, "N10"}}}, true, {{{"bsSkinButton11", Click::Shared, Role::Skinned}}},
     ControlGroup::Pause, "暂停视频的转换", [](O o) { o.run.PauseClicked(); }},
    {Command::Resume, "继续继续", {{{kAction, "N11"}}}, false, {{{"bsSkinButton12", Click::Shared, Role::Skinned}}},
     ControlGroup::Resume, "恢复视频的转换", [](O o) { o.run.ResumeClicked(); }},

    // Only hidden buttons stand for Options: no visible control opens it.
    {Command::Options, "转换设置", {{{kFunctions, "N24"}}}, false,
     {{{"bsSkinButton19"}, {"bsSkinButton1", Click::Shared, Role::None, false}}}, std::nullopt, "软件转换设置",
     [](O o) { o.window.ShowOptions(); }},
    {Command::Skin, "软件皮肤", {{{kFunctions, "N23"}}}, false, {{{"bsSkinButton9"}}}, std::nullopt, "软件皮肤设置",
     [](O o) { o.window.ChooseSkin(); }},

    {Command::Help, "帮助系统", {{{kHelp, "N15"}}}, false, {}, std::nullopt, nullptr, [](O o) { o.window.OpenHelp(); }},
    {Command::WebSite, "官方网站", {{{kHelp, "N19"}}}, true, {{{"bsSkinButton24"}}}, std::nullopt, "访问软件网站",
     [](O o) { o.window.OpenWebSite(); }},
    {Command::About, "关于软件", {{{kHelp, "N5"}}}, false, {}, std::nullopt, nullptr, [](O o) { o.window.ShowAbout(); }},
};

}  // namespace

std::span<const WindowCommand> WindowCommands() { return kCommands; }

const WindowCommand& CommandRow(Command id) {
  for (const WindowCommand& row : kCommands)
    if (row.id == id) return row;
  qFatal("no window command %d", static_cast<int>(id));
}

}  // namespace orbanu
