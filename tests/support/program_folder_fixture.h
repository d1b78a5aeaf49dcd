#pragma once
// A program folder and a home folder of the test's own, with the recording
// desktop: the settings file and the default folders land there, never in
// the user's real ones.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/paths.h"
#include "support/fake_desktop.h"
#include "support/qt_app.h"

namespace orbanu {

class ProgramFolderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    ASSERT_TRUE(dir_.isValid());
    savedHome_ = qgetenv("HOME");
    qputenv("HOME", dir_.filePath("home").toUtf8());
    SetProgramFolder(dir_.filePath("program"));
    ASSERT_TRUE(EnsureFolder(ProgramFolder()));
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
};

}  // namespace orbanu
