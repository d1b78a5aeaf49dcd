#pragma once
// A program folder and a home folder of the test's own, a settings file in
// it and the recording desktop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "jobs/settings_file.h"
#include "platform/paths.h"
#include "support/fake_desktop.h"

namespace orbanu {

inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "test_jobs";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

class SettingsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    ASSERT_TRUE(dir_.isValid());
    savedHome_ = qgetenv("HOME");
    // The default folders lie under the home folder; keep them in ours.
    qputenv("HOME", dir_.filePath("home").toUtf8());
    SetProgramFolder(dir_.filePath("program"));
    ASSERT_TRUE(EnsureFolder(ProgramFolder()));
    settings_ = std::make_unique<SettingsFile>(ProgramFile("option.ini"), desktop_);
  }

  void TearDown() override {
    ResetProgramFolder();
    qputenv("HOME", savedHome_);
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }
  QString IniPath() const { return ProgramFile("option.ini"); }

  void PutIni(const QByteArray& content) {
    QFile file(IniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  QByteArray IniContent() const {
    QFile file(IniPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  QTemporaryDir dir_;
  QByteArray savedHome_;
  testing::FakeDesktop desktop_;
  std::unique_ptr<SettingsFile> settings_;
};

}  // namespace orbanu
