#pragma once
// A main window over the recording engine and desktop, started in a program
// folder and a home folder of the test's own.

#include <QDir>

#include <memory>

#include "app/main_window.h"
#include "app/window_probe.h"
#include "platform/skins/skin_store.h"
#include "settings/settings_file.h"
#include "support/fake_engine.h"
#include "support/program_folder_fixture.h"

namespace orbanu {

class MainWindowFixture : public ProgramFolderFixture {
 protected:
  void TearDown() override {
    window_.reset();
    ProgramFolderFixture::TearDown();
  }

  MainWindow& Create(TFFLogger* logger = nullptr, NoticeQueue* notices = nullptr) {
    settings_ = std::make_unique<SettingsFile>(IniPath());
    window_.reset();
    job_ = WorkingJob{};
    window_ =
        std::make_unique<MainWindow>(MainWindowServices{engine_, desktop_, *settings_, skins_, job_, logger, notices});
    return *window_;
  }

  WindowProbe Probe() { return WindowProbe(*window_); }

  static QString DefaultOut() { return QDir::homePath() + QStringLiteral("/Orbanu视频软件/输出"); }

  testing::FakeEngine engine_;
  SkinStore skins_;
  WorkingJob job_;
  std::unique_ptr<SettingsFile> settings_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace orbanu
