#pragma once
// A settings file in a program folder of the test's own.

#include <memory>

#include "settings/settings_file.h"
#include "support/program_folder_fixture.h"

namespace orbanu {

class SettingsFixture : public ProgramFolderFixture {
 protected:
  void SetUp() override {
    ProgramFolderFixture::SetUp();
    settings_ = std::make_unique<SettingsFile>(IniPath());
    QObject::connect(settings_.get(), &SettingsFile::FirstWriteFailed,
                     [this](const QString& path) { writeFailures_ << path; });
  }

  std::unique_ptr<SettingsFile> settings_;
  QStringList writeFailures_;  // what the settings file reported
};

}  // namespace orbanu
